#include "shell/frame/MainFrame.h"

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorDoc.h"
#include "shell/Profile.h"
#include "shell/ProgramInfo.h"
#include "shell/faces/FaceTable.h"
#include "shell/form/CalculatorForm.h"
#include "shell/frame/FrameHints.h"
#include "shell/frame/LockKeys.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QShowEvent>
#include <QStatusBar>
#include <QWindow>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

CMainFrame::CMainFrame(CCalculatorApp& app, CCalculatorDoc& doc)
    : m_bTopmost(ReadSetting(app.Profile(), StoredSetting::Topmost, 0)), m_pApp(&app), m_doc(doc)
{
    CreateStatusBar();
    CreateMenus();
    CreateCommandKeys();
    m_pForm = new CCalculatorForm(Engine(), *this, this);
    m_pForm->installEventFilter(this);
    setCentralWidget(m_pForm);
    RemoveSizingFrame();
    if (m_bTopmost == 1)
        ApplyTopmost();
    connect(&m_doc, &CCalculatorDoc::TitleChanged, this, &CMainFrame::UpdateCaption);
    UpdateCaption();
}

CMainFrame::~CMainFrame() = default;

CCalculatorEngine& CMainFrame::Engine() const { return *m_doc.m_pEngine; }

// Pane 0 takes the rest of the bar; the indicators are as wide as their
// texts, the first of them half as wide.
void CMainFrame::CreateStatusBar()
{
    QStatusBar* pStatusBar = statusBar();
    pStatusBar->setSizeGripEnabled(false);
    const QString indicators[] = {tr("CAP"), tr("NUM"), tr("SCRL")};
    for (std::size_t nPane = 0; nPane < m_panes.size(); ++nPane)
    {
        auto* pPane = new QLabel(pStatusBar);
        pPane->setObjectName(QStringLiteral("pane%1").arg(nPane));
        pPane->setTextFormat(Qt::PlainText);
        pPane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (nPane == 0)
        {
            // Long texts are cut off rather than widening the window.
            pPane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            pPane->setMinimumWidth(0);
            pStatusBar->addWidget(pPane, 1);
        }
        else
        {
            pPane->setText(indicators[nPane - 1]);
            int nWidth = pPane->sizeHint().width();
            if (nPane == 1)
                nWidth /= 2;
            pPane->setFixedWidth(nWidth);
            pPane->clear();
            pStatusBar->addPermanentWidget(pPane);
        }
        m_panes[nPane] = pPane;
    }
    SetPaneText0(tr("Ready"));
}

// The window icon and the lock-key watcher cost time (pictures decoded at
// several sizes, requests to the X server); neither is needed to show the
// keypad, so they wait until it has been painted once.
void CMainFrame::FinishStartUp()
{
    setWindowIcon(FaceIcon(128));
    m_pLockKeys = new CLockKeys(this);
    connect(m_pLockKeys, &CLockKeys::Changed, this, &CMainFrame::UpdateIndicators);
    UpdateIndicators();
#if defined(__GLIBC__)
    // The icon's pictures were decoded and dropped at the top of the heap,
    // which keeps the pages unless told to give them back.
    malloc_trim(0);
#endif
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pForm && pEvent->type() == QEvent::Paint && !m_bStartUpFinished)
    {
        m_bStartUpFinished = true;
        QMetaObject::invokeMethod(this, &CMainFrame::FinishStartUp, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

void CMainFrame::UpdateIndicators()
{
    if (!m_pLockKeys)
        return;
    m_panes[1]->setText(m_pLockKeys->CapsLock() ? tr("CAP") : QString());
    m_panes[2]->setText(m_pLockKeys->NumLock() ? tr("NUM") : QString());
    m_panes[3]->setText(m_pLockKeys->ScrollLock() ? tr("SCRL") : QString());
}

// A status bar is named after its message; the message here is pane 0's,
// so that a screen reader asked for the status bar reads it.
void CMainFrame::SetPaneText0(const QString& strText)
{
    m_panes[0]->setText(strText);
    if (statusBar()->accessibleName() != strText)
        statusBar()->setAccessibleName(strText);
}

QString CMainFrame::GetPaneText0() const { return m_panes[0]->text(); }

QString CMainFrame::GetPaneText(int nPane) const
{
    if (nPane < 0 || nPane >= static_cast<int>(m_panes.size()))
        return QString();
    return m_panes[static_cast<std::size_t>(nPane)]->text();
}

// Caption, system menu and minimise box; no sizing border, no maximise box.
// The window keeps the size of the form and its bars.
void CMainFrame::RemoveSizingFrame()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Puts the window into the topmost band or takes it out, as m_bTopmost says,
// without moving, resizing or hiding it.
void CMainFrame::ApplyTopmost()
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, m_bTopmost == 1);
    if (QWindow* pWindow = windowHandle())
    {
        overrideWindowFlags(flags);
        pWindow->setFlags(flags);
        RemoveResizeFromFrameHints(*this);
    }
    else
    {
        setWindowFlags(flags);
    }
}

void CMainFrame::UpdateCaption()
{
    QString strTitle = m_doc.GetTitle() + QStringLiteral(" - ") + QString::fromLatin1(szAppName);
    // "[*]" would be taken for the modified-document mark.
    strTitle.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(strTitle);
}

// The native window exists by now and is not yet mapped, so window managers
// find the hints in place when they take the window on.
void CMainFrame::showEvent(QShowEvent* pEvent)
{
    QMainWindow::showEvent(pEvent);
    if (!pEvent->spontaneous())
        RemoveResizeFromFrameHints(*this);
}

// The window has one size, so there is nothing to maximise it to. Window
// managers read that from its size hints, but a maximise request can still
// come: Qt's own title bar on a native Wayland window offers the button. It is
// turned down, and the window stays as it was.
void CMainFrame::changeEvent(QEvent* pEvent)
{
    QMainWindow::changeEvent(pEvent);
    if (pEvent->type() == QEvent::WindowStateChange && isMaximized())
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

bool CMainFrame::event(QEvent* pEvent)
{
    // Menu prompts reach pane 0 through the menus' own signals; the status
    // bar's temporary messages would hide the panes.
    if (pEvent->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(pEvent);
}
