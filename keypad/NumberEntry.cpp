#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "keypad/DisplayLimit.h"
#include "keypad/Utf8Text.h"
#include "keypad/WindowSystem.h"

#include <utility>

void CCalculatorView::On1() { TypeDigit("1"); }

void CCalculatorView::On2() { TypeDigit("2"); }

void CCalculatorView::On3() { TypeDigit("3"); }

void CCalculatorView::On4() { TypeDigit("4"); }

void CCalculatorView::On5() { TypeDigit("5"); }

void CCalculatorView::On6() { TypeDigit("6"); }

void CCalculatorView::On7() { TypeDigit("7"); }

void CCalculatorView::On8() { TypeDigit("8"); }

void CCalculatorView::On9() { TypeDigit("9"); }

void CCalculatorView::On0() { TypeDigit("0"); }

void CCalculatorView::TypeDigit(const char* pszDigit)
{
    AppendDigit(pszDigit);
    g_bOperatorLast = 0;
}

void CCalculatorView::AppendDigit(const std::string& strDigits)
{
    CCalculatorEngine& e = m_engine;
    // The display holds no more than its limit: what it could not show is not
    // typed either, so that it always shows the whole number.
    const bool bTyping = TypedNumberHolds();
    if (!DisplayHasRoomFor(strDigits, bTyping))
        return;
    e.m_strEntry += strDigits;
    if (bTyping)
    {
        m_strDisplay += strDigits;
        m_typed.Extend(m_strDisplay, strDigits);
    }
    else
    {
        m_strDisplay = e.m_strEntry;
        m_typed = TypedNumber::Of(m_strDisplay);
    }
    // While scientific notation waits in slot 1, the digits typed are its
    // exponent and the display shows the mantissa beside them.
    const bool bExponent = e.m_nOperator[e.m_nLevel][1] == Operation::Scientific;
    if (bExponent)
        m_window.SetDisplayText(ExponentDisplayText(m_typed.nExponent));
    else if (bTyping && m_typed.bShownPlain)
        m_window.AppendDisplayText(strDigits);
    else
        m_window.SetDisplayText(m_strDisplay);
    m_typed.bShownPlain = !bExponent;
    m_typed.nDisplayChange = m_window.DisplayChanges();
}

// The display counts UTF-16 code units, and the digits take one each. No
// text takes more units than bytes, so only an entry as long as the limit in
// bytes is counted: by the digit keys' record while it holds, else whole (a
// pasted one, read whole at each key anyway).
bool CCalculatorView::DisplayHasRoomFor(std::string_view strDigits, bool bTyping) const
{
    const std::string& strEntry = m_engine.m_strEntry;
    if (strEntry.size() + strDigits.size() <= nDisplayLimit)
        return true;
    const std::size_t nUnits = bTyping ? m_typed.nUnits : Utf8Text::Utf16Units(strEntry);
    return nUnits + strDigits.size() <= nDisplayLimit;
}

bool CCalculatorView::TypedNumberHolds() const
{
    const std::size_t nLength = m_typed.nLength;
    return m_typed.bHolds && m_engine.m_strEntry.size() == nLength && m_strDisplay.size() == nLength
           && m_window.DisplayChanges() == m_typed.nDisplayChange;
}

void CCalculatorView::OnPointKey()
{
    CCalculatorEngine& e = m_engine;
    const std::size_t n = m_strDisplay.size();
    if (n == 0)
    {
        AppendDigit("0");
        TypeDigit(".");
        return;
    }
    // Something was queued since the last entry: the point starts a new number.
    if (e.m_nOperator[e.m_nLevel][0] > 0 && e.m_strEntry.empty())
    {
        AppendDigit("0.");
        return;
    }
    const bool bHasPoint = TypedNumberHolds() ? m_typed.bHasPoint : m_strDisplay.find('.') != std::string::npos;
    if (bHasPoint)
        return;
    TypeDigit(".");
}

void CCalculatorView::OnSignKey()
{
    CCalculatorEngine& e = m_engine;
    if (m_strDisplay.empty())
        return;
    std::string strSigned = NumberText::RemoveSpaces(m_strDisplay);
    if (!strSigned.empty() && strSigned.front() == '-')
        strSigned.erase(0, 1);
    else
        strSigned.insert(0, 1, '-');
    // A minus the display could not show is not added either.
    if (Utf8Text::Prefix(strSigned, nDisplayLimit).size() < strSigned.size())
        return;
    const std::string strOld = std::exchange(m_strDisplay, std::move(strSigned));
    if (!e.m_strEntry.empty())
        e.m_strEntry = m_strDisplay;
    // The display was showing the last result: the operand behind it changes sign too.
    if (CCalculatorEngine::ParseValue(strOld) == e.m_dResult)
        e.m_dOperand[e.m_nLevel][0] *= -1;
    if (e.m_nOperator[e.m_nLevel][1] == Operation::Scientific)
        m_window.SetDisplayText(
            ExponentDisplayText(NumberText::TruncateToInt32(CCalculatorEngine::ParseValue(m_strDisplay))));
    else
        m_window.SetDisplayText(m_strDisplay);
    g_bOperatorLast = 0;
}

void CCalculatorView::OnClearKey()
{
    m_window.SetStatusText("");
    m_strDisplay.clear();
    m_engine.Reset();
    m_window.SetDisplayText("0");
    g_bOperatorLast = 0;
}

void CCalculatorView::OnBackspaceKey()
{
    CCalculatorEngine& e = m_engine;
    if (e.m_strEntry.empty())
        return;
    // One whole character: a pasted one may take several bytes.
    std::string strShorter = m_strDisplay;
    strShorter.erase(Utf8Text::LastCharacterStart(strShorter));
    m_window.SetDisplayText(strShorter);
    e.m_strEntry = strShorter;
    m_strDisplay = strShorter;
}

bool CCalculatorView::OnRButtonDown()
{
    if (m_engine.m_strEntry.empty())
        return false;
    OnBackspaceKey();
    return true;
}

void CCalculatorView::OnDisplaySetFocus() { m_bDisplayFocused = 1; }

void CCalculatorView::OnDisplayKillFocus() { m_bDisplayFocused = 0; }

void CCalculatorView::OnDisplayUpdate()
{
    // The user changed the display: the digit keys' record no longer holds.
    m_typed.bHolds = false;
    // What the user typed or pasted into the focused field becomes the entry
    // unchecked; ParseValue reads its numeric beginning when it is committed.
    if (m_bDisplayFocused == 1)
    {
        m_engine.m_strEntry = m_window.GetDisplayText();
        m_strDisplay = m_engine.m_strEntry;
    }
}
