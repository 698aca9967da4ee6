/*
 * Checks the e.000 key, which turns a typed number into a mantissa and lets the following digits
 * build its exponent. The entry stays pending until equals, an operator or a closing parenthesis
 * completes it and hands the value to any operator waiting before it. On a result the key only
 * changes the shown form, and after INV it shows the number in plain form again. Table rows cover
 * the texts, and the state tests read the engine fields and the view's own text, which can differ
 * from the display control.
 */
#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
using namespace Control;

const std::string kMantissa = "            1.5"; // 1.5 right-aligned in 15 characters
// Rows append two blanks and the exponent, padded with zeros to at least three digits, so 3 with
// exponent 1 ends in 3  001.
const std::string kThree = "              3";

class ScientificKey : public testing::TestWithParam<KeyCase>
{
};

// In 2 + 3 * 1.5 e.000 2 = the exponent entry is completed first, to 150, which is the subresult
// in the status pane. The waiting multiply then makes 450, and the addition put aside makes 452.
TEST_P(ScientificKey, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, ScientificKey, testing::Values(
    KeyCase{"ExponentEntryAndCompletion", "1.5 e.000 3 =", {"1.5", "1.5", kMantissa + "  003", "1.500000e+003"},
            {"Ready", "", "", "Subresult = 1.500000e+003"}},
    KeyCase{"ExponentDigitsGrow", "1.5 e.000 1 2", {"1.5", "1.5", kMantissa + "  001", kMantissa + "  012"}},
    KeyCase{"PendingAdditionCompletedWithScientificValue", "2 + 1.5 e.000 3 =", {"2", "2", "1.5", "1.5", kMantissa + "  003", "1502"},
            {"Ready", "", "", "", "", "Subresult = 1.500000e+003"}},
    KeyCase{"CompletedByOperator", "1.5 e.000 3 + 1 =", {"1.5", "1.5", kMantissa + "  003", "1.500000e+003", "1", "1501"}},
    KeyCase{"CompletedByMultiply", "1.5 e.000 3 * 2 =", {"3000"}},
    KeyCase{"ScientificViewOfResult", "2 + 3 = e.000", {"2", "2", "3", "5", "5.000000e+000"}},
    KeyCase{"ScientificViewIsReplacedByTheNextShow", "2 + 3 = e.000 * 4 - 1 =", {"2", "2", "3", "5", "5.000000e+000", "5.000000e+000", "4", "20", "1", "19"}},
    KeyCase{"SecondPressBeforeExponentOnlyViews", "1.5 e.000 e.000", {"1.5", "1.5", "1.500000e+000"}},
    KeyCase{"EmptyExponentCountsAsZero", "1.5 e.000 =", {"1.5", "1.5", "1.500000e+000"}},
    KeyCase{"NegativeExponent", "2.5 e.000 4 +/- =", {"2.500000e-004"}},
    KeyCase{"FloatingPointFormatOfScientificResult", "1.5 e.000 3 = INV e.000", {"1.5", "1.5", kMantissa + "  003", "1.500000e+003", "1.500000e+003", "1500"}},
    KeyCase{"FloatingPointFormatWhileTyping", "1.5 INV e.000 2", {"1.5", "1.5", "1.5", "1.52"}},
    // The key completes the 3 * it finds and leaves the 2 + put aside before
    // it, which the same evaluation then finishes.
    KeyCase{"FinishesThePutAsideAddition", "2 + 3 * 1.5 e.000 2 =", {"2", "2", "3", "3", "1.5", "1.5", kMantissa + "  002", "452"},
            {"Ready", "", "", "", "", "", "", "Subresult = 1.500000e+002"}},
    KeyCase{"PutAsideAdditionFinishedByEquals", "1 + 2 * 3 e.000 1 =", {"1", "1", "2", "2", "3", "3", kThree + "  001", "61"},
            {"Ready", "", "", "", "", "", "", "Subresult = 3.000000e+001"}},
    KeyCase{"PutAsideAdditionFinishedOnce", "1 + 2 * 3 e.000 1 + 0 =", {"1", "1", "2", "2", "3", "3", kThree + "  001", "61", "0", "61"}},
    KeyCase{"PutAsideAdditionFinishedInsideParenthesis", "( 1 + 2 * 3 e.000 1 ) =", {"61"}},
    // Only one product binds tighter than the addition, as with 2 + 3 * 4 * 5.
    KeyCase{"SecondMultiplyAfterExponentActsOnTheSum", "1 + 2 * 3 e.000 1 * 4 =", {"1", "1", "2", "2", "3", "3", kThree + "  001", "61", "4", "244"}},
    KeyCase{"NumberInExponentFormIsNotAMantissa", "1 e.000 20 = MS MR e.000", {"1e+020"}},
    KeyCase{"DigitAfterNumberInExponentFormExtendsIt", "1 e.000 20 = MS MR e.000 5", {"1e+0205"}},
    KeyCase{"CompletesAWaitingPower", "2 y^x 3 e.000", {"2", "2", "3", "8"}, {"Ready", "", "", "Subresult = 8"}},
    KeyCase{"AtStartUpTheDigitsBecomeAnExponentOfZero", "e.000 5", {"0", "              0  005"}},
    KeyCase{"MantissaShownWithTwoSignificantDigitsAtPrecisionTwo", "1.2345 e.000 3 =", {"1.2345", "1.2345", "            1.2  003", "1.234500e+003"}, {}, kOn, 2},
    KeyCase{"MantissaShownWithSixSignificantDigitsAtPrecisionSix", "1.2345678 e.000 3", {"1.2345678", "1.2345678", "        1.23457  003"}, {}, kOn, 6},
    KeyCase{"ExponentBeyondDoubleRangeIsInfinite", "1.5 e.000 400 =", {"1.5", "1.5", kMantissa + "  400", "1.#INF"}}
), KeyCaseName{});
// clang-format on

