#include "shell/form/KeyButton.h"

#include "keypad/KeyTable.h"
#include "shell/faces/FaceTable.h"
#include "shell/form/KeySequences.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace
{
// The keyboard keys that press a key, as people read them: "( or Shift+9".
// The letters are the same in every language; the names of keys such as
// Shift come in the user's language from Qt's own translations.
QString KeyboardText(const KeyInfo& key)
{
    QStringList keys;
    for (const QChar c : QString::fromLatin1(key.pszCharacters))
        keys << QString(c);
    for (const QKeySequence& sequence : KeySequences(key.pszKeys))
        keys << sequence.toString(QKeySequence::NativeText);
    QString strText = keys.value(0);
    for (qsizetype n = 1; n < keys.size(); ++n)
        strText = CKeyButton::tr("%1 or %2", "keys that press a key").arg(strText, keys[n]);
    return strText;
}
} // namespace

CKeyButton::CKeyButton(const KeyInfo& key, QWidget* pParent) : QPushButton(pParent), m_key(key)
{
    setObjectName(QStringLiteral("key%1").arg(key.nControl));
    // A click gives the key the focus, so that Enter repeats it.
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setText(QString::fromLatin1(key.pszText));
}

void CKeyButton::SetFace(int nIcon)
{
    m_nFace = nIcon;
    setIcon(FaceIcon(nIcon));
    if (m_bDescribed)
        DescribeFace();
}

void CKeyButton::SetKeyText(const QString& strText)
{
    setText(strText);
    m_bFitPending = true;
}

void CKeyButton::Describe()
{
    if (!m_bDescribed)
        m_strKeyboard = KeyboardText(m_key);
    m_bDescribed = true;
    DescribeFace();
}

bool CKeyButton::ShowsText() const { return m_key.face == FaceKind::Text; }

// The key is named and described for the face on show, which tells the mode
// too ("Arc sine", "Radians"). Qt tells the accessibility clients of each
// new name and description, so they are set only when they change.
void CKeyButton::DescribeFace()
{
    const KeyFace face = FaceShowing(m_key, ShowsText() ? 0 : m_nFace);
    const QString strName = QCoreApplication::translate("KeyTable", face.pszName);
    const QString strDescription = QCoreApplication::translate("KeyTable", face.pszDescription);
    if (accessibleName() != strName)
        setAccessibleName(strName);
    if (m_strKeyboard.isEmpty())
    {
        if (accessibleDescription() != strDescription)
            setAccessibleDescription(strDescription);
        setToolTip(strDescription);
        return;
    }
    const QString strSpoken = tr("%1. Keyboard: %2", "spoken: description, keys").arg(strDescription, m_strKeyboard);
    if (accessibleDescription() != strSpoken)
        setAccessibleDescription(strSpoken);
    setToolTip(tr("%1\nKeyboard: %2", "tooltip: description, keys").arg(strDescription, m_strKeyboard));
}

bool CKeyButton::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ToolTip && !m_bDescribed)
        Describe();
    return QPushButton::event(pEvent);
}

void CKeyButton::keyPressEvent(QKeyEvent* pEvent)
{
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers() & ~Qt::KeypadModifier;
    if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier)
    {
        click();
        return;
    }
    QPushButton::keyPressEvent(pEvent);
}

void CKeyButton::paintEvent(QPaintEvent*)
{
    if (m_bFitPending)
        FitText();
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the key, its frame and its focus without the label,
    // and the label then takes all the room inside the frame.
    QStyleOptionButton label = option;
    label.rect = LabelRect();
    if (!ShowsText())
        label.text.clear();
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);
}

// The room inside the key's frame. Windows' themed style keeps a further
// margin inside the frame for the words of a dialog's buttons, which on the
// small keys leaves a face less height than the digits' and "Clear" less
// width than its text; a key's face and text are made for the key, and take
// that margin too, as they do with every other style.
QRect CKeyButton::LabelRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int nFrame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    return rect().marginsRemoved(QMargins(nFrame, nFrame, nFrame, nFrame));
}

// A face takes the width inside the button's frame, and the height at which
// its letters match the text keys', as far as the frame leaves room.
void CKeyButton::resizeEvent(QResizeEvent* pEvent)
{
    QPushButton::resizeEvent(pEvent);
    const QSize room = FaceRoom(LabelRect().size());
    setIconSize(QSize(room.width(), std::min(room.height(), FaceHeight(font()))));
    m_bFitPending = true;
}

// A text too wide for the key in the form's font (a font wider than the one
// the layout was made for) is set a little smaller rather than cut off.
// Measuring text is slow, so it waits until the key is painted: the window
// shows sooner.
void CKeyButton::FitText()
{
    m_bFitPending = false;
    if (!ShowsText() || !parentWidget())
        return;
    QFont font = parentWidget()->font();
    const QString strShown = QString(text()).remove(u'&');
    const int nRoom = LabelRect().width() - 4;
    while (QFontMetrics(font).horizontalAdvance(strShown) > nRoom && font.pointSizeF() > 5.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != this->font())
        setFont(font);
}
