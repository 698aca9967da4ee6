#pragma once

#include <QLineEdit>

class CCalculatorView;

// The display field, control 1026: a one-line field, right-aligned, with a
// border. Typing into it accepts digits only (and those arrive as digit keys,
// through the accelerators, before the field sees them); pasting accepts
// anything. Its right-click menu offers the edit functions.
//
// It tells the view of every change of its text made by the user and of each
// gain and loss of the keyboard focus. The program's own changes (SetText)
// are not announced: they must not become the number being typed.
class CFormDisplay : public QLineEdit
{
    Q_OBJECT

public:
    CFormDisplay(CCalculatorView& view, QWidget* pParent);

    // The program's own change of the text.
    void SetText(const QString& strText);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    static bool IsPopupFocusChange(const QFocusEvent& event);

    CCalculatorView& m_view;
};
