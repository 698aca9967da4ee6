#pragma once

#include <cstddef>
#include <cstdint>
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
//
// The display holds at most nDisplayLimit characters (keypad/DisplayLimit.h);
// the user's edits are cut there, as a line edit cuts them.
class IWindowSystem
{
public:
    virtual ~IWindowSystem() = default;

    // Display control 1026.
    void SetDisplayText(const std::string& strText)
    {
        ++m_nDisplayChanges;
        ShowDisplayText(strText);
    }
    // Digits typed onto the number the display shows: a digit key costs the
    // same however long that number is.
    void AppendDisplayText(const std::string& strTail)
    {
        ++m_nDisplayChanges;
        AppendToDisplayText(strTail);
    }
    virtual std::string GetDisplayText() const = 0;
    // Counts the program's changes of the display text, so that the digit
    // keys can tell that it still shows the number as they left it.
    std::uint64_t DisplayChanges() const { return m_nDisplayChanges; }

    // Status pane 0 of the main frame. The handlers' own words are texts
    // marked for the "Status" context (keypad/Translatable.h), which a window
    // may show in the user's language.
    virtual void SetStatusText(const std::string& strText) = 0;
    // A status text with a number in it: "%1" in the marked pattern stands
    // for strNumber, which stays as the engine wrote it in every language.
    virtual void SetStatusPattern(const char* pszPattern, const std::string& strNumber)
    {
        std::string strText = pszPattern;
        if (const std::size_t nAt = strText.find("%1"); nAt != std::string::npos)
            strText.replace(nAt, 2, strNumber);
        SetStatusText(strText);
    }
    virtual std::string GetStatusText() const = 0;

    // A key's icon face (Icon::nFirst to Icon::nLast, keypad/KeyTable.h)
    // replaces its text face.
    virtual void SetKeyFace(int nControl, int nIcon) = 0;
    // A key's text; "&" marks the next character as the underlined mnemonic.
    virtual void SetKeyText(int nControl, const std::string& strText) = 0;

protected:
    virtual void ShowDisplayText(const std::string& strText) = 0;
    // A window that holds its text can append in place instead.
    virtual void AppendToDisplayText(const std::string& strTail) { ShowDisplayText(GetDisplayText() + strTail); }

private:
    std::uint64_t m_nDisplayChanges = 0;
};
