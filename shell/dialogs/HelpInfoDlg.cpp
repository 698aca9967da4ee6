#include "shell/dialogs/HelpInfoDlg.h"

#include "keypad/KeyTable.h"
#include "shell/accessibility/Announcer.h"
#include "shell/dialogs/DialogTemplate.h"
#include "shell/faces/FaceTable.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace
{
constexpr int IDC_KEY_FACE = 1041;
constexpr int IDC_KEY_TEXT = 1042;
constexpr const char* pszOperationInfo = QT_TRANSLATE_NOOP("CHelpInfoDlg", "Operation Info:");

constexpr DialogControl helpInfoControls[] = {
    {IDC_CANCEL, DialogControlKind::PushButton, 177, 7, 50, 14, QT_TRANSLATE_NOOP("CHelpInfoDlg", "Cancel")},
    {IDC_STATIC, DialogControlKind::Static, 11, 19, 48, 8, pszOperationInfo},
    {IDC_STATIC, DialogControlKind::Static, 11, 30, 152, 17,
     QT_TRANSLATE_NOOP("CHelpInfoDlg", "To Backspace press <-- calculator key or use Backspace keyboard key.")},
    {IDC_STATIC, DialogControlKind::Static, 11, 49, 162, 18,
     QT_TRANSLATE_NOOP("CHelpInfoDlg", "To view accelerator keys, select View Accelerator  Keys under Help Menu.")},
    {IDC_STATIC, DialogControlKind::Static, 11, 69, 162, 18,
     QT_TRANSLATE_NOOP("CHelpInfoDlg",
                       "Right-click the display to enable display edit functions (copy, paste, cut, delete).")},
    {IDC_KEY_FACE, DialogControlKind::PushButton, 19, 224, 26, 14, ""},
    {IDC_KEY_TEXT, DialogControlKind::ReadOnlyEdit, 58, 224, 158, 32, ""},
    {IDC_STATIC, DialogControlKind::GroupBox, 11, 202, 212, 58,
     QT_TRANSLATE_NOOP("CHelpInfoDlg", "Key Functions - Press button to cycle through key functions ")},
    {IDC_STATIC, DialogControlKind::Static, 11, 124, 210, 18,
     QT_TRANSLATE_NOOP(
         "CHelpInfoDlg",
         "Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. ")},
    {IDC_STATIC, DialogControlKind::Static, 11, 144, 212, 16,
     QT_TRANSLATE_NOOP(
         "CHelpInfoDlg",
         "Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either rounded-off or "
         "converted to Scientific Notation.")},
    {IDC_STATIC, DialogControlKind::Static, 11, 166, 202, 8,
     QT_TRANSLATE_NOOP("CHelpInfoDlg", "Parenthesis ( ) support 2 levels of subcalculations.")},
    {IDC_STATIC, DialogControlKind::Static, 11, 179, 204, 16,
     QT_TRANSLATE_NOOP(
         "CHelpInfoDlg",
         "Decimal point resolution can be fixed at 2, 4, or 6 places by selecting \"Settings ->Resolution\" on the menu.")},
    {IDC_STATIC, DialogControlKind::Static, 11, 88, 203, 34,
     QT_TRANSLATE_NOOP(
         "CHelpInfoDlg",
         "Quibbo Scientific can performs calculations with or without order of precedence.  With \"Use Order of Precedence\" turned off, "
         "operations are performed in the order received.  When turned on, * and / operations have precedence over + and - .")},
    {IDC_STATIC, DialogControlKind::Static, 12, 8, 155, 10,
     QT_TRANSLATE_NOOP("CHelpInfoDlg", "Additional help info is at "), true},
};

// The key table's words, in the user's language.
QString KeyFunctionText(const HelpKeyFunction& keyFunction)
{
    return QCoreApplication::translate("KeyTable", keyFunction.pszText);
}

constexpr DialogTemplate helpInfoTemplate = {"CHelpInfoDlg", QT_TRANSLATE_NOOP("CHelpInfoDlg", "Help Info"), 234, 268,
                                             helpInfoControls};
} // namespace

