#pragma once

#include "engine/CalculatorEngine.h"

// Puts the engine on another parenthesis level for as long as it lives, and
// back on the level it came from when it goes, however the scope is left: an
// early return between the two moves cannot leave the keys on the wrong row.
class CLevelVisit
{
public:
    CLevelVisit(CCalculatorEngine& engine, int nLevel) : m_nLevel(engine.m_nLevel), m_nReturnLevel(engine.m_nLevel)
    {
        m_nLevel = nLevel;
    }
    ~CLevelVisit() { m_nLevel = m_nReturnLevel; }
    CLevelVisit(const CLevelVisit&) = delete;
    CLevelVisit& operator=(const CLevelVisit&) = delete;

private:
    int& m_nLevel;
    const int m_nReturnLevel;
};
