/*
 * Checks storing to and recalling from memory. The rows show that MS takes the number as
 * displayed, rounding included, and that MR puts it back as if its digits had been typed. The
 * state tests confirm both points in the engine's fields, where the display cannot tell a rounded
 * value from a full one.
 */
#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
class MemoryKeys : public testing::TestWithParam<KeyCase>
{
};

TEST_P(MemoryKeys, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, MemoryKeys, testing::Values(
    KeyCase{"MemorySurvivesClear", "2 + 3 = MS C MR + 1 =", {"2", "2", "3", "5", "5", "0", "5", "5", "1", "6"}},
    KeyCase{"StoreTakesTheShownText", "1 / 3 = MS C MR * 3 =", {"1", "1", "3", "0.3333333333333", "0.3333333333333", "0", "0.3333333333333", "0.3333333333333", "3", "0.9999999999999"}},
    KeyCase{"StoreTakesTheRoundedTextAtPrecisionTwo", "2 / 3 = MS C MR * 3 =", {"2", "2", "3", "0.67", "0.67", "0", "0.67", "0.67", "3", "2.01"}, {}, kOn, 2},
    KeyCase{"RecallIsTypedDigitsThatExtend", "12 MS C MR 5 =", {"12", "12", "0", "12", "125", "125"}},
    KeyCase{"StoreLeavesTheEntryOpen", "7 MS 2", {"7", "7", "72"}},
    KeyCase{"RecallIsTheRightOperand", "7 MS 2 + MR =", {"7", "7", "72", "72", "7", "79"}},
    KeyCase{"RecallOfEmptyMemoryBlanksTheDisplay", "MR", {""}},
    KeyCase{"RecallOfEmptyMemoryLeavesNothingToCommit", "2 + MR =", {"2", "2", "", ""}},
    KeyCase{"InfinityStoresAsOne", "5 / 0 = MS MR", {"5", "5", "0", "1.#INF", "1.#INF", "1"}},
    KeyCase{"StoreAfterClearStoresZero", "5 MS C MS MR", {"5", "5", "0", "0", ""}},
    KeyCase{"StoreTakesTheTextNotTheScientificView", "2 + 3 = e.000 MS MR", {"2", "2", "3", "5", "5.000000e+000", "5.000000e+000", "5"}},
    KeyCase{"RecallFormatsAtTheCurrentPrecision", "2 / 3 = MS MR", {"0.666667"}, {}, kOn, 6},
    KeyCase{"RecallOfLargeValueInExponentForm", "1 e.000 20 = MS MR", {"1", "1", "              1  020", "1.000000e+020", "1.000000e+020", "1e+020"}},
    KeyCase{"MemoryKeysLeaveTheStatusPane", "( 5 MS MR", {"0", "5", "5", "5"}, {"(", "(", "(", "("}}
), KeyCaseName{});
// clang-format on

TEST(MemoryKeysState, StoreHoldsTheValueAsShown)
{
    Calculator calc;
    calc.engine.m_nPrecision = 2;
    // At precision 2 the quotient 0.666... is shown as 0.67, and that rounded number must reach
    // the memory; the exact comparison below rejects the unrounded one.
    calc.Press("2 / 3 = MS");
    EXPECT_EQ(0.67, calc.engine.m_dMemory);
}

TEST(MemoryKeysState, RecallReplacesTheEntryAndTouchesNoRow)
{
    Calculator calc;
    // C drops the typed 4 but not the memory. The 9 is then an open entry behind a waiting "+",
    // which gives MR something to replace.
    calc.Press("4 MS C 2 + 9");
    // A copy, since the engine itself changes with the next key.
    const CCalculatorEngine before = calc.engine;
    calc.Press("MR");
    EXPECT_EQ("4", calc.engine.m_strEntry);
    EXPECT_EQ("4", calc.view.m_strDisplay);
    // The recalled 4 must stay an entry: the waiting addition in row 0 is neither completed nor
    // altered.
    for (int s = 0; s < CCalculatorEngine::nSlots; ++s)
    {
        EXPECT_EQ(before.m_nOperator[0][s], calc.engine.m_nOperator[0][s]);
        EXPECT_EQ(before.m_dOperand[0][s], calc.engine.m_dOperand[0][s]);
    }
}
} // namespace
