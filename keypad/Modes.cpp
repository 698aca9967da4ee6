#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "keypad/KeyTable.h"
#include "keypad/WindowSystem.h"

// The keys whose meaning INV mode changes are the rows of the key table with
// an INV-mode face; the deg/rad key's row has its radians face.

void CCalculatorView::OnInverse()
{
    CCalculatorEngine& e = m_engine;
    if (e.m_bInverse)
    {
        for (const KeyInfo& key : KeyTable())
            if (key.inverse.nIcon != 0)
                m_window.SetKeyFace(key.nControl, key.plain.nIcon);
        e.m_bInverse = 0;
    }
    else
    {
        for (const KeyInfo& key : KeyTable())
            if (key.inverse.nIcon != 0)
                m_window.SetKeyFace(key.nControl, key.inverse.nIcon);
        e.m_bInverse = 1;
    }
}

void CCalculatorView::OnAngleMode()
{
    CCalculatorEngine& e = m_engine;
    const KeyInfo& key = *FindKey(Control::nDegRad);
    if (e.m_nAngleMode == 0)
    {
        m_window.SetKeyFace(key.nControl, key.plain.nIcon);
        e.m_nAngleMode = 1;
    }
    else
    {
        m_window.SetKeyFace(key.nControl, key.radians.nIcon);
        e.m_nAngleMode = 0;
    }
}
