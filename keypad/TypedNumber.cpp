#include "keypad/TypedNumber.h"

#include "engine/NumberText.h"
#include "keypad/Utf8Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>

namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond the int range every value truncates to the same limit.
constexpr std::int64_t nSaturated = std::int64_t{1} << 32;

constexpr std::size_t nMostHalfwayDecimals = 54;

// The m decimals of 1 - 2^-m for every m up to 54, worked out once:
// 2^-m is 5^m / 10^m, and 5^m ends in 5, so 1 less it is its nines'
// complement plus one in the last place, without a carry.
const std::array<std::array<char, nMostHalfwayDecimals>, nMostHalfwayDecimals + 1>& HalfwayDecimals()
{
    static const auto table = [] {
        std::array<std::array<char, nMostHalfwayDecimals>, nMostHalfwayDecimals + 1> result{};
        std::array<int, nMostHalfwayDecimals> power{}; // 5^m, last decimal at the end
        power.back() = 1;
        for (std::size_t m = 1; m <= nMostHalfwayDecimals; ++m)
        {
            int nCarry = 0;
            for (std::size_t i = power.size(); i-- > 0;)
            {
                const int nDigit = power[i] * 5 + nCarry;
                power[i] = nDigit % 10;
                nCarry = nDigit / 10;
            }
            // The last m decimals of 5^m, written as m places.
            for (std::size_t i = 0; i < m; ++i)
                result[m][i] = static_cast<char>('0' + 9 - power[power.size() - m + i]);
            result[m][m - 1] = '5';
        }
        return result;
    }();
    return table;
}
} // namespace

TypedNumber TypedNumber::Of(std::string_view text)
{
    TypedNumber typed;
    typed.bHolds = true;
    const std::string_view unsignedText = text.starts_with('-') ? text.substr(1) : text;
    typed.m_bNegative = unsignedText.size() < text.size();
    typed.nUnits = text.size() - unsignedText.size();
    typed.Extend(text, unsignedText);
    return typed;
}

void TypedNumber::Extend(std::string_view text, std::string_view strTail)
{
    nLength = text.size();
    nUnits += Utf8Text::Utf16Units(strTail);
    for (const char c : strTail)
        Step(c);
    // A text of no simple form is read in full.
    nExponent = m_form == Form::Other ? NumberText::TruncateToInt32(NumberText::Parse(text)) : TruncatedValue();
}

void TypedNumber::Step(char c)
{
    if (c == '.')
        bHasPoint = true;
    if (m_form == Form::Integer && IsDigit(c))
        m_nInteger = std::min(m_nInteger * 10 + (c - '0'), nSaturated);
    else if (m_form == Form::Integer && c == '.')
    {
        // The value rounds up to the next integer from the halfway point
        // 1 - 2^-m on: half the spacing of the doubles just below it, where
        // m is 53 less the power of two of the integer part (54 for 0).
        m_form = Form::Fraction;
        const int nPower =
            m_nInteger == 0 ? -1 : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(m_nInteger))) - 1;
        m_nHalfway = static_cast<std::size_t>(53 - nPower);
    }
    else if (m_form == Form::Fraction && IsDigit(c))
    {
        if (m_nCompare == 0)
        {
            const char cHalfway =
                m_nFractionDigits < m_nHalfway ? HalfwayDecimals()[m_nHalfway][m_nFractionDigits] : '0';
            m_nCompare = c < cHalfway ? -1 : c > cHalfway ? 1 : 0;
        }
        ++m_nFractionDigits;
    }
    else
        m_form = Form::Other;
}

int TypedNumber::TruncatedValue() const
{
    // Equal to every decimal of the halfway point is a tie, which rounds to
    // the even neighbour: the integer.
    const bool bRoundsUp =
        m_form == Form::Fraction && (m_nCompare > 0 || (m_nCompare == 0 && m_nFractionDigits >= m_nHalfway));
    const std::int64_t nMagnitude = m_nInteger + (bRoundsUp ? 1 : 0);
    if (m_bNegative)
        return nMagnitude > -std::int64_t{INT_MIN} ? INT_MIN : static_cast<int>(-nMagnitude);
    return nMagnitude > INT_MAX ? INT_MAX : static_cast<int>(nMagnitude);
}
