/*
 * Checks the keys that work on one value, along with percent, pi and the power key, by pressing
 * token sequences on a fresh calculator. The table rows go through ExpectKeyCase, which sees just
 * the display and the status pane. The FunctionKeysState tests press a sequence themselves and
 * then read fields of the engine and the view, because one shown text can hide different operands,
 * entries and flags. They separate two paths: a function after an ordinary operator completes that
 * operator at once, while a function applied to an exponent changes the exponent and leaves the
 * power waiting.
 */
#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
// The fixture is empty: each row gets its own calculator inside ExpectKeyCase, so a mode switched
// by one row, such as INV in "2 INV log 3 log", ends with that row.
class FunctionKeys : public testing::TestWithParam<KeyCase>
{
};

// Percent rows follow the path of the other functions: in "200 + 10 %" the 10 becomes 0.1 and the
// waiting addition gives 200.1, not 220.
TEST_P(FunctionKeys, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, FunctionKeys, testing::Values(
    KeyCase{"SineOfThirtyDegrees", "30 sin", {"30", "0.5"}},
    KeyCase{"CosineOfSixtyDegrees", "60 cos", {"0.5"}},
    KeyCase{"TangentOfFortyFiveDegrees", "45 tan", {"1"}},
    KeyCase{"ArcSineInDegrees", "1 INV sin", {"1", "1", "90"}},
    KeyCase{"ArcCosineInDegrees", "0.5 INV cos", {"60"}},
    KeyCase{"ArcTangentInDegrees", "1 INV tan", {"45"}},
    KeyCase{"SineOfFiveDegrees", "5 sin", {"0.0871557427477"}},
    KeyCase{"SineOfRightAngle", "90 sin", {"1"}},
    KeyCase{"SineOfNinetyRadians", "deg/rad 90 sin", {"0", "90", "0.8939966636006"}},
    KeyCase{"ArcSineInRadians", "deg/rad 1 INV sin", {"1.5707963267949"}},
    KeyCase{"AngleModeTogglesBack", "deg/rad deg/rad 90 sin", {"1"}},
    KeyCase{"InverseModeStaysOn", "2 INV log 3 log", {"2", "2", "100", "3", "1000"}},
    KeyCase{"ExponentialFunction", "1 INV ln", {"2.718281828459"}},
    KeyCase{"NaturalLogarithm", "1 ln", {"0"}},
    KeyCase{"CommonLogarithm", "1000 log", {"3"}},
    KeyCase{"SquareRoot", "9 sqrt", {"3"}},
    KeyCase{"Square", "3 x^2", {"9"}},
    KeyCase{"SquareKeyInInverseModeIsSquareRoot", "9 INV x^2", {"3"}},
    KeyCase{"ReciprocalOfZeroIsZero", "0 1/x", {"0"}},
    KeyCase{"Reciprocal", "4 1/x", {"0.25"}},
    KeyCase{"PercentShowsCompletedValueAtOnce", "200 + 10 %", {"200", "200", "10", "200.1"}},
    KeyCase{"PercentAlone", "50 %", {"0.5"}},
    KeyCase{"PercentThenEqualsAddsNothing", "200 + 10 % =", {"200.1"}},
    // Percent leaves the function-pending mark like any function key, so
    // ")" takes its value as the parenthesis' value.
    KeyCase{"PercentClosingParenthesisThenPlus", "( 50 % ) + 1 =", {"0", "50", "0.5", "0.5", "0.5", "1", "1.5"}},
    KeyCase{"PercentClosingParenthesisThenMultiply", "( 50 % ) * 4 =", {"0", "50", "0.5", "0.5", "0.5", "4", "2"}},
    KeyCase{"PercentCompletingParenthesisThenMultiply", "( 1 + 50 % ) * 4 =", {"0", "1", "1", "50", "1.5", "1.5", "1.5", "4", "6"}},
    KeyCase{"PercentOfTheExponentKeepsThePowerWaiting", "2 y^x 50 % =", {"2", "2", "50", "0.5", "1.4142135623731"}},
    KeyCase{"FunctionCompletesPendingOperator", "2 + 30 sin =", {"2", "2", "30", "0.5", "2.5"}},
    KeyCase{"FunctionOfResultWhenNothingTyped", "2 + 3 = sin", {"2", "2", "3", "5", "0.0871557427477"}},
    KeyCase{"TypedZeroTakesThePreviousValue", "30 sin 0 cos", {"30", "0.5", "0", "0.9999619230642"}},
    KeyCase{"FunctionOfFunction", "4 sin cos", {"4", "0.0697564737441", "0.9999992588711"}},
    KeyCase{"FunctionOfCompletedValue", "2 + 4 sin cos", {"2", "2", "4", "0.0697564737441", "0.999347596908"}},
    KeyCase{"AfterParenthesisFunctionAppliesToItsValue", "2 + ( 3 + 4 ) sin =", {"2", "2", "2", "3", "3", "4", "7", "0.1218693434051", "2.1218693434051"}},
    KeyCase{"AfterParenthesisFunctionIgnoresTypedNumber", "2 + ( 3 + 4 ) 5 sin =", {"2.1218693434051"}},
    KeyCase{"FunctionInsideParenthesisCompletesItsLevel", "( 2 + 30 sin =", {"0", "2", "2", "30", "0.5", "2.5"}},
    KeyCase{"NothingHappensOnEmptyDisplay", "C sin 30 sin", {"0", "0", "30", "0.5"}},
    KeyCase{"NothingButTheStatusAtStartUp", "sin", {"0"}, {""}},
    // Keys whose function of 0 would show something else than 0.
    KeyCase{"CosineDoesNothingAtStartUp", "cos", {"0"}},
    KeyCase{"LogDoesNothingAfterRecallingAnEmptyMemory", "5 MR log", {"5", "", ""}},
    KeyCase{"FunctionBlanksStatusPane", "( 30 sin", {"0", "30", "0.5"}, {"(", "(", ""}},
    KeyCase{"LogOfNegativeResultIsError", "2 - 5 = log", {"2", "2", "5", "-3", "Error"}},
    KeyCase{"LogOfZeroAtStartUpIsError", "0 ln", {"0", "Error"}},
    KeyCase{"ErrorLeavesTheArgumentForTheCompletion", "2 + 5 +/- log =", {"2", "2", "5", "-5", "Error", "-3"}},
    KeyCase{"SquareRootOfNegativeIsNotANumber", "4 +/- sqrt", {"-1.#IND"}},
    KeyCase{"ArcSineOutOfRangeIsNotANumber", "2 INV sin", {"-1.#IND"}},
    KeyCase{"TenToTheFourHundredIsInfinite", "400 INV log", {"1.#INF"}},
    KeyCase{"FunctionAppliesToTheExponent", "2 y^x 9 sqrt =", {"2", "2", "9", "3", "8"}, {"Ready", "", "", "", "Subresult = 8"}},
    KeyCase{"LogOfTheExponent", "2 y^x 10 log =", {"2", "2", "10", "1", "2"}},
    KeyCase{"ErrorAsExponentCountsAsZero", "2 y^x 0 log =", {"2", "2", "0", "Error", "1"}},
    KeyCase{"FunctionAppliesToScientificExponent", "1.5 e.000 100 log =", {"1.500000e+002"}},
    KeyCase{"Power", "8 y^x 3 =", {"8", "8", "3", "512"}},
    KeyCase{"RootWhenInverseBeforePower", "8 INV y^x 3 =", {"2"}},
    KeyCase{"RootWhenInverseAtCompletion", "8 y^x INV 3 =", {"2"}},
    KeyCase{"PowerOfDisplayedResult", "2 + 3 = y^x 2 =", {"2", "2", "3", "5", "5", "2", "25"}},
    KeyCase{"SecondPowerKeyCompletesButStartsNoPower", "2 y^x 3 y^x", {"2", "2", "3", "8"}, {"Ready", "", "", "Subresult = 8"}},
    KeyCase{"PowerCompletesPendingOperatorFirst", "2 + 3 y^x 2 =", {"11"}},
    KeyCase{"PowerFinishesThePutAsideAddition", "2 + 3 * 4 y^x 2 =", {"2", "2", "3", "3", "4", "4", "2", "50"}},
    KeyCase{"PiAtMaxPrecision", "pi", {"3.1415926535898"}},
    KeyCase{"PiAtPrecisionTwo", "pi * 2 =", {"3.14", "3.14", "2", "6.28"}, {}, kOn, 2},
    KeyCase{"PiAtPrecisionFour", "pi", {"3.1416"}, {}, kOn, 4},
    KeyCase{"PiAtPrecisionSixIsUntrimmed", "pi", {"3.141593"}, {}, kOn, 6},
    KeyCase{"PiTimesTwo", "pi * 2 =", {"6.2831853071796"}},
    KeyCase{"PiReplacesTheTypedNumber", "12 pi + 1 =", {"12", "3.1415926535898", "3.1415926535898", "1", "4.1415926535898"}},
    KeyCase{"PiCompletesWaitingPowerWithEmptyExponent", "2 y^x pi =", {"2", "2", "3.1415926535898", "3.1415926535898"},
            {"Ready", "", "Subresult = 1", ""}},
    KeyCase{"PrecisionTwoFunctionResult", "2 sqrt", {"1.41"}, {}, kOn, 2},
    KeyCase{"PrecisionTwoExponentBranchRoundsTheExponent", "2 y^x 2 sqrt =", {"2", "2", "2", "1.41", "2.66"}, {}, kOn, 2}
), KeyCaseName{});
// clang-format on

