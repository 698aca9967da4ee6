/*
 * Checks the engine's starting values and its small state-changing methods, one call at a time.
 * Apart from the construction test, the pattern is to fill an engine with distinct values, copy
 * it, run the method, make the expected changes on the copy by hand and compare the two through
 * Describe. A field changed by mistake therefore shows up as well as one left unchanged. The copy
 * has to be taken after the preparation and before the call. Numbers such as 110.0, 210 and "8.5"
 * are what FillWithDistinctValues leaves in the middle row and the entry.
 */
#include "EngineRecord.h"

#include "engine/CalculatorEngine.h"

#include <gtest/gtest.h>

using EngineRecord::Describe;
using EngineRecord::FillWithDistinctValues;

namespace
{
// The six fields of the pending bookkeeping, which ClearFlags and Reset zero.
void ZeroThePendingBookkeeping(CCalculatorEngine& e)
{
    using E = CCalculatorEngine;
    // The list goes through pointers to int members, so a field of another type cannot join it and
    // would need a line of its own.
    for (int E::*pField : {&E::m_bFunctionPending, &E::m_nPendingCode, &E::m_bParenOpen, &E::m_nDeferredCount,
                           &E::m_bPrecedenceHold, &E::m_nPrecedenceState})
        e.*pField = 0;
}
} // namespace

TEST(EngineConstruction, StartsWithTheDocumentedDefaults)
{
    // Declared without an initialiser, so nothing but the class itself sets the fields checked
    // below.
    const CCalculatorEngine e;
    EXPECT_EQ(e.m_nPrecedenceState, 0);
    EXPECT_EQ(e.m_bPrecedenceHold, 0);
    EXPECT_EQ(e.m_nDeferredCount, 0);
    EXPECT_EQ(e.m_bPrecedence, 1);
    EXPECT_EQ(e.m_bResumeSaved, 0);
    EXPECT_EQ(e.m_dExponent, 0.0);
    EXPECT_EQ(e.m_nPrecision, 14);
    EXPECT_EQ(e.m_nWidth, 15);
    EXPECT_EQ(e.m_dResult, 0.0);
    EXPECT_EQ(e.m_bParenOpen, 0);
    EXPECT_EQ(e.m_nLevel, 0);
    EXPECT_EQ(e.m_bInverse, 0);
    EXPECT_EQ(e.m_nPendingCode, 0);
    EXPECT_EQ(e.m_dSavedOperand, 0.0);
    EXPECT_EQ(e.m_bFunctionPending, 0);
    EXPECT_EQ(e.m_nAngleMode, 1);
    EXPECT_EQ(e.m_nSavedOperator, 0);
    EXPECT_EQ(e.m_nFunctionOperator, 0);
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
        {
            EXPECT_EQ(e.m_nOperator[nLevel][nSlot], 0) << "level " << nLevel << " slot " << nSlot;
            EXPECT_EQ(e.m_dOperand[nLevel][nSlot], 0.0) << "level " << nLevel << " slot " << nSlot;
        }
    }
    EXPECT_EQ(e.m_dMemory, 0.0);
    EXPECT_EQ(e.m_strEntry, "");
}

// The stack primitives work on the row of m_nLevel only; the fixture puts the
// engine on the middle level so that a slip to either neighbour shows.
class StackPrimitives : public testing::Test
{
protected:
    // The level is set before the copy is taken, so that both records agree on it and only the
    // effect of the tested method remains as a difference.
    void SetUp() override
    {
        FillWithDistinctValues(e);
        e.m_nLevel = 1;
        before = e;
    }

    // The record as it was, with the current row of each stack replaced.
    std::string Expected(const double (&operands)[3], const int (&operators)[3], const std::string& strEntry) const
    {
        // Row 1 is the level chosen in SetUp; the two numbers must change together. Rows 0 and 2
        // keep their old values, which is how a write to a neighbour is caught. The arrays hold
        // three values, so nSlots may not grow beyond 3 without them.
        CCalculatorEngine expected = before;
        for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
        {
            expected.m_dOperand[1][nSlot] = operands[nSlot];
            expected.m_nOperator[1][nSlot] = operators[nSlot];
        }
        expected.m_strEntry = strEntry;
        return Describe(expected);
    }

    CCalculatorEngine e;
    CCalculatorEngine before;
};

TEST_F(StackPrimitives, ShiftOperandsPushesTheRowDownAndZeroesSlot0)
{
    // The row 110, 111, 112 becomes 0, 110, 111: the oldest operand, 112, falls out, and the
    // operators do not move along.
    e.ShiftOperands();
    EXPECT_EQ(Describe(e), Expected({0.0, 110.0, 111.0}, {210, 211, 212}, "8.5"));
}

