#include "keypad/CalculatorView.h"

#include "keypad/KeyTable.h"
#include "keypad/WindowSystem.h"

void CCalculatorView::OnInitialUpdate()
{
    // Fitting the frame to the form is the desktop form's part.
    for (const KeyInfo& key : KeyTable())
        if (key.face == FaceKind::Icon)
            m_window.SetKeyFace(key.nControl, key.plain.nIcon);
    m_window.SetDisplayText("0");
    g_bOperatorLast = 0;
}

void CCalculatorView::OnShowAcceleratorKeys()
{
    // The faces come from the key table alone: neither INV mode nor the angle
    // mode is consulted, so the red and rad faces give way until those keys
    // are pressed again.
    if (m_bHideAccelerators != 0)
    {
        m_bHideAccelerators = 0;
        for (const KeyInfo& key : KeyTable())
            if (key.pszMarkedText)
                m_window.SetKeyText(key.nControl, key.pszMarkedText);
        for (const KeyInfo& key : KeyTable())
            if (key.nMarkedIcon != 0)
                m_window.SetKeyFace(key.nControl, key.nMarkedIcon);
    }
    else
    {
        m_bHideAccelerators = 1;
        for (const KeyInfo& key : KeyTable())
            if (key.pszMarkedText)
                m_window.SetKeyText(key.nControl, key.pszText);
        for (const KeyInfo& key : KeyTable())
            if (key.face == FaceKind::Icon)
                m_window.SetKeyFace(key.nControl, key.plain.nIcon);
    }
}
