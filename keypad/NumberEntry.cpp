#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "keypad/WindowSystem.h"

void CCalculatorView::On1()
{
    AppendDigit("1");
    g_bOperatorLast = 0;
}

void CCalculatorView::On2()
{
    AppendDigit("2");
    g_bOperatorLast = 0;
}

void CCalculatorView::On3()
{
    AppendDigit("3");
    g_bOperatorLast = 0;
}

void CCalculatorView::On4()
{
    AppendDigit("4");
    g_bOperatorLast = 0;
}

void CCalculatorView::On5()
{
    AppendDigit("5");
    g_bOperatorLast = 0;
}

void CCalculatorView::On6()
{
    AppendDigit("6");
    g_bOperatorLast = 0;
}

void CCalculatorView::On7()
{
    AppendDigit("7");
    g_bOperatorLast = 0;
}

void CCalculatorView::On8()
{
    AppendDigit("8");
    g_bOperatorLast = 0;
}

void CCalculatorView::On9()
{
    AppendDigit("9");
    g_bOperatorLast = 0;
}

void CCalculatorView::On0()
{
    AppendDigit("0");
    g_bOperatorLast = 0;
}

void CCalculatorView::AppendDigit(const std::string& strDigits)
{
    CCalculatorEngine& e = m_engine;
    e.m_strEntry += strDigits;
    m_strDisplay = e.m_strEntry;
    // While scientific notation waits in slot 1, the digits typed are its
    // exponent and the display shows the mantissa beside them.
    if (e.m_nOperator[e.m_nLevel][1] == Operation::Scientific)
        m_window.SetDisplayText(ExponentDisplayText(m_strDisplay));
    else
        m_window.SetDisplayText(m_strDisplay);
}

void CCalculatorView::OnPointKey()
{
    CCalculatorEngine& e = m_engine;
    const std::size_t n = m_strDisplay.size();
    if (n == 0)
    {
        AppendDigit("0");
        AppendDigit(".");
        g_bOperatorLast = 0;
        return;
    }
    // Something was queued since the last entry: the point starts a new number.
    if (e.m_nOperator[e.m_nLevel][0] > 0 && e.m_strEntry.empty())
    {
        AppendDigit("0.");
        return;
    }
    if (m_strDisplay.find('.') != std::string::npos)
        return;
    AppendDigit(".");
    g_bOperatorLast = 0;
}

void CCalculatorView::OnSignKey()
{
    CCalculatorEngine& e = m_engine;
    if (m_strDisplay.empty())
        return;
    const std::string strOld = m_strDisplay;
    m_strDisplay = NumberText::RemoveSpaces(m_strDisplay);
    if (!m_strDisplay.empty() && m_strDisplay.front() == '-')
        m_strDisplay.erase(0, 1);
    else
        m_strDisplay.insert(0, 1, '-');
    if (!e.m_strEntry.empty())
        e.m_strEntry = m_strDisplay;
    // The display was showing the last result: the operand behind it changes sign too.
    if (CCalculatorEngine::ParseValue(strOld) == e.m_dResult)
        e.m_dOperand[e.m_nLevel][0] *= -1;
    if (e.m_nOperator[e.m_nLevel][1] == Operation::Scientific)
        m_window.SetDisplayText(ExponentDisplayText(m_strDisplay));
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
    std::string strShorter = m_strDisplay;
    if (!strShorter.empty())
        strShorter.pop_back();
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
    // What the user typed or pasted into the focused field becomes the entry
    // unchecked; ParseValue reads its numeric beginning when it is committed.
    if (m_bDisplayFocused == 1)
    {
        m_engine.m_strEntry = m_window.GetDisplayText();
        m_strDisplay = m_engine.m_strEntry;
    }
}