CHelpInfoDlg::CHelpInfoDlg(QWidget* pParent)
    : CModalDialog(helpInfoTemplate, pParent),
      m_nKeyIndex(-1),
      m_editKeyText(qobject_cast<QPlainTextEdit*>(Control(IDC_KEY_TEXT))),
      m_btnKeyFace(qobject_cast<QPushButton*>(Control(IDC_KEY_FACE))),
      m_nKeyFace(0)
{
    connect(m_btnKeyFace, &QPushButton::clicked, this, &CHelpInfoDlg::OnKeyFaceButton);
    MakeRoomForKeyTexts();
    MakeReadable();
    OnInitDialog();
}

// For a screen reader: the button shows only a key's face, so its name says
// what pressing it does and its description is the heading of its group,
// which it is not inside of. The short heading at the top is named as one,
// since screen readers pass over labels of one or two words when they read a
// dialog out. The key text is read out whole at each press; reached with Tab
// it would be read one wrapped line only, so it takes the focus by click only.
void CHelpInfoDlg::MakeReadable()
{
    m_btnKeyFace->setAccessibleName(tr("Next key function"));
    for (QGroupBox* pGroupBox : findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly))
        m_btnKeyFace->setAccessibleDescription(pGroupBox->title().trimmed());
    for (QLabel* pLabel : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (pLabel->text() == tr(pszOperationInfo))
            pLabel->setAccessibleName(tr("Operation Info heading"));
    m_editKeyText->setFocusPolicy(Qt::ClickFocus);
}

// The key-function texts take the lines the font needs at the box's width.
// Where the longest needs more than the box holds (a font that sets its lines
// further apart than its height, as Windows' Arial does, or a longer
// translation), the box, the group around it and the dialog grow by the
// difference, and whatever lies below the box moves down.
void CHelpInfoDlg::MakeRoomForKeyTexts()
{
    const QRect box = m_editKeyText->geometry();
    const QFontMetrics metrics(m_editKeyText->font());
    int nNeeded = 0;
    for (const HelpKeyFunction& keyFunction : HelpKeyFunctions())
    {
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, box.width(), 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                 KeyFunctionText(keyFunction));
        nNeeded = std::max(nNeeded, needed.height());
    }
    const int nExtra = nNeeded - box.height();
    if (nExtra <= 0)
        return;
    for (QWidget* pChild : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        QRect rect = pChild->geometry();
        if (pChild == m_editKeyText || (qobject_cast<QGroupBox*>(pChild) && rect.contains(box)))
            rect.setHeight(rect.height() + nExtra);
        else if (rect.top() > box.bottom())
            rect.translate(0, nExtra);
        else
            continue;
        pChild->setGeometry(rect);
    }
    setFixedSize(width(), height() + nExtra);
}

void CHelpInfoDlg::OnInitDialog()
{
    m_editKeyText->setPlainText(m_strKeyText);
    SetKeyFace(Icon::nHelpEquals);
}

void CHelpInfoDlg::OnKeyFaceButton()
{
    const auto keyFunctions = HelpKeyFunctions();
    ++m_nKeyIndex;
    if (m_nKeyIndex >= static_cast<int>(keyFunctions.size()))
        m_nKeyIndex = 0;
    const HelpKeyFunction& keyFunction = keyFunctions[static_cast<std::size_t>(m_nKeyIndex)];
    m_strKeyText = KeyFunctionText(keyFunction);
    SetKeyFace(keyFunction.nIcon);
    m_editKeyText->setPlainText(m_strKeyText);
    // The text changes beside the button that keeps the focus: it is read out
    // whole, every line of it.
    Announcer::Announce(this, m_strKeyText);
}

void CHelpInfoDlg::SetKeyFace(int nIcon)
{
    m_nKeyFace = nIcon;
    m_btnKeyFace->setIcon(FaceIcon(nIcon));
    // The face fills the button inside its frame.
    QStyleOptionButton option;
    option.initFrom(m_btnKeyFace);
    m_btnKeyFace->setIconSize(
        FaceRoom(m_btnKeyFace->style()->subElementRect(QStyle::SE_PushButtonContents, &option, m_btnKeyFace).size()));
}
