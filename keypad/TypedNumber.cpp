#include "keypad/TypedNumber.h"

#include "engine/NumberText.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Beyond the int range every value truncates to the same limit.
constexpr std::int64_t nSaturated = std::int64_t{1} << 32;
} // namespace

TypedNumber TypedNumber::Of(std::string_view text)
{
    TypedNumber typed;
    typed.bHolds = true;
    const std::string_view unsignedText = text.starts_with('-') ? text.substr(1) : text;
    typed.m_bNegative = unsignedText.size() < text.size();
    typed.Extend(text, unsignedText);
    return typed;
}

void TypedNumber::Extend(std::string_view text, std::string_view strTail)
{
    nLength = text.size();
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
        const int nPower = m_nInteger == 0 ? -1 : static_cast<int>(std::bit_width(static_cast<std::uint64_t>(m_nInteger))) - 1;
        m_nHalfway = static_cast<std::size_t>(53 - nPower);
        // 5^m in m decimals (2^-m = 5^m / 10^m), then 1 less it.
        int digits[56] = {};
        digits[m_nHalfway - 1] = 1;
        for (std::size_t n = 0; n < m_nHalfway; ++n)
        {
            int nCarry = 0;
            for (std::size_t i = m_nHalfway; i-- > 0;)
            {
                const int nDigit = digits[i] * 5 + nCarry;
                digits[i] = nDigit % 10;
                nCarry = nDigit / 10;
            }
        }
        for (std::size_t i = 0; i < m_nHalfway; ++i)
            m_halfway[i] = static_cast<char>('0' + 9 - digits[i]);
        // 5^m ends in 5: 9 - 5 + 1, without a carry.
        m_halfway[m_nHalfway - 1] = '5';
    }
    else if (m_form == Form::Fraction && IsDigit(c))
    {
        if (m_nCompare == 0)
        {
            const char cHalfway = m_nFractionDigits < m_nHalfway ? m_halfway[m_nFractionDigits] : '0';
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
    const bool bRoundsUp = m_form == Form::Fraction && (m_nCompare > 0 || (m_nCompare == 0 && m_nFractionDigits >= m_nHalfway));
    const std::int64_t nMagnitude = m_nInteger + (bRoundsUp ? 1 : 0);
    if (m_bNegative)
        return nMagnitude > -std::int64_t{INT_MIN} ? INT_MIN : static_cast<int>(-nMagnitude);
    return nMagnitude > INT_MAX ? INT_MAX : static_cast<int>(nMagnitude);
}
