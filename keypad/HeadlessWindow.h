#pragma once

#include "keypad/WindowSystem.h"

#include <map>
#include <string>

class CCalculatorView;

// A window without a screen: it records the display text, status pane 0 and
// every key's face, and notifies the attached view of the user's edits of the
// display as the real display control does. Serves quibbo-keys, the tests, the fuzzer and
// the benchmarks.
class CHeadlessWindow : public IWindowSystem
{
public:
    // The view whose OnDisplayUpdate hears of the user's display edits.
    void Attach(CCalculatorView* pView) { m_pView = pView; }

    std::string GetDisplayText() const override { return m_strDisplay; }
    void SetStatusText(const std::string& strText) override { m_strStatus = strText; }
    std::string GetStatusText() const override { return m_strStatus; }
    void SetKeyFace(int nControl, int nIcon) override { m_faces[nControl] = nIcon; }
    void SetKeyText(int nControl, const std::string& strText) override { m_texts[nControl] = strText; }

    // The icon a key shows, 0 when none was set.
    int KeyFace(int nControl) const;
    // The text last set on a key, empty when none was set.
    std::string KeyText(int nControl) const;

    // Moves the keyboard focus into or out of the display, with the
    // notifications the view expects.
    void FocusDisplay(bool bFocused);
    // Text typed or pasted into the display by the user, cut at the
    // display's limit as the desktop form's line edit cuts it.
    void EditDisplay(const std::string& strText);

protected:
    void ShowDisplayText(const std::string& strText) override { m_strDisplay = strText; }
    void AppendToDisplayText(const std::string& strTail) override { m_strDisplay += strTail; }

private:
    CCalculatorView* m_pView = nullptr;
    std::string m_strDisplay;
    std::string m_strStatus = "Ready";
    std::map<int, int> m_faces;
    std::map<int, std::string> m_texts;
};