TEST(ScientificKeyState, ViewOfResultChangesOnlyTheDisplayControl)
{
    Calculator calc;
    calc.Press("2 + 3 =");
    // This has to be a copy: a reference would follow the engine through the next key and compare
    // it with itself.
    const CCalculatorEngine before = calc.engine;
    calc.Press("e.000");
    EXPECT_EQ("5.000000e+000", calc.Display());
    // The view's text still holds the plain 5 while the control shows the exponent form, so the
    // two are checked separately.
    EXPECT_EQ("5", calc.view.m_strDisplay);
    EXPECT_EQ(before.m_dOperand[0][0], calc.engine.m_dOperand[0][0]);
    EXPECT_EQ(before.m_nOperator[0][0], calc.engine.m_nOperator[0][0]);
}

// Between the mantissa and its exponent two operations are open at once: the + keeps slot 0 with
// code 3, and the exponent entry goes into slot 1 with code 24.
TEST(ScientificKeyState, StartOfExponentQueuesCodeBelowThePendingOperator)
{
    Calculator calc;
    calc.Press("2 + 1.5 e.000");
    const CCalculatorEngine& e = calc.engine;
    EXPECT_EQ(3, e.m_nOperator[0][0]);
    EXPECT_EQ(24, e.m_nOperator[0][1]);
    EXPECT_EQ(1.5, e.m_dOperand[0][0]);
    // The mantissa has moved into the operand and the entry is emptied, so the digits typed next
    // form the exponent alone.
    EXPECT_EQ("", e.m_strEntry);
    // The pending flag and code mark the exponent entry as unfinished, and m_nFunctionOperator
    // holds the same code as the + that waits for its value.
    EXPECT_EQ(1, e.m_bFunctionPending);
    EXPECT_EQ(24, e.m_nPendingCode);
    EXPECT_EQ(3, e.m_nFunctionOperator);
}

// The 1 + put aside by the * has its own saved fields, which the exponent entry must not
// overwrite. Keying 1 = from here gives 2 * 30 = 60 and then 1 + 60 = 61; without the saved pair
// the 1 would be lost.
TEST(ScientificKeyState, StartOfExponentLeavesThePutAsideAdditionAlone)
{
    Calculator calc;
    calc.Press("1 + 2 * 3 e.000");
    const CCalculatorEngine& e = calc.engine;
    EXPECT_EQ(1, e.m_bResumeSaved);
    EXPECT_EQ(3, e.m_nSavedOperator);
    EXPECT_EQ(1.0, e.m_dSavedOperand);
    // The operator waiting for the exponent entry is the multiply, code 102, and not the addition
    // put aside.
    EXPECT_EQ(102, e.m_nFunctionOperator);
}

TEST(ScientificKeyState, InverseFaceEndsInverseMode)
{
    Calculator calc;
    calc.Press("1.5 e.000 3 = INV e.000");
    // Inverse mode lasts for this one key, so the next key has its normal meaning without a second
    // INV.
    EXPECT_EQ(0, calc.engine.m_bInverse);
    EXPECT_EQ(144, calc.window.KeyFace(nInv));
    EXPECT_EQ(139, calc.window.KeyFace(nSci));
    // The control shows 1500 at this point, but the view's text keeps the exponent form: this key
    // too changes only what the control displays.
    EXPECT_EQ("1.500000e+003", calc.view.m_strDisplay);
}
} // namespace
