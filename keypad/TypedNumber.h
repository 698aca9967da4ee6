#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the digit keys know of the number being typed, kept from key to key
// so that a key costs the same however long the number already is: nothing
// the next key needs is read from the whole text again.
struct TypedNumber
{
    // The record describes the entry only while bHolds is set, the entry and
    // m_strDisplay have nLength bytes and the display was last changed by a
    // digit key (nDisplayChange, in IWindowSystem::DisplayChanges terms).
    bool bHolds = false;
    std::size_t nLength = 0;
    // The UTF-16 code units the text takes on the display.
    std::size_t nUnits = 0;
    std::uint64_t nDisplayChange = 0;
    // The display shows the number itself, not the two-part exponent text.
    bool bShownPlain = false;
    bool bHasPoint = false;
    // The text's value truncated toward zero to a 32-bit integer, saturating:
    // the exponent the two-part display shows.
    int nExponent = 0;

    // The record of a whole text, read once.
    static TypedNumber Of(std::string_view text);
    // text is the number after strTail was appended to it.
    void Extend(std::string_view text, std::string_view strTail);

private:
    // A minus, digits, and at most one point followed by digits: its
    // truncated value is worked out digit by digit. Anything else (a pasted
    // text) is read whole at each key.
    enum class Form
    {
        Integer,
        Fraction,
        Other,
    };

    void Step(char c);
    int TruncatedValue() const;

    Form m_form = Form::Integer;
    bool m_bNegative = false;
    // The digits before the point, saturated beyond the int range.
    std::int64_t m_nInteger = 0;
    // The fraction decides the truncation only at the halfway point between
    // the double just below the next integer and that integer: the fraction
    // typed so far is compared digit by digit with that point's m_nHalfway
    // decimals, and stays below, above or equal to them.
    std::size_t m_nHalfway = 0;
    std::size_t m_nFractionDigits = 0;
    int m_nCompare = 0;
};
