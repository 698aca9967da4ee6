#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
const std::string kPending = "Result pending, hit = key";

class Parentheses : public testing::TestWithParam<KeyCase>
{
};

TEST_P(Parentheses, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, Parentheses, testing::Values(
    KeyCase{"ParenthesisThenMultiply", "( 2 + 3 ) * 4 =", {"0", "2", "2", "3", "5", "5", "4", "20"},
            {"(", "(", "", "", "", "", "", ""}},
    KeyCase{"OperatorWaitsForParenthesis", "2 * ( 3 + 4 ) =", {"2", "2", "2", "3", "3", "4", "7", "14"},
            {"Ready", "", "(", "(", "", "", kPending, ""}},
    KeyCase{"PlusAfterParenthesisFinishesWaitingOperator", "2 * ( 3 + 4 ) + 1 =", {"2", "2", "2", "3", "3", "4", "7", "14", "1", "15"}},
    KeyCase{"OperatorsChainInsideFreshParenthesis", "( 1 + 2 + 3 ) =", {"0", "1", "1", "2", "3", "3", "6", "6"}},
    // Inside a parenthesis opened after an operator the keys only collect
    // operands; ")" evaluates the last two.
    KeyCase{"OperatorsOnlyCollectInsideDeferredParenthesis", "2 * ( 1 + 2 + 3 ) =", {"2", "2", "2", "1", "1", "2", "2", "3", "5", "10"}},
    KeyCase{"MultiplyOnlyCollectsInsideDeferredParenthesis", "2 * ( 3 * 4 ) =", {"24"}},
    KeyCase{"RepeatedPlusInsideDeferredParenthesis", "2 * ( 3 + + 4 ) =", {"14"}},
    // The multiply typed after the inner parenthesis is held; the 3 + it
    // collected before is not carried out.
    KeyCase{"MultiplyAfterInnerParenthesisInsideDeferredLevel", "2 * ( 3 + ( 4 + 5 ) * 2 ) =",
            {"2", "2", "2", "3", "3", "3", "4", "4", "5", "9", "9", "2", "18", "36"},
            {"Ready", "", "(", "(", "", "((", "((", "", "", "()", "", "", kPending, ""}},
    KeyCase{"TwoParenthesesMultiplied", "( 2 + 3 ) * ( 4 + 5 ) =", {"45"}},
    KeyCase{"SecondParenthesisFindsOperatorBelowTheClosedLevel", "( 5 ) * ( 2 + 1 ) =", {"0", "5", "5", "5", "5", "2", "2", "1", "3", "15"}},
    KeyCase{"NestedParenthesesMarks", "2 * ( 3 + ( 4 + 5 ) ) =", {"2", "2", "2", "3", "3", "3", "4", "4", "5", "9", "12", "24"},
            {"Ready", "", "(", "(", "", "((", "((", "", "", "()", kPending, ""}},
    KeyCase{"NestedParenthesisTimesNumber", "( ( 2 + 3 ) * 4 ) =", {"0", "0", "2", "2", "3", "5", "5", "4", "20", "20"}},
    KeyCase{"NumberTimesNestedProduct", "2 * ( ( 1 + 2 ) * 3 ) =", {"18"}},
    KeyCase{"NestedProductInsideParenthesis", "( 2 * ( 3 + 4 ) ) =", {"0", "2", "2", "2", "3", "3", "4", "7", "14", "14"}},
    KeyCase{"PlusAfterInnerParenthesis", "( ( 1 + 2 ) + 3 ) =", {"6"}},
    KeyCase{"MultiplyAfterInnerParenthesis", "( ( 1 + 2 ) * 3 ) =", {"9"}},
    KeyCase{"SingleNumberInParenthesis", "2 + ( 3 ) =", {"5"}},
    KeyCase{"SubtractParenthesis", "10 - ( 2 + 3 ) =", {"5"}},
    KeyCase{"EqualsClosesTheParenthesis", "( 2 + 3 =", {"0", "2", "2", "3", "5"}, {"(", "(", "", "", ""}},
    KeyCase{"EqualsClosesOneLevelPerPress", "( ( 1 + 2 = = =", {"0", "0", "1", "1", "2", "3", "3", "3"},
            {"(", "((", "((", "", "", "()", "", ""}},
    KeyCase{"ThirdLevelIsRefused", "( ( ( 1 + 2 ) ) ) =", {"0", "0", "0", "1", "1", "2", "3", "3", "3", "3"},
            {"(", "((", "((", "((", "", "", "()", "", "", ""}},
    KeyCase{"ParenthesisAfterNumberStartsNewCalculation", "7 ( 2 + 3 ) =", {"7", "0", "2", "2", "3", "5", "5"}},
    KeyCase{"ParenthesisAfterParenthesisStartsNewCalculation", "( 2 + 3 ) ( 4 + 5 ) =", {"9"}},
    KeyCase{"CloseWithNothingOpenIsIgnored", ") 5 =", {"0", "5", "5"}, {"Ready", "Ready", ""}},
    // After ")" and "*", "+" queues itself without committing the number,
    // which further digits extend.
    KeyCase{"PlusAfterMultiplyAfterParenthesisKeepsTheEntry", "( 2 + 3 ) * 4 + 1 =", {"0", "2", "2", "3", "5", "5", "4", "4", "41", "46"}},
    KeyCase{"PlusRightAfterParenthesis", "( 2 + 3 ) + 1 =", {"0", "2", "2", "3", "5", "5", "1", "6"}},
    KeyCase{"PutAsideAdditionResumedInsideParenthesis", "2 + 3 * ( 4 + 5 ) =", {"2", "2", "3", "3", "3", "4", "4", "5", "11", "33"}},
    KeyCase{"PrecedenceOffParenthesisAfterMultiply", "2 + 3 * ( 4 + 5 ) =", {"2", "2", "3", "5", "5", "4", "4", "5", "9", "45"}, {}, kOff},
    KeyCase{"PutAsideAdditionResumedInsideInnerParenthesis", "( 2 + 3 * ( 4 + 5 ) ) =", {"0", "2", "2", "3", "3", "3", "4", "4", "5", "11", "33", "33"}},
    // An operator typed after the parenthesis, with one waiting before it.
    KeyCase{"MultiplyAfterParenthesisWithOperatorWaiting", "2 * ( 3 + 4 ) * 5 =", {"2", "2", "2", "3", "3", "4", "7", "7", "5", "70"}},
    // "+" after ") *" with an operator waiting evaluates everything and
    // leaves -1 in the row: it does not queue itself, so "=" carries out the
    // multiply again, while a second "+" queues its code twice.
    KeyCase{"PlusAfterMultiplyAfterDeferredParenthesisIsNotQueued", "2 * ( 3 + 4 ) * 5 + 1 =", {"2", "2", "2", "3", "3", "4", "7", "7", "5", "70", "1", "70"}},
    KeyCase{"SecondPlusAfterEvaluatedRowQueuesItself", "2 * ( 3 + 4 ) * 5 + 1 + 1 =",
            {"2", "2", "2", "3", "3", "4", "7", "7", "5", "70", "1", "71", "1", "72"}},
    // A second "*" switches the state back, so "+" takes the other path.
    KeyCase{"SecondMultiplyAfterParenthesisAlternatesTheState", "2 * ( 3 + 4 ) * * 5 + 1 =", {"15"}},
    KeyCase{"TwoMultipliesAfterParenthesis", "( 2 + 3 ) * * 4 =", {"20"}},
    // A function inside a deferred parenthesis leaves its value in slot 1 of
    // the level, which a zero parenthesis value gives way to.
    KeyCase{"FunctionAloneInDeferredParenthesis", "2 * ( 30 sin ) =", {"2", "2", "2", "30", "0.5", "0.5", "1"}},
    KeyCase{"FunctionAloneInDeferredParenthesisThenPlus", "2 * ( 30 sin ) + 1 =", {"2", "2", "2", "30", "0.5", "0.5", "1", "1", "2"}},
    // A function after such a parenthesis acts on the function's value in it.
    KeyCase{"FunctionOfDeferredParenthesisEndingInFunction", "2 * ( 3 x^2 ) x^2 =", {"2", "2", "2", "3", "9", "9", "81", "162"},
            {"Ready", "", "(", "(", "", kPending, "", ""}},
    KeyCase{"FunctionAloneInInnerDeferredParenthesis", "( 2 * ( 30 sin ) ) =", {"0", "2", "2", "2", "30", "0.5", "0.5", "1", "1"}},
    KeyCase{"ZeroParenthesisValueGivesWayToTheOperandBelowIt", "2 * ( 3 - 3 ) =", {"2", "2", "2", "3", "3", "3", "0", "6"}},
    KeyCase{"CloseCompletesPendingFunction", "( 2 + 30 sin ) =", {"0", "2", "2", "30", "0.5", "2.5", "2.5"}},
    KeyCase{"CloseCompletesPendingFunctionWithOperatorWaiting", "2 * ( 1 + 30 sin ) =", {"2", "2", "2", "1", "1", "30", "0.5", "1.5", "3"},
            {"Ready", "", "(", "(", "", "", "", kPending, ""}},
    KeyCase{"CloseInnerLevelCompletesPendingFunction", "( 1 + ( 2 + 30 sin ) ) =", {"0", "1", "1", "1", "2", "2", "30", "0.5", "2.5", "3.5", "3.5"},
            {"(", "(", "", "((", "((", "", "", "", "()", "", ""}},
    // Each ")" back to level 0 counts the waiting operators down by one: the
    // third inner parenthesis leaves one, so the next level's number is
    // committed and divides the 0 (it would divide 0 by 0 otherwise).
    KeyCase{"CloseCountsTheWaitingOperatorsDown", "( 0 * ( 0 ) * ( 0 ) * ( 0 ) ) / ( 5 ) =",
            {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "5", "0", "0"},
            {"(", "(", "", "((", "((", "()", "", "((", "((", "()", "", "((", "((", "()", kPending, "", "(", "(", kPending, ""}},
    KeyCase{"CloseCompletesPowerInsideParenthesis", "2 * ( 3 y^x 2 ) =", {"2", "2", "2", "3", "3", "2", "9", "18"},
            {"Ready", "", "(", "(", "", "", kPending, ""}}
), KeyCaseName{});
// clang-format on

