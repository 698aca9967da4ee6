#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "keypad/WindowSystem.h"

#include <cmath>

void CCalculatorView::OnMemoryStore()
{
    // The value as shown, already rounded by the precision setting.
    m_engine.SetMemory(CCalculatorEngine::ParseValue(m_strDisplay));
}

void CCalculatorView::OnMemoryRecall()
{
    CCalculatorEngine& e = m_engine;
    std::string s;
    // A memory of 0 counts as empty: MR then blanks the entry and the display.
    const double dMemory = e.GetMemory();
    if (dMemory != 0.0 && !std::isnan(dMemory))
        s = e.FormatValue(dMemory);
    s = CCalculatorEngine::TrimZeros(s);
    e.m_strEntry = s;
    m_strDisplay = e.m_strEntry;
    m_window.SetDisplayText(s);
}
