/*
 * Turns a CCalculatorEngine into comparable text and fills one with recognisable values for tests.
 * The compile-time list s_fields pairs each field's name with its member pointer; Describe walks
 * it, and overload resolution picks the Print that suits the field's type. The same list gives the
 * expected size of the class, which a static_assert compares with the real one.
 * FillWithDistinctValues does not use the list and must be kept in step by hand.
 */
#include "EngineRecord.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <tuple>
#include <type_traits>

namespace EngineRecord
{
namespace
{
// Hexadecimal text is exact, so doubles that differ in the last bit print differently: 4.25 gives
// 1.1p+2. to_chars writes no terminating zero, so the string ends at result.ptr.
std::string Hex(double x)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::hex);
    return std::string(buffer.data(), result.ptr);
}

// T is deduced from the member pointer and may be a number, a string or a whole array.
template <class T> struct Field
{
    const char* pszName;
    T CCalculatorEngine::*pMember;
};

// Every field of the record, in the order it declares them: what Describe
// prints, and what FillWithDistinctValues must give a value of its own.
constexpr auto s_fields = std::make_tuple(
    Field{"m_nPrecedenceState", &CCalculatorEngine::m_nPrecedenceState},
    Field{"m_bPrecedenceHold", &CCalculatorEngine::m_bPrecedenceHold},
    Field{"m_nDeferredCount", &CCalculatorEngine::m_nDeferredCount},
    Field{"m_bPrecedence", &CCalculatorEngine::m_bPrecedence},
    Field{"m_bResumeSaved", &CCalculatorEngine::m_bResumeSaved}, Field{"m_dExponent", &CCalculatorEngine::m_dExponent},
    Field{"m_nPrecision", &CCalculatorEngine::m_nPrecision}, Field{"m_nWidth", &CCalculatorEngine::m_nWidth},
    Field{"m_dResult", &CCalculatorEngine::m_dResult}, Field{"m_bParenOpen", &CCalculatorEngine::m_bParenOpen},
    Field{"m_nLevel", &CCalculatorEngine::m_nLevel}, Field{"m_bInverse", &CCalculatorEngine::m_bInverse},
    Field{"m_nPendingCode", &CCalculatorEngine::m_nPendingCode},
    Field{"m_dSavedOperand", &CCalculatorEngine::m_dSavedOperand},
    Field{"m_bFunctionPending", &CCalculatorEngine::m_bFunctionPending},
    Field{"m_nAngleMode", &CCalculatorEngine::m_nAngleMode},
    Field{"m_nSavedOperator", &CCalculatorEngine::m_nSavedOperator},
    Field{"m_nFunctionOperator", &CCalculatorEngine::m_nFunctionOperator},
    Field{"m_nOperator", &CCalculatorEngine::m_nOperator}, Field{"m_dMemory", &CCalculatorEngine::m_dMemory},
    Field{"m_strEntry", &CCalculatorEngine::m_strEntry}, Field{"m_dOperand", &CCalculatorEngine::m_dOperand});

// Rounds up to a multiple of the alignment: 12 with alignment 8 gives 19 / 8 * 8 = 16, and 16
// stays 16.
constexpr std::size_t AlignUp(std::size_t n, std::size_t nAlignment)
{
    return (n + nAlignment - 1) / nAlignment * nAlignment;
}

// The size of a record holding the listed fields alone, laid out in order
// after the pointer to the virtual table (the record has a virtual
// destructor).
template <class T> constexpr std::size_t PlaceAfter(std::size_t nEnd, const Field<T>& /*field*/)
{
    // Padding comes first, then the field: a double after a field ending at 12 starts at 16 and
    // ends at 24.
    return AlignUp(nEnd, alignof(T)) + sizeof(T);
}

constexpr std::size_t ListedSize()
{
    std::size_t nSize = sizeof(void*);
    // The comma fold runs from left to right. The order matters, since each field's padding
    // depends on where the one before it ended.
    std::apply([&](const auto&... field) { ((nSize = PlaceAfter(nSize, field)), ...); }, s_fields);
    // The compiler also pads the end of a class to its alignment, so the sum has to do the same
    // before the sizes can match.
    return AlignUp(nSize, alignof(CCalculatorEngine));
}
// A field added to the record and not to the list above (and to
// FillWithDistinctValues) stops the build here: the tests that compare whole
// records would otherwise never look at it.
static_assert(ListedSize() == sizeof(CCalculatorEngine),
              "CCalculatorEngine has a field that tests/engine/EngineRecord.cpp does not list");

void Print(std::ostream& out, const char* pszName, int n) { out << pszName << '=' << n << '\n'; }
// Default stream output keeps six significant digits and would hide small changes, hence Hex.
void Print(std::ostream& out, const char* pszName, double x) { out << pszName << '=' << Hex(x) << '\n'; }
void Print(std::ostream& out, const char* pszName, const std::string& str) { out << pszName << "=\"" << str << "\"\n"; }
// Takes the array by reference, so its dimensions are part of the type and no decay to a pointer
// occurs. Each level gets a line of its own, so a difference points to the level.
template <class T>
void Print(std::ostream& out, const char* pszName,
           const T (&rows)[CCalculatorEngine::nLevels][CCalculatorEngine::nSlots])
{
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        out << pszName << '[' << nLevel << "]=";
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
        {
            if constexpr (std::is_same_v<T, double>)
                out << ' ' << Hex(rows[nLevel][nSlot]);
            else
                out << ' ' << rows[nLevel][nSlot];
        }
        out << '\n';
    }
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
    std::apply([&](const auto&... field) { (Print(out, field.pszName, e.*field.pMember), ...); }, s_fields);
    return out.str();
}

// The static_assert checks only the list, so a new field must be given its value here as well.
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
            // The level sets the tens and the slot the units, so a value tells where it belongs:
            // level 1, slot 0 gives operator 210 and operand 110. This stays unique for up to ten
            // slots.
            e.m_nOperator[nLevel][nSlot] = 200 + 10 * nLevel + nSlot;
            e.m_dOperand[nLevel][nSlot] = 100.0 + 10.0 * nLevel + nSlot;
        }
    }
    e.m_dMemory = 7.125;
    e.m_strEntry = "8.5";
}
} // namespace EngineRecord
