#include "shell/CalculatorForm.h"

#include "keypad/KeyTable.h"
#include "shell/DialogUnits.h"
#include "shell/FormDisplay.h"
#include "shell/FormFont.h"
#include "shell/KeyButton.h"
#include "shell/StatusLine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>

#include <algorithm>

CCalculatorForm::CCalculatorForm(CCalculatorEngine& engine, IStatusLine& statusLine, QWidget* pParent)
    : QWidget(pParent), m_statusLine(statusLine), m_session(engine, *this)
{
    setObjectName(QStringLiteral("form"));
    setFont(FormFont());
    const CDialogUnits units(font());
    setFixedSize(units.Size(nFormWidth, nFormHeight));

    // Controls are made in template order, which is the tab order.
    QWidget* pPrevious = nullptr;
    for (const KeyInfo& key : KeyTable())
    {
        QWidget* pControl = nullptr;
        if (key.kind == ControlKind::Edit)
        {
            m_pDisplay = new CFormDisplay(m_session.View(), this);
            m_pDisplay->setAccessibleName(QString::fromLatin1(key.plain.pszName));
            m_pDisplay->setAccessibleDescription(QString::fromLatin1(key.plain.pszDescription));
            pControl = m_pDisplay;
        }
        else
        {
            CKeyButton* pKey = new CKeyButton(key, this);
            connect(pKey, &QPushButton::clicked, this, [this, &key] { Press(key); });
            m_keys.push_back(pKey);
            pControl = pKey;
        }
        pControl->setGeometry(units.Rect(key.x, key.y, key.cx, key.cy));
        if (pPrevious)
            setTabOrder(pPrevious, pControl);
        else
            pControl->setFocus(); // the first control takes the focus when the form first gets it
        pPrevious = pControl;
    }

    // Accelerators come before the control with the focus, the display
    // included, as the frame translated them before the form saw a key.
    qApp->installEventFilter(this);
}

CCalculatorForm::~CCalculatorForm() { qApp->removeEventFilter(this); }

void CCalculatorForm::OnInitialUpdate()
{
    FitFrameToForm();
    m_session.Start();
}

void CCalculatorForm::OnShowAcceleratorKeys() { m_session.View().OnShowAcceleratorKeys(); }

// The frame lays itself out, then shrinks in each dimension in which it
// leaves the form more room than the form needs; it never grows here. The
// form has a fixed size, so the least the frame's layout allows is a snug fit.
void CCalculatorForm::FitFrameToForm()
{
    QWidget* pFrame = window();
    QLayout* pLayout = pFrame == this ? nullptr : pFrame->layout();
    if (!pLayout)
        return;
    pLayout->activate();
    pFrame->resize(pFrame->size().boundedTo(pLayout->totalMinimumSize()));
}

void CCalculatorForm::Press(const KeyInfo& key) { m_session.Press(key); }

CKeyButton* CCalculatorForm::Key(int nControl) const
{
    const auto it = std::find_if(m_keys.begin(), m_keys.end(),
                                 [nControl](const CKeyButton* pKey) { return pKey->Key().nControl == nControl; });
    return it == m_keys.end() ? nullptr : *it;
}

void CCalculatorForm::ShowDisplayText(const std::string& strText)
{
    m_pDisplay->SetText(QString::fromStdString(strText));
}

std::string CCalculatorForm::GetDisplayText() const { return m_pDisplay->text().toStdString(); }

void CCalculatorForm::SetStatusText(const std::string& strText)
{
    m_statusLine.SetPaneText0(QString::fromStdString(strText));
}

std::string CCalculatorForm::GetStatusText() const { return m_statusLine.GetPaneText0().toStdString(); }

void CCalculatorForm::SetKeyFace(int nControl, int nIcon)
{
    if (CKeyButton* pKey = Key(nControl))
        pKey->SetFace(nIcon);
}

void CCalculatorForm::SetKeyText(int nControl, const std::string& strText)
{
    if (CKeyButton* pKey = Key(nControl))
        pKey->SetKeyText(QString::fromStdString(strText));
}

// Keys typed anywhere in the form's window, whichever control has the focus.
bool CCalculatorForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress || !pWatched->isWidgetType())
        return false;
    QWidget* pWidget = static_cast<QWidget*>(pWatched);
    if (pWidget != this && pWidget != window() && !isAncestorOf(pWidget))
        return false;
    const CAcceleratorTable::Translation translation = m_accelerators.Translate(*static_cast<QKeyEvent*>(pEvent));
    switch (translation.kind)
    {
    case CAcceleratorTable::Kind::None:
        return false;
    case CAcceleratorTable::Kind::NoCommand:
        return true;
    case CAcceleratorTable::Kind::Key:
        Press(*translation.pKey);
        return true;
    }
    return false;
}

// The right button on the form itself, not on one of its controls, is
// backspace.
void CCalculatorForm::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton && !childAt(pEvent->position().toPoint()))
    {
        if (m_session.View().OnRButtonDown())
            QWidget::mousePressEvent(pEvent);
        return;
    }
    QWidget::mousePressEvent(pEvent);
}
