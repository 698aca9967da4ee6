/*
 * Presses key sequences on a calculator and compares what it shows, to pin down how the four basic
 * operators, equals and a waiting function work together. In the table a row lists one display
 * text for each blank-separated token, or a single text for the last one; it may add status pane
 * texts, a precedence switch and a precision. Rows that leave the switch out run with precedence
 * on. The tests after the table drive a calculator directly, because they change engine fields
 * between keys or read what equals leaves in them.
 */
#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
class Operators : public testing::TestWithParam<KeyCase>
{
};

// Several rows repeat the same keys with kOff to show what precedence changes. With it on, 2 + 3 *
// 4 * 5 puts 2 + aside at the first *, so the second * finishes 3 * 4 and the addition, shows 14,
// and the 5 then multiplies that to 70. With it off the steps are 5, 20 and 100.
TEST_P(Operators, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, Operators, testing::Values(
    KeyCase{"PlusThenEquals", "12 + 3 =", {"12", "12", "3", "15"}},
    KeyCase{"ChainedOperatorsEvaluateTheOneBefore", "2 + 3 + 4 =", {"2", "2", "3", "5", "4", "9"}},
    KeyCase{"PrecedenceOnMultiplyBeforeAdd", "2 + 3 * 4 + 5 =", {"2", "2", "3", "3", "4", "14", "5", "19"}},
    KeyCase{"PrecedenceOffInOrderKeyed", "2 + 3 * 4 + 5 =", {"2", "2", "3", "5", "4", "20", "5", "25"}, {}, kOff},
    KeyCase{"PrecedenceOnSecondMultiplyResumesAddition", "2 + 3 * 4 * 5 =", {"2", "2", "3", "3", "4", "14", "5", "70"}},
    KeyCase{"PrecedenceOffSecondMultiply", "2 + 3 * 4 * 5 =", {"2", "2", "3", "5", "4", "20", "5", "100"}, {}, kOff},
    KeyCase{"PrecedenceOnSubtractThenMultiply", "7 - 2 * 3 =", {"1"}},
    KeyCase{"PrecedenceOffSubtractThenMultiply", "7 - 2 * 3 =", {"15"}, {}, kOff},
    KeyCase{"PrecedenceOnSubtractThenDivide", "7 - 6 / 3 =", {"7", "7", "6", "6", "3", "5"}},
    KeyCase{"PrecedenceOffSubtractThenDivide", "7 - 6 / 3 =", {"7", "7", "6", "1", "3", "0.3333333333333"}, {}, kOff},
    KeyCase{"PrecedenceOnResumedByDivideEquals", "2 - 6 / 3 =", {"0"}},
    KeyCase{"PrecedenceOnMultiplyFirstNeedsNoPutAside", "2 * 3 + 4 =", {"2", "2", "3", "6", "4", "10"}},
    KeyCase{"PrecedenceOffMultiplyFirst", "2 * 3 + 4 =", {"10"}, {}, kOff},
    KeyCase{"DivideDivideLeftToRight", "8 / 4 / 2 =", {"1"}},
    KeyCase{"DivideMultiplyLeftToRight", "8 / 4 * 2 =", {"4"}},
    KeyCase{"SubtractSubtractLeftToRight", "1 - 2 - 3 =", {"1", "1", "2", "-1", "3", "-4"}},
    KeyCase{"SubtractSubtractLeftToRightPrecedenceOff", "1 - 2 - 3 =", {"-4"}, {}, kOff},
    KeyCase{"PrecedenceOnResumedByMinusWithItsCode", "1 + 2 * 3 - 4 =", {"1", "1", "2", "2", "3", "7", "4", "3"}},
    KeyCase{"PrecedenceOffAddMultiplySubtract", "1 + 2 * 3 - 4 =", {"5"}, {}, kOff},
    KeyCase{"PrecedenceOnMultiplyMinusDivide", "2 * 3 - 4 / 2 =", {"4"}},
    KeyCase{"PrecedenceOffMultiplyMinusDivide", "2 * 3 - 4 / 2 =", {"1"}, {}, kOff},
    KeyCase{"LastOperatorKeyWinsPlusThenTimes", "2 + * 3 =", {"2", "2", "2", "3", "6"}},
    KeyCase{"LastOperatorKeyWinsTimesThenPlus", "2 * + 3 =", {"5"}},
    KeyCase{"LastOperatorKeyWinsTimesTwice", "2 * * 3 =", {"6"}},
    KeyCase{"PutAsideSurvivesAReplacedOperator", "2 + 3 * + 4 =", {"2", "2", "3", "3", "3", "4", "9"}},
    KeyCase{"EqualsRightAfterOperatorEvaluatesNothing", "2 + = 3 =", {"2", "2", "2", "3", "5"}},
    KeyCase{"EqualsAgainRepeatsNothing", "2 + 3 = = =", {"2", "2", "3", "5", "5", "5"}},
    KeyCase{"OperatorAfterEqualsContinuesFromResult", "2 + 3 = * 4 =", {"2", "2", "3", "5", "5", "4", "20"}},
    KeyCase{"MinusAfterEqualsContinuesFromResult", "2 + 3 = - 1 =", {"4"}},
    KeyCase{"NumberAfterEqualsStartsNewCalculation", "2 + 3 = 7 =", {"2", "2", "3", "5", "7", "7"}},
    KeyCase{"NumberAfterEqualsThenOperator", "2 + 3 = 7 + 1 =", {"2", "2", "3", "5", "7", "7", "1", "8"}},
    // "=" ends the bookkeeping of a parenthesis closed before it: the next
    // operator continues from the result, and a number after it is a new one.
    KeyCase{"EqualsEndsTheParenthesisBookkeeping", "( = 19.13 = * =", {"0", "", "19.13", "19.13", "19.13", "19.13"},
            {"(", "", "", "", "", ""}},
    KeyCase{"NumberAfterOperatorAfterEqualsAfterParenthesisIsNew", "( = 7020 = 2 / 9", {"0", "", "7020", "7020", "2", "2", "9"}},
    KeyCase{"EqualsLeavesPutAsideOperatorWaiting", "2 + 3 * = 4 =", {"2", "2", "3", "3", "3", "4", "14"}},
    // A + or - put aside survives Clear and is resumed with the new operands.
    KeyCase{"PutAsideResumedAfterClear", "2 + 3 * C 4 * 5 =", {"2", "2", "3", "3", "0", "4", "6", "5", "30"}},
    KeyCase{"PrecedenceOffClearForgetsEverything", "2 + 3 * C 4 * 5 =", {"20"}, {}, kOff},
    KeyCase{"DivisionByZeroIsInfinite", "5 / 0 =", {"1.#INF"}},
    KeyCase{"ZeroByZeroIsNotANumber", "0 / 0 =", {"-1.#IND"}},
    KeyCase{"NegativeDivisionByZero", "5 +/- / 0 =", {"-1.#INF"}},
    KeyCase{"InfinityCarriesOn", "5 / 0 = + 1 =", {"5", "5", "0", "1.#INF", "1.#INF", "1", "1.#INF"}},
    KeyCase{"PowerCompletedByEqualsShowsSubresult", "2 + 3 y^x 2 =", {"2", "2", "3", "3", "2", "11"},
            {"Ready", "", "", "", "", "Subresult = 9"}},
    KeyCase{"PowerCompletedByOperator", "2 + 3 y^x 2 + 1 =", {"2", "2", "3", "3", "2", "11", "1", "12"},
            {"Ready", "", "", "", "", "Subresult = 9", "Subresult = 9", ""}},
    KeyCase{"FunctionValueCompletedThenOperator", "2 + 30 sin + 1 =", {"2", "2", "30", "0.5", "2.5", "1", "3.5"}},
    KeyCase{"FunctionValueShownByEquals", "2 + 30 sin =", {"2", "2", "30", "0.5", "2.5"}},
    KeyCase{"PrecisionTwoRoundsTheShownResult", "2 / 3 =", {"0.67"}, {}, kOn, 2},
    KeyCase{"PrecisionSixRoundsTheShownResult", "2 / 3 =", {"0.666667"}, {}, kOn, 6},
    KeyCase{"PrecisionTwoKeepsTheFullOperand", "2 / 3 = * 3 =", {"2"}, {}, kOn, 2}
), KeyCaseName{});
// clang-format on

