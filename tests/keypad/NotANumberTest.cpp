#include "KeypadHarness.h"

#include "engine/CountsAsZero.h"

#include <gtest/gtest.h>

#include <limits>

// A not-a-number (0 / 0, the square root of a negative, arc sine or arc cosine
// outside -1..1, INV x² of a negative) counts as 0 wherever the operator,
// equals and parenthesis keys test an operand against 0: "is 0" holds for it
// and "is not 0" does not. Each row puts one into an operand such a test reads.
namespace
{
const std::string kPending = "Result pending, hit = key";

class NotANumberOperand : public testing::TestWithParam<KeyCase>
{
};

TEST_P(NotANumberOperand, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, NotANumberOperand, testing::Values(
    // ")" (here through "=") commits the typed 0 because the level's left
    // operand, the arc cosine of 66, counts as 0; the "-" waits for "=".
    KeyCase{"CloseByEqualsWithNotANumberLeftOperand", "INV - ( 66 cos 0 + =",
            {"0", "0", "0", "66", "-1.#IND", "0", "0", "0"},
            {"Ready", "", "(", "(", "", "", "", kPending}},
    KeyCase{"CloseWithNotANumberLeftOperand", "INV - ( 66 cos 5 + ) =",
            {"0", "0", "0", "66", "-1.#IND", "5", "5", "5", "-5"},
            {"Ready", "", "(", "(", "", "", "", kPending, ""}},
    // The not-a-number comes up from the inner level as the outer level's value.
    KeyCase{"CloseAfterInnerLevelWithNotANumberLeftOperand", "- ( ( 0 / 0 ) + 5 + ) =",
            {"0", "0", "0", "0", "0", "0", "-1.#IND", "-1.#IND", "5", "5", "5", "-5"},
            {"", "(", "((", "((", "", "", "()", "", "", "", kPending, ""}},
    // Level 0's current operand, the arc sine of 2, counts as 0, so ")" leaves
    // the typed 0 uncommitted and adds the 0.25 collected before it.
    KeyCase{"CloseWithNotANumberBelowTheLevel", "2 INV sin * ( 4 1/x 0 + ) =",
            {"2", "2", "-1.#IND", "-1.#IND", "-1.#IND", "4", "0.25", "0", "0", "0.25", "0.25"},
            {"Ready", "Ready", "", "", "(", "(", "", "", "", "", ""}},
    // Two not-a-numbers are never equal: the second "(" finds its level's old
    // value and level 0's value both NaN and does not defer anything.
    KeyCase{"ReopenedLevelWithNotANumberOnBothLevels", "( 0 / 0 ) * ( 4 + 5 ) =",
            {"0", "0", "0", "0", "-1.#IND", "-1.#IND", "-1.#IND", "4", "-1.#IND", "5", "-1.#IND", "-1.#IND"},
            {"(", "(", "", "", "", "", "(", "(", "", "", "", ""}},
    // The parenthesis' value, 3 + the square root of -4, counts as 0: "=" takes
    // the operand below it, 3, for the waiting "*".
    KeyCase{"EqualsAfterNotANumberParenthesisValue", "2 * ( 3 + 4 +/- sqrt ) =",
            {"2", "2", "2", "3", "3", "4", "-4", "-1.#IND", "-1.#IND", "6"},
            {"Ready", "", "(", "(", "", "", "", "", kPending, ""}},
    KeyCase{"PlusAfterNotANumberParenthesisValue", "2 * ( 3 + 4 +/- INV x^2 ) + 1 =",
            {"2", "2", "2", "3", "3", "4", "-4", "-4", "-1.#IND", "-1.#IND", "6", "1", "7"},
            {"Ready", "", "(", "(", "", "", "", "", "", kPending, "", "", ""}}
), KeyCaseName{});
// clang-format on

TEST(NotANumberMemory, RecallTakesItForEmpty)
{
    Calculator calc;
    calc.Press("7");
    calc.engine.SetMemory(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ("", calc.Press("MR").back());
    EXPECT_EQ("", calc.engine.m_strEntry);
}

TEST(NotANumberRule, CountsAsZeroOnlyForZeroAndNotANumber)
{
    EXPECT_TRUE(CountsAsZero(0.0));
    EXPECT_TRUE(CountsAsZero(-0.0));
    EXPECT_TRUE(CountsAsZero(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(CountsAsZero(std::numeric_limits<double>::denorm_min()));
    EXPECT_FALSE(CountsAsZero(-std::numeric_limits<double>::infinity()));
}
} // namespace