TEST(FunctionKeysState, OrdinaryBranchLeavesFunctionValueOnShowAndCompletedValueAsText)
{
    Calculator calc;
    calc.Press("2 + 30 sin");
    const CCalculatorEngine& e = calc.engine;
    // The window shows the function's own value, sin 30 = 0.5, although the addition has already
    // been carried out.
    EXPECT_EQ("0.5", calc.Display());
    // The view's text differs from the window here: it holds the completed 2 + 0.5. A second
    // function works on this value, which is why "2 + 4 sin cos" in the table ends with the cosine
    // of 2.0697564737441 and not of 0.0697564737441.
    EXPECT_EQ("2.5", calc.view.m_strDisplay);
    // The comparison allows a few units in the last place, since a sine worked out in binary
    // floating point need not be exactly 0.5.
    EXPECT_DOUBLE_EQ(2.5, e.m_dOperand[0][0]);
    // These three checks pin the codes left in the first slots of row 0 once the addition is done,
    // so a change to the engine's operator numbers has to be carried over here.
    EXPECT_EQ(5, e.m_nOperator[0][0]);
    EXPECT_EQ(3, e.m_nOperator[0][1]);
    EXPECT_EQ(3, e.m_nOperator[0][2]);
    // The mark outlives the calculation; a ")" pressed next relies on it to take the function's
    // value as the value of the parenthesis.
    EXPECT_EQ(1, e.m_bFunctionPending);
    // The typed 30 has been used up. On the exponent path tested below, the entry holds the
    // function's result instead.
    EXPECT_EQ("", e.m_strEntry);
}

