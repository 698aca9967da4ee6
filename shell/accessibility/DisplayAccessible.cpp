/*
 * Gives assistive technologies a text interface onto the calculator display, through which they
 * can read, select and edit it. Install() registers DisplayFactory() with Qt, which calls it when
 * it wants an interface for an object, and the factory wraps a CFormDisplay in a
 * CAccessibleDisplay. That object keeps no copy of the text: queries read the widget afresh, and
 * edits end in replaceText(), where the read-only check sits. Ranges start at 0 and their end is
 * one past the last character.
 */
#include "shell/accessibility/DisplayAccessible.h"

#include "shell/form/FormDisplay.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace
{
class CAccessibleDisplay : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit CAccessibleDisplay(CFormDisplay* pDisplay) : QAccessibleWidget(pDisplay, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Display()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& strText) override
    {
        if (t != QAccessible::Value)
        {
            QAccessibleWidget::setText(t, strText);
            return;
        }
        // An edit of the whole range, so it obeys the read-only check in replaceText().
        replaceText(0, characterCount(), strText);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Display()->isReadOnly();
        state.readOnly = Display()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast has to come before the void pointer: each base lies at its own address within
        // the object, and a plain "this" would point at the wrong one.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // QAccessibleTextInterface
    void selection(int nIndex, int* pStart, int* pEnd) const override
    {
        *pStart = *pEnd = 0;
        // A line edit has one selection at most, so for an index other than 0 the range stays 0,
        // 0.
        if (nIndex != 0 || !Display()->hasSelectedText())
            return;
        *pStart = Display()->selectionStart();
        *pEnd = Display()->selectionEnd();
    }
    int selectionCount() const override { return Display()->hasSelectedText() ? 1 : 0; }
    void addSelection(int nStart, int nEnd) override { setSelection(0, nStart, nEnd); }
    void removeSelection(int nIndex) override
    {
        if (nIndex == 0)
            Display()->deselect();
    }
    void setSelection(int nIndex, int nStart, int nEnd) override
    {
        // The interface gives an end, the widget takes a length: 3 to 7 becomes 3, 4.
        if (nIndex == 0)
            Display()->setSelection(nStart, nEnd - nStart);
    }
    int cursorPosition() const override { return Display()->cursorPosition(); }
    void setCursorPosition(int nPosition) override { Display()->setCursorPosition(nPosition); }
    QString text(int nStart, int nEnd) const override
    {
        // A reversed range has to stop here: 3 to 2 would give mid() the length -1, which means
        // the rest of the text.
        if (nStart > nEnd)
            return QString();
        return Display()->text().mid(nStart, nEnd - nStart);
    }
    int characterCount() const override { return static_cast<int>(Display()->text().size()); }
    QRect characterRect(int nOffset) const override
    {
        const QString strText = Display()->text();
        if (nOffset < 0 || nOffset >= strText.size())
            return QRect();
        // The text's place inside the frame, from the right edge it is aligned to.
        QStyleOptionFrame option;
        option.initFrom(Display());
        const QRect contents = Display()->style()->subElementRect(QStyle::SE_LineEditContents, &option, Display());
        const QFontMetrics metrics(Display()->font());
        // The text starts its full width left of the right edge, and the characters before nOffset
        // take up the rest: for "123" and offset 1, right - width("123") + width("1").
        const int nLeft =
            contents.right() - metrics.horizontalAdvance(strText) + metrics.horizontalAdvance(strText.left(nOffset));
        const QRect rect(nLeft, contents.top(), metrics.horizontalAdvance(strText.at(nOffset)), contents.height());
        return QRect(Display()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Display()->cursorPositionAt(Display()->mapFromGlobal(point));
    }
    void scrollToSubstring(int nStart, int) override { Display()->setCursorPosition(nStart); }
    // No attributes, in one run over the whole text.
    QString attributes(int nOffset, int* pStart, int* pEnd) const override
    {
        const int nCount = characterCount();
        // The offset just past the end is valid, since the cursor can stand there: "123" accepts 0
        // to 3, an empty text 0.
        if (nOffset < 0 || nOffset > nCount)
        {
            *pStart = *pEnd = -1;
            return QString();
        }
        *pStart = 0;
        *pEnd = nCount;
        return QString();
    }

    // QAccessibleEditableTextInterface: edits as the user's own, which the
    // view hears of as it hears of typing and pasting.
    void deleteText(int nStart, int nEnd) override { replaceText(nStart, nEnd, QString()); }
    void insertText(int nOffset, const QString& strText) override { replaceText(nOffset, nOffset, strText); }
    void replaceText(int nStart, int nEnd, const QString& strText) override
    {
        if (Display()->isReadOnly())
            return;
        // With nStart equal to nEnd nothing is selected and the cursor moves there, which is how
        // insertText() picks its place.
        Display()->setSelection(nStart, nEnd - nStart);
        if (strText.isEmpty())
            Display()->del();
        else
            Display()->insert(strText);
    }

private:
    CFormDisplay* Display() const { return static_cast<CFormDisplay*>(widget()); }
};

QAccessibleInterface* DisplayFactory(const QString& strClassName, QObject* pObject)
{
    // The string has to match the class name, and null leaves the object to other factories. The
    // checked cast below is what allows the unchecked one in Display().
    if (strClassName == QLatin1String("CFormDisplay"))
        if (auto* pDisplay = qobject_cast<CFormDisplay*>(pObject))
            return new CAccessibleDisplay(pDisplay);
    return nullptr;
}
} // namespace

void DisplayAccessible::Install()
{
    // A static initialiser runs once, so repeated calls register one factory.
    static const bool bInstalled = [] {
        QAccessible::installFactory(DisplayFactory);
        return true;
    }();
    Q_UNUSED(bInstalled);
}