TEST(Precedence, SwitchedOffMidwayStillResumesTheAdditionPutAside)
{
    Calculator calc;
    calc.Press("2 + 3 *");
    // The 2 + was already put aside when * was keyed, so turning precedence off now must not lose
    // it: 4 = gives 3 * 4 = 12, then 2 + 12 = 14. With precedence off from the start the same keys
    // give 20.
    calc.engine.m_bPrecedence = 0;
    calc.Press("4 =");
    EXPECT_EQ("14", calc.Display());
}

// The reverse change: an addition already evaluated stays evaluated, and only a later * puts one
// aside.
TEST(Precedence, SwitchedOnMidwayAppliesToTheNextMultiply)
{
    Calculator calc;
    calc.engine.m_bPrecedence = 0;
    calc.Press("2 + 3 *");
    // With precedence off, * carries out 2 + 3 at once, so nothing is put aside and 5 is the left
    // operand of the multiply.
    EXPECT_EQ("5", calc.Display());
    calc.engine.m_bPrecedence = 1;
    // 5 * 4 is 20 and minus 1 is 19. The * after the 2 now puts 19 + aside, so = works out 2 * 3 =
    // 6 and then 19 + 6 = 25. Evaluated in the order keyed it would be 63.
    calc.Press("4 - 1 + 2 * 3 =");
    EXPECT_EQ("25", calc.Display());
}

TEST(Equals, EndsTheCalculationWithMarkerAboveTheOperator)
{
    Calculator calc;
    calc.Press("12 + 3 =");
    const CCalculatorEngine& e = calc.engine;
    // Slot 0 takes the code that equals leaves, 5, and the + that was carried out, code 3, sits in
    // slot 1.
    EXPECT_EQ(5, e.m_nOperator[0][0]);
    EXPECT_EQ(3, e.m_nOperator[0][1]);
    EXPECT_EQ(15.0, e.m_dOperand[0][0]);
    // The result lives in the operand and not in the entry. An operator can therefore continue
    // from 15, while a digit starts a new number instead of extending the result.
    EXPECT_EQ("", e.m_strEntry);
    EXPECT_EQ(0, e.m_bFunctionPending);
}

// Rounding applies to what is shown and must not reach the operand. Otherwise 2 / 3 = * 3 = at
// precision 2 would continue from 0.67 and show 2.01 instead of the 2 that the table expects.
TEST(Equals, PrecisionTwoShowsRoundedTextWhileOperandKeepsFullValue)
{
    Calculator calc;
    calc.engine.m_nPrecision = 2;
    calc.Press("2 / 3 =");
    EXPECT_DOUBLE_EQ(2.0 / 3.0, calc.engine.m_dOperand[0][0]);
    // EXPECT_EQ compares doubles exactly, so m_dResult has to be the very double that the literal
    // 0.67 gives; a value merely close to it fails.
    EXPECT_EQ(0.67, calc.engine.m_dResult);
}
} // namespace
