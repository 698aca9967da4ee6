#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
const std::string kExp = "            1.5"; // the mantissa 1.5 right-aligned in 15 characters

class NumberEntry : public testing::TestWithParam<KeyCase>
{
};

TEST_P(NumberEntry, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, NumberEntry, testing::Values(
    KeyCase{"DigitsAppendAndKeepLeadingZeros", "0 0 7", {"0", "00", "007"}},
    KeyCase{"LeadingZerosCommitAsTheNumber", "007 + 1 =", {"007", "007", "1", "8"}},
    KeyCase{"DigitAfterResultStartsNewNumber", "2 + 3 = 4", {"2", "2", "3", "5", "4"}},
    KeyCase{"PointAtStartUpStartsWithZero", ". 5", {"0.", "0.5"}},
    KeyCase{"PointAfterClearStartsWithZero", "C . 5", {"0", "0.", "0.5"}},
    KeyCase{"SecondPointIsIgnored", "1 . 2 . 3", {"1", "1.", "1.2", "1.2", "1.23"}},
    KeyCase{"PointAfterOperatorStartsNewEntry", "2 + . 5 =", {"2", "2", "0.", "0.5", "2.5"}},
    KeyCase{"PointAfterResultStartsNewEntry", "1.5 + 1 = . 5 + 1 =", {"1.5", "1.5", "1", "2.5", "0.", "0.5", "0.5", "1", "1.5"}},
    // The point that starts an entry after an operator leaves the operator
    // flag set, so "(" still continues the calculation; a digit clears it.
    KeyCase{"PointAfterOperatorKeepsParenthesisInCalculation", "2 + . ( 3 ) =", {"2.3"}},
    // Nothing queued on level 0 since the parenthesis: the point goes on the
    // empty entry as it is, without a 0 before it.
    KeyCase{"PointAfterParenthesisWithNothingQueued", "( 2 + 3 ) . 5 =", {"0", "2", "2", "3", "5", ".", ".5", ".5"}},
    KeyCase{"DigitBeforeParenthesisStartsNewCalculation", "2 + 0. ( 3 ) =", {"3"}},
    KeyCase{"SignBeforeParenthesisStartsNewCalculation", "2 + +/- ( 3 ) =", {"3"}},
    KeyCase{"SignWithNothingShownIsIgnored", "+/- 5", {"0", "5"}},
    KeyCase{"SignWhileTypingChangesTheEntry", "12 +/- +/- +/- + 1 =", {"12", "-12", "12", "-12", "-12", "1", "-11"}},
    KeyCase{"SignOfResultNegatesTheStoredOperand", "2 + 3 = +/- + 1 =", {"2", "2", "3", "5", "-5", "-5", "1", "-4"}},
    KeyCase{"SignOfTinyResultInExponentForm", "1 / 1000000000000000 = +/-", {"1", "1", "1000000000000000", "1e-015", "-1e-015"}},
    KeyCase{"SignInExponentEntryNegatesTheExponent", "1.5 e.000 3 +/- =", {"1.5", "1.5", kExp + "  003", kExp + "  -003", "1.500000e-003"}},
    // A parenthesis opened in the middle of an exponent: on the new level the
    // digits extend the entry as a plain number.
    KeyCase{"ExponentDigitsShownPlainOnANewLevel", "( 3 e.000 5 ( 7", {"0", "3", "3", "              3  005", "              3  005", "57"}},
    KeyCase{"ClearEndsTheCalculation", "2 + 3 C 4 =", {"2", "2", "3", "0", "4", "4"}},
    KeyCase{"ClearBlanksTheParenthesisMark", "( C", {"0", "0"}, {"(", ""}},
    KeyCase{"NumberKeysLeaveStatusPaneAlone", "12 . 5 +/- <--", {"12", "12.", "12.5", "-12.5", "-12."}, {"Ready", "Ready", "Ready", "Ready", "Ready"}},
    KeyCase{"BackspaceAfterResultChangesNothing", "2 + 3 = <--", {"2", "2", "3", "5", "5"}},
    KeyCase{"BackspaceShortensTheEntryToEmpty", "123 <-- <-- <-- <--", {"123", "12", "1", "", ""}},
    KeyCase{"BackspacedEntryIsWhatCommits", "123 <-- + 1 =", {"123", "12", "12", "1", "13"}},
    KeyCase{"BackspaceInExponentShowsTheExponentAlone", "1.5 e.000 12 <--", {"1.5", "1.5", kExp + "  012", "1"}},
    KeyCase{"RightButtonDeletesLikeBackspace", "12 rbutton rbutton rbutton", {"12", "1", "", ""}}
), KeyCaseName{});
// clang-format on

TEST(NumberEntryState, SignOfResultKeepsTheEntryEmpty)
{
    Calculator calc;
    calc.Press("2 + 3 = +/-");
    EXPECT_EQ(-5.0, calc.engine.m_dOperand[0][0]);
    EXPECT_EQ("", calc.engine.m_strEntry);
    EXPECT_EQ("-5", calc.view.m_strDisplay);
}

TEST(NumberEntryState, ClearShowsZeroButLeavesTheDisplayTextEmpty)
{
    Calculator calc;
    calc.Press("12 MS + 3 C");
    EXPECT_EQ("0", calc.Display());
    EXPECT_EQ("", calc.view.m_strDisplay);
    EXPECT_EQ(0, calc.engine.m_nLevel);
    EXPECT_EQ(12.0, calc.engine.m_dMemory);
}

TEST(NumberEntryState, RightButtonAsksForDefaultProcessingOnlyWhenItDeleted)
{
    Calculator calc;
    EXPECT_FALSE(calc.view.OnRButtonDown());
    calc.Press("4");
    EXPECT_TRUE(calc.view.OnRButtonDown());
    EXPECT_EQ("", calc.engine.m_strEntry);
    EXPECT_FALSE(calc.view.OnRButtonDown());
}
} // namespace
