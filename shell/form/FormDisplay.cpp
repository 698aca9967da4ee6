#include "shell/form/FormDisplay.h"

#include "keypad/CalculatorView.h"
#include "keypad/DisplayLimit.h"
#include "shell/accessibility/DisplayAccessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

CFormDisplay::CFormDisplay(CCalculatorView& view, QWidget* pParent) : QLineEdit(pParent), m_view(view)
{
    DisplayAccessible::Install();
    setObjectName(QStringLiteral("display"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(true);
    setFocusPolicy(Qt::StrongFocus);
    // The view never types past this; a longer paste is cut here.
    setMaxLength(static_cast<int>(nDisplayLimit));
    connect(this, &QLineEdit::textEdited, this, [this] {
        // The line edit cuts a long paste at its limit even inside a
        // character beyond U+FFFF; the half left over goes too, as the
        // headless window cuts between characters.
        if (const QString strText = text(); !strText.isEmpty() && strText.back().isHighSurrogate())
            setText(strText.chopped(1));
        m_view.OnDisplayUpdate();
    });
}

void CFormDisplay::SetText(const QString& strText) { setText(strText); }

// Only keys reach this far that no accelerator took. Digits typed plainly
// would go in (the digit keys take them first); any other character, or one
// typed with Ctrl or Alt, is refused. Editing and moving keys work as usual.
void CFormDisplay::keyPressEvent(QKeyEvent* pEvent)
{
    const QString strText = pEvent->text();
    const bool bInserts = !strText.isEmpty() && strText.front().isPrint();
    const bool bPlain = !(pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool bDigits = std::all_of(strText.begin(), strText.end(), [](QChar c) { return c.isDigit(); });
    if (bInserts && !(bPlain && bDigits))
    {
        pEvent->accept();
        return;
    }
    QLineEdit::keyPressEvent(pEvent);
}

// A popup (this field's own menu, or one of the frame's) does not take the
// focus away from the field as far as the view is concerned, on platforms
// where the popup becomes the active window as well.
bool CFormDisplay::IsPopupFocusChange(const QFocusEvent& event)
{
    return event.reason() == Qt::PopupFocusReason || QApplication::activePopupWidget() != nullptr;
}

void CFormDisplay::focusInEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusInEvent(pEvent);
    if (!IsPopupFocusChange(*pEvent))
        m_view.OnDisplaySetFocus();
}

void CFormDisplay::focusOutEvent(QFocusEvent* pEvent)
{
    QLineEdit::focusOutEvent(pEvent);
    if (!IsPopupFocusChange(*pEvent))
        m_view.OnDisplayKillFocus();
}

// The field's own edit functions. The keyboard shortcuts of copy, cut, paste
// and undo belong to the calculator (they do nothing), so the menu shows none.
void CFormDisplay::contextMenuEvent(QContextMenuEvent* pEvent)
{
    QMenu menu(this);
    const bool bSelection = hasSelectedText();
    const bool bEditable = !isReadOnly();
    menu.addAction(tr("&Undo"), this, &QLineEdit::undo)->setEnabled(bEditable && isUndoAvailable());
    menu.addSeparator();
    menu.addAction(tr("Cu&t"), this, &QLineEdit::cut)->setEnabled(bEditable && bSelection);
    menu.addAction(tr("&Copy"), this, &QLineEdit::copy)->setEnabled(bSelection);
    menu.addAction(tr("&Paste"), this, &QLineEdit::paste)->setEnabled(bEditable);
    menu.addAction(tr("&Delete"), this, &QLineEdit::del)->setEnabled(bEditable && bSelection);
    menu.addSeparator();
    menu.addAction(tr("Select &All"), this, &QLineEdit::selectAll)->setEnabled(!text().isEmpty());
    menu.exec(pEvent->globalPos());
}