TEST(FunctionKeysState, ExponentBranchReplacesTheEntryAndTouchesNoRow)
{
    Calculator calc;
    calc.Press("2 y^x 9");
    // This has to be a copy: calc.engine refers to the live engine, so a reference would compare
    // the state after sqrt with itself.
    const CCalculatorEngine before = calc.engine;
    calc.Press("sqrt");
    const CCalculatorEngine& e = calc.engine;
    // The root of 9 takes the place of the typed digits, so a following "=" raises 2 to the 3 and
    // gives 8, as the row FunctionAppliesToTheExponent expects.
    EXPECT_EQ("3", e.m_strEntry);
    EXPECT_EQ(1, e.m_bFunctionPending);
    EXPECT_EQ(11, e.m_nPendingCode);
    // Row 0 must match slot by slot. The operands are compared exactly, so even a recalculation
    // that changed the last bit would fail, and so would a not-a-number, which never equals
    // itself.
    for (int s = 0; s < CCalculatorEngine::nSlots; ++s)
    {
        EXPECT_EQ(before.m_nOperator[0][s], e.m_nOperator[0][s]);
        EXPECT_EQ(before.m_dOperand[0][s], e.m_dOperand[0][s]);
    }
}

TEST(FunctionKeysState, FunctionKeysLeaveModesAndOperatorFlag)
{
    Calculator calc;
    // No number is typed after "+", so a function key that cleared the operator flag would be
    // caught. The modes are switched before sin and cos for the same reason: both must still be in
    // force afterwards.
    calc.Press("2 + INV deg/rad sin cos");
    EXPECT_EQ(1, calc.engine.m_bInverse);
    EXPECT_EQ(0, calc.engine.m_nAngleMode);
    // The flag is a global and not part of the engine. Start-up sets it to 0, so the 1 seen here
    // comes from the "+" of this sequence.
    EXPECT_EQ(1, g_bOperatorLast);
}
} // namespace
