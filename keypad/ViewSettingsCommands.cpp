#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "keypad/Translatable.h"
#include "keypad/WindowSystem.h"

#include <string>

// The Settings commands as the desktop program's menu and quibbo-keys both
// give them; storing the new value in the profile is the desktop program's
// part.

void CCalculatorView::OnResolution(int nPrecision)
{
    m_engine.m_nPrecision = nPrecision;
    if (nPrecision == nResolutionMax)
        m_window.SetStatusText(QUIBBO_TRANSLATE_NOOP("Status", "Precision = MAX"));
    else
        m_window.SetStatusPattern(QUIBBO_TRANSLATE_NOOP("Status", "Precision = %1"), std::to_string(nPrecision));
    // The display keeps its text: the new precision applies from the next
    // value formatted.
}

void CCalculatorView::OnUseOrderOfPrecedence()
{
    // Only 1 counts as on, so any other stored value turns it on.
    m_engine.m_bPrecedence = m_engine.m_bPrecedence == 1 ? 0 : 1;
}
