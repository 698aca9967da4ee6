/*
 * Feeds texts to CCalculatorEngine::ParseValue and checks the number that comes back. A table of
 * named rows drives a parameterized test, so a failing text is reported under its own name.
 * Expected and actual values both go through EngineRecord::Repr before they are compared. A second
 * test has no expected values: it builds megabyte texts from a seeded generator and asks only that
 * the result is not a NaN. ParseValue is called without an engine object, so no state passes from
 * one text to the next.
 */
#include "EngineRecord.h"

#include "engine/CalculatorEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr double dInfinity = std::numeric_limits<double>::infinity();
// 1048576 bytes. The row MegabyteOfZerosThenExponent spells this number out as its exponent, so
// changing the size here means changing "e-1048576" there too, or the value is no longer 1.
constexpr std::size_t nMegabyte = std::size_t{1} << 20;

struct ParseCase
{
    const char* name;
    // A std::string and not a C string, because one row holds a NUL byte that has to reach
    // ParseValue with the bytes after it.
    std::string text;
    double value;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ParseCase. It keeps a failing megabyte row readable: above 60 bytes only the size and the
// first 20 bytes are printed.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    if (c.text.size() > 60)
        *out << "a text of " << c.text.size() << " bytes starting \"" << c.text.substr(0, 20) << "\"";
    else
        *out << '"' << c.text << '"';
}

// The parentheses matter: with braces the two arguments would be taken as a list of characters
// instead of a count and a character.
std::string Repeat(char ch, std::size_t nCount) { return std::string(nCount, ch); }