TEST_F(StackPrimitives, ShiftOperatorsPushesTheRowDownAndZeroesSlot0)
{
    e.ShiftOperators();
    EXPECT_EQ(Describe(e), Expected({110.0, 111.0, 112.0}, {0, 210, 211}, "8.5"));
}

TEST_F(StackPrimitives, ThreePushesKeepTheFirstCodeInSlot2AndAFourthDropsIt)
{
    // The row starts as 210, 211, 212 and turns into 3, 210, 211, then 101, 3, 210, then 5, 101,
    // 3. The newest code is in slot 0.
    e.PushOperator(3);
    e.PushOperator(101);
    e.PushOperator(5);
    EXPECT_EQ(Describe(e), Expected({110.0, 111.0, 112.0}, {5, 101, 3}, "8.5"));

    e.PushOperator(-1);
    EXPECT_EQ(Describe(e), Expected({110.0, 111.0, 112.0}, {-1, 5, 101}, "8.5"));
}

TEST_F(StackPrimitives, CommitEntryPushesTheTypedNumberAndEmptiesTheEntry)
{
    // The operands shift first and the value of "8.5" then lands in slot 0, so 110 survives in
    // slot 1. The operators stay as they are.
    e.CommitEntry();
    EXPECT_EQ(Describe(e), Expected({8.5, 110.0, 111.0}, {210, 211, 212}, ""));
}

TEST_F(StackPrimitives, CommitEntryWithAnEmptyEntryStillShiftsAndPushesZero)
{
    // An empty text counts as 0, and the shift is not skipped: 112 is lost here just as with a
    // typed number.
    e.m_strEntry.clear();
    before.m_strEntry.clear();
    e.CommitEntry();
    EXPECT_EQ(Describe(e), Expected({0.0, 110.0, 111.0}, {210, 211, 212}, ""));
}

TEST_F(StackPrimitives, CommitExponentLeavesTheEntrySoALaterCommitPushesItAgain)
{
    e.m_strEntry = "-3";
    // The copy gets the same entry, so the exponent is the one difference left to expect.
    before.m_strEntry = "-3";
    e.CommitExponent();

    CCalculatorEngine expected = before;
    expected.m_dExponent = -3.0;
    EXPECT_EQ(Describe(e), Describe(expected));

    // The entry still holds "-3", so this call pushes it as an operand too, while the exponent
    // keeps its value.
    e.CommitEntry();
    EXPECT_EQ(e.m_dOperand[1][0], -3.0);
    EXPECT_EQ(e.m_dExponent, -3.0);
    EXPECT_EQ(e.m_strEntry, "");
}

TEST(EnginePrimitives, ClearFlagsZeroesThePendingBookkeepingOnly)
{
    CCalculatorEngine e;
    FillWithDistinctValues(e);
    CCalculatorEngine expected = e;
    ZeroThePendingBookkeeping(expected);

    e.ClearFlags();
    EXPECT_EQ(Describe(e), Describe(expected));
}

// Reset clears the calculation on every level, whatever level is current,
// and keeps the memory, the modes, the settings and the deferred operation.
TEST(EnginePrimitives, ResetClearsTheCalculationAndKeepsMemoryModesAndSettings)
{
    for (int nLevel = 0; nLevel < CCalculatorEngine::nLevels; ++nLevel)
    {
        SCOPED_TRACE("current level " + std::to_string(nLevel));
        // A new engine for each level, so that a round cannot profit from what the previous Reset
        // cleared.
        CCalculatorEngine e;
        FillWithDistinctValues(e);
        e.m_nLevel = nLevel;
        const CCalculatorEngine before = e;

        e.Reset();

        CCalculatorEngine expected = before;
        for (int nRow = 0; nRow < CCalculatorEngine::nLevels; ++nRow)
        {
            for (int nSlot = 0; nSlot < CCalculatorEngine::nSlots; ++nSlot)
            {
                expected.m_dOperand[nRow][nSlot] = 0.0;
                expected.m_nOperator[nRow][nSlot] = 0;
            }
        }
        expected.m_strEntry.clear();
        expected.m_dResult = 0.0;
        // The level goes back to 0 from any of the starting levels, and the rows above it are
        // cleared as well.
        expected.m_nLevel = 0;
        ZeroThePendingBookkeeping(expected);
        // Kept as they were: m_dMemory, m_bInverse, m_nAngleMode, m_nPrecision,
        // m_bPrecedence, m_nWidth, m_dExponent, m_dSavedOperand,
        // m_nSavedOperator, m_nFunctionOperator and m_bResumeSaved.
        EXPECT_EQ(Describe(e), Describe(expected));
    }
}
