/*
 * Checks how UTF-8 text is decoded and cut. A table feeds Utf8Text::First valid sequences of one
 * to four bytes and malformed ones, and Utf8Text::Prefix is tried with limits that fall between
 * and inside characters.
 */
#include "keypad/Utf8Text.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct FirstCase
{
    const char* name;
    std::string strText;
    // Zero means the text is empty or its first character is refused; the code is then not
    // compared.
    std::size_t nBytes;
    char32_t code;
};

std::ostream& operator<<(std::ostream& os, const FirstCase& row) { return os << row.name; }

class Utf8First : public testing::TestWithParam<FirstCase>
{
};

TEST_P(Utf8First, DecodesOrRefusesTheFirstCharacter)
{
    const FirstCase& row = GetParam();
    const Utf8Text::Character character = Utf8Text::First(row.strText);
    EXPECT_EQ(row.nBytes, character.nBytes);
    if (row.nBytes != 0)
    {
        EXPECT_EQ(row.code, character.code);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, Utf8First, testing::Values(
    FirstCase{"Empty", "", 0, 0},
    FirstCase{"Ascii", "7x", 1, U'7'},
    FirstCase{"TwoBytes", "\xc3\xa9", 2, U'\u00e9'},
    FirstCase{"ThreeBytes", "\xe2\x82\xac", 3, U'\u20ac'},
    FirstCase{"FourBytes", "\xf0\x9f\x98\x80", 4, U'\U0001f600'},
    FirstCase{"C1Control", "\xc2\x9b", 2, 0x9b},
    FirstCase{"StrayContinuation", "\x80", 0, 0},
    FirstCase{"CutShort", "\xe2\x82", 0, 0},
    FirstCase{"ContinuationMissing", "\xe2\x41\x41", 0, 0},
    FirstCase{"Overlong", "\xc0\xaf", 0, 0},
    FirstCase{"OverlongThreeBytes", "\xe0\x80\xaf", 0, 0},
    FirstCase{"Surrogate", "\xed\xa0\x80", 0, 0},
    FirstCase{"BeyondUnicode", "\xf4\x90\x80\x80", 0, 0},
    FirstCase{"NoLeadByte", "\xff", 0, 0}
), [](const testing::TestParamInfo<FirstCase>& param) { return std::string(param.param.name); });
// clang-format on

TEST(Utf8Prefix, CountsUtf16UnitsAndCutsBetweenCharacters)
{
    EXPECT_EQ("ab", Utf8Text::Prefix("abc", 2));
    EXPECT_EQ("\xc3\xa9\xc3\xa9", Utf8Text::Prefix("\xc3\xa9\xc3\xa9\xc3\xa9", 2));
    // The emoji is a surrogate pair of two UTF-16 units. After "a" only one of the two allowed
    // units is left, so the whole character is dropped, while a limit of 3 keeps it.
    EXPECT_EQ("a", Utf8Text::Prefix("a\xf0\x9f\x98\x80", 2));
    EXPECT_EQ("a\xf0\x9f\x98\x80", Utf8Text::Prefix("a\xf0\x9f\x98\x80", 3));
    // A byte that doesn't decode counts as one unit and is kept unchanged.
    EXPECT_EQ("\xff\xfe", Utf8Text::Prefix("\xff\xfe\xfd", 2));
    EXPECT_EQ("", Utf8Text::Prefix("\xe2\x82\xac", 0));
}
} // namespace