TEST(ParenthesesState, LevelNeverLeavesItsRange)
{
    Calculator calc;
    calc.Press("( ( ( ( 1");
    EXPECT_EQ(2, calc.engine.m_nLevel);
    calc.Press(") ) ) ) =");
    EXPECT_EQ(0, calc.engine.m_nLevel);
}

TEST(ParenthesesState, CloseReturningToLevelZeroArmsThePrecedenceState)
{
    Calculator calc;
    calc.Press("2 * ( 3 + 4 )");
    const CCalculatorEngine& e = calc.engine;
    EXPECT_EQ(0, e.m_nLevel);
    EXPECT_EQ(1, e.m_nPrecedenceState);
    EXPECT_EQ(1, e.m_nDeferredCount);
    EXPECT_EQ(7.0, e.m_dOperand[1][0]);
    calc.Press("*");
    EXPECT_EQ(2, e.m_nPrecedenceState);
    EXPECT_EQ(1, e.m_bPrecedenceHold);
    calc.Press("*");
    EXPECT_EQ(1, e.m_nPrecedenceState);
}

TEST(ParenthesesState, OpenParenthesisAtTopLevelLeavesPaneAndOperatorFlag)
{
    Calculator calc;
    calc.Press("( 1 + ( 2 + (");
    EXPECT_EQ(2, calc.engine.m_nLevel);
    EXPECT_EQ("", calc.Status());
    EXPECT_EQ(1, g_bOperatorLast);
}

TEST(ParenthesesState, MultiplyAfterParenthesisLeavesTheEntryAlone)
{
    Calculator calc;
    calc.Press("( 2 + 3 ) 4 *");
    EXPECT_EQ("4", calc.engine.m_strEntry);
    EXPECT_EQ(102, calc.engine.m_nOperator[1][0]);
    EXPECT_EQ(102, calc.engine.m_nOperator[1][1]);
}
} // namespace
