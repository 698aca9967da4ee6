#include "shell/form/CalculatorForm.h"

#include "keypad/CommandTable.h"

#include "engine/CalculatorEngine.h"
#include "keypad/KeyTable.h"
#include "shell/accessibility/Announcer.h"
#include "shell/accessibility/SpokenText.h"
#include "shell/dialogs/DialogUnits.h"
#include "shell/form/FormDisplay.h"
#include "shell/form/FormFont.h"
#include "shell/form/KeyButton.h"
#include "shell/frame/StatusLine.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>

#include <algorithm>

CCalculatorForm::CCalculatorForm(CCalculatorEngine& engine, IStatusLine& statusLine, QWidget* pParent)
    : QWidget(pParent), m_engine(engine), m_statusLine(statusLine), m_session(engine, *this)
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
            m_pDisplay->setAccessibleName(QCoreApplication::translate("KeyTable", key.plain.pszName));
            m_pDisplay->setAccessibleDescription(QCoreApplication::translate("KeyTable", key.plain.pszDescription));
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
    accessibilityActiveChanged(QAccessible::isActive());
    QAccessible::installActivationObserver(this);
}

CCalculatorForm::~CCalculatorForm()
{
    QAccessible::removeActivationObserver(this);
    qApp->removeEventFilter(this);
}

// Naming and describing every key is work only a screen reader needs, so it
// waits until one switches accessibility on, before or after the form is made.
void CCalculatorForm::accessibilityActiveChanged(bool bActive)
{
    if (!bActive)
        return;
    for (CKeyButton* pKey : m_keys)
        pKey->Describe();
}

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

// A key or command runs as usual; with a screen reader listening, what it
// changed is gathered on the way and told at the end.
template <class Action> void CCalculatorForm::RunSpoken(KeySpeech speech, Action action)
{
    if (!Announcer::Listening())
    {
        action();
        return;
    }
    m_change = Change{
        speech, false, m_pDisplay->text(), m_statusLine.GetPaneText0(), m_engine.m_bInverse, m_engine.m_nAngleMode};
    action();
    const QString strSpoken = Spoken(*m_change);
    m_change.reset();
    Announcer::Announce(this, strSpoken);
}

void CCalculatorForm::RunCommand(const CommandInfo& command)
{
    RunSpoken(KeySpeech::Result, [this, &command] { command.pfnHandler(m_session); });
}

void CCalculatorForm::Press(const KeyInfo& key)
{
    RunSpoken(key.speech, [this, &key] { m_session.Press(key); });
}

// One sentence for the key: the value it computed (or stored), the mode it
// switched, the new status message.
QString CCalculatorForm::Spoken(const Change& change) const
{
    QString strValue;
    if (change.speech == KeySpeech::Stored)
        strValue = CSpokenText::Stored(m_pDisplay->text());
    else if (change.bDisplayComputed
             && !(change.speech == KeySpeech::NewResultOnly && m_pDisplay->text() == change.strDisplay))
        strValue = CSpokenText::Display(m_pDisplay->text());
    QStringList parts;
    if ((m_engine.m_bInverse == 1) != (change.bInverse == 1))
        parts << CSpokenText::InverseMode(m_engine.m_bInverse == 1);
    if ((m_engine.m_nAngleMode == 0) != (change.nAngleMode == 0))
        parts << CSpokenText::AngleUnit(m_engine.m_nAngleMode == 0);
    const QString strStatus = m_statusLine.GetPaneText0();
    QString strStatusSpoken;
    if (strStatus != change.strStatus && !strStatus.isEmpty())
        strStatusSpoken = CSpokenText::Status(strStatus);
    // "Subresult = 8" says the 8 already.
    if (!strValue.isEmpty() && !strStatusSpoken.endsWith(u' ' + strValue))
        parts.prepend(strValue);
    if (!strStatusSpoken.isEmpty())
        parts << strStatusSpoken;
    return parts.join(QStringLiteral(", "));
}

CKeyButton* CCalculatorForm::Key(int nControl) const
{
    const auto it = std::find_if(m_keys.begin(), m_keys.end(),
                                 [nControl](const CKeyButton* pKey) { return pKey->Key().nControl == nControl; });
    return it == m_keys.end() ? nullptr : *it;
}

void CCalculatorForm::ShowDisplayText(const std::string& strText)
{
    m_pDisplay->SetText(QString::fromStdString(strText));
    if (m_change && m_change->speech != KeySpeech::Echoed)
        m_change->bDisplayComputed = true;
}

std::string CCalculatorForm::GetDisplayText() const { return m_pDisplay->text().toStdString(); }

// The handlers' texts come in English and are shown in the user's language.
// A text that has no entry shows as it is: "(", a number, or a text this
// form showed before and the handlers put back.
void CCalculatorForm::SetStatusText(const std::string& strText)
{
    m_statusLine.SetPaneText0(QCoreApplication::translate("Status", strText.c_str()));
}

void CCalculatorForm::SetStatusPattern(const char* pszPattern, const std::string& strNumber)
{
    m_statusLine.SetPaneText0(QCoreApplication::translate("Status", pszPattern).arg(QString::fromStdString(strNumber)));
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
    if (!m_accelerators)
        m_accelerators.emplace();
    const CAcceleratorTable::Translation translation = m_accelerators->Translate(*static_cast<QKeyEvent*>(pEvent));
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