// Some literals are split because an escape would otherwise swallow the digits after it: "\02" is
// one octal escape, and "\xff12" one overlong hexadecimal escape. The BackInRange rows hold digits
// that leave the double range alone but not with their exponent: 1 and 400 zeros is 1e400, and
// e-400 brings it back to 1.
const std::vector<ParseCase> parseCases = {
    // The decimal form: white space, sign, digits with at most one point, exponent.
    {"Integer", "12", 12.0},
    {"NegativeDecimal", "-12.5", -12.5},
    {"PlusSign", "+3", 3.0},
    {"LeadingPoint", ".5", 0.5},
    {"TrailingPoint", "5.", 5.0},
    {"Exponent", "1.5e3", 1500.0},
    {"CapitalExponentNegative", "1.5E-3", 0.0015},
    {"PointThenExponent", "5.e2", 500.0},
    {"ExponentWithPlus", "1e+016", 1e16},
    {"ShownExponentText", "3.23109e-015", 3.23109e-15},
    {"LeadingWhiteSpaceSkipped", " \t\n\v\f\r42", 42.0},
    {"MinusZeroKeepsItsSign", "-0", -0.0},
    // The leading number counts; the rest is ignored.
    {"TrailingJunk", "12abc", 12.0},
    {"SecondPointEndsTheNumber", "1.2.3", 1.2},
    {"CommaIsNotAPoint", "1,5", 1.0},
    {"ExponentWithoutDigits", "1e", 1.0},
    {"ExponentSignWithoutDigits", "1e+", 1.0},
    {"ExponentMinusWithoutDigits", "2.5e-", 2.5},
    {"ExponentFollowedByJunk", "1ex", 1.0},
    {"SpaceBeforeTheExponent", "1 e5", 1.0},
    {"HexadecimalReadsTheLeadingZero", "0x10", 0.0},
    {"HexadecimalFloat", "0X1p3", 0.0},
    {"ShownInfinityReadsAsOne", "1.#INF", 1.0},
    {"ShownNaNReadsAsMinusOne", "-1.#IND", -1.0},
    {"EmbeddedNulEndsTheNumber",
     std::string("1\0"
                 "2",
                 3),
     1.0},
    {"HighByteAfterTheNumber", "12\xff", 12.0},
    // No number at the start: 0.
    {"Empty", "", 0.0},
    {"LonePoint", ".", 0.0},
    {"LoneMinus", "-", 0.0},
    {"LonePlus", "+", 0.0},
    {"MinusPoint", "-.", 0.0},
    {"DoubleSign", "--5", 0.0},
    {"SignThenSpace", "- 5", 0.0},
    {"ExponentOnly", "e5", 0.0},
    {"PointExponent", ".e5", 0.0},
    {"Inf", "inf", 0.0},
    {"MinusInf", "-inf", 0.0},
    {"Infinity", "INFINITY", 0.0},
    {"NaN", "nan", 0.0},
    {"NaNWithPayload", "nan(123)", 0.0},
    {"Letters", "abc", 0.0},
    {"HighByteFirst",
     "\xff"
     "12",
     0.0},
    // Beyond the double range: an infinity or zero, with the sign.
    {"Overflow", "1e309", dInfinity},
    {"NegativeOverflow", "-1e309", -dInfinity},
    {"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"Underflow", "1e-400", 0.0},
    {"NegativeUnderflow", "-1e-400", -0.0},
    {"SmallestSubnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    {"Subnormal", "1e-310", 1e-310},
    {"HugeExponent", "1e99999999999999999999999", dInfinity},
    {"HugeNegativeExponent", "1e-99999999999999999999999", 0.0},
    {"ZeroWithHugeExponent", "0e99999999999999999999999", 0.0},
    {"ManyDigitsOverflow", "1" + Repeat('0', 400), dInfinity},
    {"ManyZeroDecimalsUnderflow", "0." + Repeat('0', 400) + "1", 0.0},
    {"ManyDigitsBackInRange", "1" + Repeat('0', 400) + "e-400", 1.0},
    {"ManyZeroDecimalsBackInRange", "0." + Repeat('0', 399) + "1e400", 1.0},
    // Long texts are read in full and safely.
    {"MegabyteOfDigits", Repeat('7', nMegabyte), dInfinity},
    {"MegabyteOfDecimals", "0." + Repeat('3', nMegabyte), 1.0 / 3.0},
    {"MegabyteOfZerosThenExponent", "1" + Repeat('0', nMegabyte) + "e-1048576", 1.0},
    {"MegabyteLongExponent", "1e" + Repeat('9', nMegabyte), dInfinity},
    {"MegabyteLongNegativeExponent", "1e-" + Repeat('9', nMegabyte), 0.0},
    {"MegabyteOfWhiteSpaceThenNumber", Repeat(' ', nMegabyte) + "5", 5.0},
    {"MegabyteOfPoints", Repeat('.', nMegabyte), 0.0},
    {"MegabyteOfMinus", Repeat('-', nMegabyte), 0.0},
    {"MegabyteOfZeros", Repeat('0', nMegabyte), 0.0},
    {"MegabyteOfLetters", Repeat('x', nMegabyte), 0.0},
};

class ParseValueTable : public testing::TestWithParam<ParseCase>
{
};

// Compared as texts so that -0 and 0 differ.
TEST_P(ParseValueTable, ReadsTheLeadingDecimalNumber)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(EngineRecord::Repr(CCalculatorEngine::ParseValue(c.text)), EngineRecord::Repr(c.value));
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// a new row must follow that.
INSTANTIATE_TEST_SUITE_P(Engine, ParseValueTable, testing::ValuesIn(parseCases),
                         [](const testing::TestParamInfo<ParseCase>& row) { return std::string(row.param.name); });

// Whatever bytes are typed or pasted, reading them is safe and gives a number
// that is not a not-a-number.
TEST(ParseValueJunk, RandomMegabytesAreReadSafely)
{
    // The fixed seed repeats the same texts on each run. The raw output of mt19937 is laid down by
    // the standard, while the library's distributions may differ between implementations, so the
    // bytes are drawn with a mask and a remainder.
    std::mt19937 random(20240607);
    const std::string alphabet = "0123456789.+-eE \txX#INFinfa\xff";
    // Even rounds use the full byte range, NUL included; odd rounds draw from the alphabet, where
    // number-like beginnings are far more frequent. The generator runs on between rounds, so
    // rounds 0 and 2 get different texts.
    for (int nRound = 0; nRound < 4; ++nRound)
    {
        std::string text(nMegabyte, '\0');
        for (char& ch : text)
            ch = nRound % 2 == 0 ? static_cast<char>(random() & 0xff) : alphabet[random() % alphabet.size()];
        const double value = CCalculatorEngine::ParseValue(text);
        // An infinity passes, since a long run of digits may well overflow.
        EXPECT_FALSE(std::isnan(value)) << "round " << nRound;
    }
}
} // namespace
