#pragma once

#include <string>

// Everything the key handlers need of the window system. The desktop form
// implements it with Qt widgets; CHeadlessWindow records the texts and faces
// for the command-line calculator and the tests.
//
// The implementation must call CCalculatorView::OnDisplayUpdate after every
// change the user makes to the display text (paste, cut, delete, undo), and
// OnDisplaySetFocus / OnDisplayKillFocus when the display gains or loses the
// keyboard focus. The program's own SetDisplayText calls do not notify: were
// they to, every text shown while the display has the focus would become the
// number being typed, and 2 + 3 = typed there would give 25.
class IWindowSystem
{
public:
    virtual ~IWindowSystem() = default;

    // Display control 1026.
    virtual void SetDisplayText(const std::string& strText) = 0;
    virtual std::string GetDisplayText() const = 0;

    // Status pane 0 of the main frame.
    virtual void SetStatusText(const std::string& strText) = 0;
    virtual std::string GetStatusText() const = 0;

    // A key's icon face (icon numbers 132 to 178) replaces its text face.
    virtual void SetKeyFace(int nControl, int nIcon) = 0;
    // A key's text; "&" marks the next character as the underlined mnemonic.
    virtual void SetKeyText(int nControl, const std::string& strText) = 0;
};
