#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/CountsAsZero.h"
#include "keypad/WindowSystem.h"

void CCalculatorView::OnMemoryStore()
{
    // The value as shown, already rounded by the precision setting.
    m_engine.SetMemory(CCalculatorEngine::ParseValue(m_strDisplay));
}

void CCalculatorView::OnMemoryRecall()
{
    CCalculatorEngine& e = m_engine;
    std::string s;
    // A memory of 0 (or a not-a-number) counts as empty: MR then blanks the
    // entry and the display.
    if (!CountsAsZero(e.GetMemory()))
        s = e.FormatValue(e.GetMemory());
    s = CCalculatorEngine::TrimZeros(s);
    e.m_strEntry = s;
    m_strDisplay = e.m_strEntry;
    m_window.SetDisplayText(s);
}
