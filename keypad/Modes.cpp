#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "keypad/KeyTable.h"
#include "keypad/WindowSystem.h"

namespace
{
// The keys whose meaning INV mode changes, with their red INV-mode faces;
// their plain faces are the starting faces of the key table.
struct InverseFace
{
    int nControl;
    int nInverseIcon;
};

constexpr InverseFace s_inverseFaces[] = {
    {1040, 145}, {1034, 147}, {1035, 149}, {1036, 151}, {1037, 153},
    {1039, 155}, {1028, 156}, {1031, 159}, {1029, 160},
};

constexpr int nAngleModeControl = 1043;
constexpr int nDegreesIcon = 142;
constexpr int nRadiansIcon = 143;
} // namespace

void CCalculatorView::OnInverse()
{
    CCalculatorEngine& e = m_engine;
    if (e.m_bInverse)
    {
        for (const InverseFace& face : s_inverseFaces)
            m_window.SetKeyFace(face.nControl, FindKey(face.nControl)->nIcon);
        e.m_bInverse = 0;
    }
    else
    {
        for (const InverseFace& face : s_inverseFaces)
            m_window.SetKeyFace(face.nControl, face.nInverseIcon);
        e.m_bInverse = 1;
    }
}

void CCalculatorView::OnAngleMode()
{
    CCalculatorEngine& e = m_engine;
    if (e.m_nAngleMode == 0)
    {
        m_window.SetKeyFace(nAngleModeControl, nDegreesIcon);
        e.m_nAngleMode = 1;
    }
    else
    {
        m_window.SetKeyFace(nAngleModeControl, nRadiansIcon);
        e.m_nAngleMode = 0;
    }
}
