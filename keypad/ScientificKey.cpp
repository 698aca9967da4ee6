#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "keypad/WindowSystem.h"

void CCalculatorView::OnScientific()
{
    CCalculatorEngine& e = m_engine;
    RestoreStatus();
    // INV face: back to fixed notation, on the display only, and INV mode ends.
    if (e.m_bInverse == 1)
    {
        const double dShown = CCalculatorEngine::ParseValue(m_strDisplay);
        m_window.SetDisplayText(CCalculatorEngine::TrimZeros(e.FormatValue(dShown)));
        OnInverse();
        return;
    }
    // A result on show: a view of it in "%e" form, nothing else changes.
    if (m_strDisplay != e.m_strEntry)
    {
        m_window.SetDisplayText(NumberText::PrintE(CCalculatorEngine::ParseValue(m_strDisplay)));
        return;
    }
    // The number being typed becomes the mantissa, and the entry its power of ten.
    if (m_strDisplay.find('e') != std::string::npos)
        return;
    QueueTwoOperandFunction(Operation::Scientific);
}
