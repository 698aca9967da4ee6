#include "EngineRecord.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace EngineRecord
{
namespace
{
std::string Hex(double x)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::hex);
    return std::string(buffer.data(), result.ptr);
}
} // namespace

std::string Repr(double x)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return std::string(buffer.data(), result.ptr);
}

std::string Describe(const CCalculatorEngine& e)
{
    std::ostringstream out;
    out << "m_nPrecedenceState=" << e.m_nPrecedenceState << '\n'
        << "m_bPrecedenceHold=" << e.m_bPrecedenceHold << '\n'
        << "m_nDeferredCount=" << e.m_nDeferredCount << '\n'
        << "m_bPrecedence=" << e.m_bPrecedence << '\n'
        << "m_bResumeSaved=" << e.m_bResumeSaved << '\n'
        << "m_dExponent=" << Hex(e.m_dExponent) << '\n'
        << "m_nPrecision=" << e.m_nPrecision << '\n'
        << "m_nWidth=" << e.m_nWidth << '\n'
        << "m_dResult=" << Hex(e.m_dResult) << '\n'
        << "m_bParenOpen=" << e.m_bParenOpen << '\n'
        << "m_nLevel=" << e.m_nLevel << '\n'
        << "m_bInverse=" << e.m_bInverse << '\n'
        << "m_nPendingCode=" << e.m_nPendingCode << '\n'
        << "m_dSavedOperand=" << Hex(e.m_dSavedOperand) << '\n'
        << "m_bFunctionPending=" << e.m_bFunctionPending << '\n'
        << "m_nAngleMode=" << e.m_nAngleMode << '\n'
        << "m_nSavedOperator=" << e.m_nSavedOperator << '\n'
        << "m_nFunctionOperator=" << e.m_nFunctionOperator << '\n';
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        out << "m_nOperator[" << nLevel << "]=";
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
            out << ' ' << e.m_nOperator[nLevel][nSlot];
        out << '\n';
    }
    out << "m_dMemory=" << Hex(e.m_dMemory) << '\n' << "m_strEntry=\"" << e.m_strEntry << "\"\n";
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        out << "m_dOperand[" << nLevel << "]=";
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
            out << ' ' << Hex(e.m_dOperand[nLevel][nSlot]);
        out << '\n';
    }
    return out.str();
}

void FillWithDistinctValues(CCalculatorEngine& e)
{
    e.m_nPrecedenceState = 2;
    e.m_bPrecedenceHold = 1;
    e.m_nDeferredCount = 3;
    e.m_bPrecedence = 0;
    e.m_bResumeSaved = 1;
    e.m_dExponent = 4.25;
    e.m_nPrecision = 6;
    e.m_nWidth = 17;
    e.m_dResult = 5.5;
    e.m_bParenOpen = 1;
    e.m_nLevel = 1;
    e.m_bInverse = 1;
    e.m_nPendingCode = 11;
    e.m_dSavedOperand = 6.75;
    e.m_bFunctionPending = 1;
    e.m_nAngleMode = 0;
    e.m_nSavedOperator = 102;
    e.m_nFunctionOperator = 101;
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
        {
            e.m_nOperator[nLevel][nSlot] = 200 + 10 * nLevel + nSlot;
            e.m_dOperand[nLevel][nSlot] = 100.0 + 10.0 * nLevel + nSlot;
        }
    }
    e.m_dMemory = 7.125;
    e.m_strEntry = "8.5";
}
} // namespace EngineRecord
