/*
 * The view's text lives in m_strDisplay: Show stores and draws it, Note only stores it, and
 * neither takes over an empty string.
 */
#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"
#include "keypad/WindowSystem.h"

int g_bOperatorLast = 0;

CCalculatorView::CCalculatorView(CCalculatorEngine& engine, IWindowSystem& window)
    : m_strDisplay(), m_strStatus(), m_bDisplayFocused(0), m_bHideAccelerators(1), m_engine(engine), m_window(window)
{
}

void CCalculatorView::Show(const std::string& s)
{
    if (!s.empty())
        m_strDisplay = s;
    m_window.SetDisplayText(m_strDisplay);
}

void CCalculatorView::Note(const std::string& s)
{
    if (!s.empty())
    {
        m_strDisplay = s;
        // The window is not updated here, so the typed-number record no longer describes what it
        // shows.
        m_typed.bHolds = false;
    }
}

void CCalculatorView::RestoreStatus() { m_window.SetStatusText(m_strStatus); }

std::string CCalculatorView::ExponentDisplayText(int nExponent) const
{
    const CCalculatorEngine& e = m_engine;
    const double dMantissa = e.m_dOperand[e.m_nLevel][0];
    // An exponent of 7 reads 007 and -7 reads -007, two spaces after the mantissa.
    return NumberText::PrintG(dMantissa, e.m_nWidth, e.m_nPrecision) + "  " + NumberText::PrintInteger(nExponent, 3);
}
