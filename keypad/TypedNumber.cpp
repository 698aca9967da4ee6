#include "keypad/TypedNumber.h"

#include "engine/NumberText.h"

#include <climits>
#include <cstdint>

namespace
{
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One more digit of an integer that is saturated at the int limits, as the
// truncation of its value saturates.
int ShiftIn(int n, bool bNegative, char cDigit)
{
    const std::int64_t nDigit = cDigit - '0';
    const std::int64_t nNext = std::int64_t{n} * 10 + (bNegative ? -nDigit : nDigit);
    if (nNext > INT_MAX)
        return INT_MAX;
    if (nNext < INT_MIN)
        return INT_MIN;
    return static_cast<int>(nNext);
}
} // namespace

TypedNumber TypedNumber::Of(std::string_view text)
{
    TypedNumber typed;
    typed.bHolds = true;
    typed.nLength = text.size();
    typed.bHasPoint = text.find('.') != std::string_view::npos;
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    typed.bInteger = digits.find_first_not_of("0123456789") == std::string_view::npos;
    typed.nExponent = NumberText::TruncateToInt32(NumberText::Parse(text));
    return typed;
}

void TypedNumber::Extend(std::string_view text, std::string_view strTail)
{
    nLength = text.size();
    for (const char c : strTail)
    {
        if (c == '.')
            bHasPoint = true;
        if (bInteger && IsDigit(c))
            nExponent = ShiftIn(nExponent, text.starts_with('-'), c);
        else
            bInteger = false;
    }
    // A fraction or anything pasted: its value is read in full, as before.
    if (!bInteger)
        nExponent = NumberText::TruncateToInt32(NumberText::Parse(text));
}
