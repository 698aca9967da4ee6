/*
 * Runs one table of operation codes through two routes to the same expected text: once from
 * operands and operators stored in the engine, and once from arguments passed to a function. Both
 * tests start from an engine filled with distinct values, copy it, make the call and compare
 * descriptions. The stored route may replace the operand, the result and the entry, but only when
 * it yields a value. The argument route must write nothing, apart from emptying the entry for one
 * code. Codes without an operation are rows too, and give empty text.
 */
#include "EngineRecord.h"

#include "engine/CalculatorEngine.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

// Every operation code through both evaluators. A row gives the operands as
// the stack evaluation sees them: x in slot 0, y in slot 1, and m_dExponent.
// The function evaluation takes the same operands as arguments, except that
// power (11) and scientific notation (24) read their base from y and their
// exponent from x there.
namespace
{
constexpr double dInfinity = std::numeric_limits<double>::infinity();
constexpr double dNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int nRadians = 0;
constexpr int nDegrees = 1;

// Rows name their fields, and C++ requires those names in declaration order, so moving a field
// breaks the rows that set it. Fields a row leaves out take the defaults given here.
struct CodeCase
{
    // Serves as the test's name, so it must be unique and made of letters, digits and underscores.
    const char* name;
    int nCode;
    double x;
    const char* text;
    // Operands a one-operand code must not read default to values of their own.
    double y = 7.0;
    // Read by power and scientific notation in the stored route. For other codes the 5 is a decoy
    // that would spoil the text if it were read.
    double dExponent = 5.0;
    // Turns power into a root: with 1, the exponent 3 makes 27 into 3.
    int bInverse = 0;
    // Degrees is the default, so rows that need radians must say so. Of the codes in the table, 16
    // to 18 convert their operand and 21 to 23 their result.
    int nAngleMode = nDegrees;
};

void PrintTo(const CodeCase& c, std::ostream* out)
{
    *out << "code " << c.nCode << ", x = " << EngineRecord::Repr(c.x) << ", y = " << EngineRecord::Repr(c.y)
         << ", m_dExponent = " << EngineRecord::Repr(c.dExponent) << ", m_bInverse = " << c.bInverse
         << ", m_nAngleMode = " << c.nAngleMode;
}

// Operand order shows in codes 4 and 101: they compute y - x and y / x, so y = 2 and x = 3 give
// -1. Code 7 gives 0 for zero and NaN, whereas code 101 lets a division by zero become infinite.
// The sine of 180 degrees is not zero because the angle constant lies slightly below pi. Code 25
// cuts x to an integer first, so 3.9 gives 2^3 = 8 and -3.9 gives 2^-3 = 0.125; NaN must stay NaN
// and not count as 0, which would give 1.
const std::vector<CodeCase> codeCases = {
    {.name = "Code0_Nothing", .nCode = 0, .x = 3.0, .text = ""},
    {.name = "Code3_Add", .nCode = 3, .x = 3.0, .text = "5", .y = 2.0},
    {.name = "Code4_Subtract", .nCode = 4, .x = 3.0, .text = "-1", .y = 2.0},
    {.name = "Code5_Marker", .nCode = 5, .x = 3.0, .text = ""},
    {.name = "Code6_Negate", .nCode = 6, .x = 2.5, .text = "-2.5"},
    {.name = "Code6_NegateZero_MinusZero", .nCode = 6, .x = 0.0, .text = "-0"},
    {.name = "Code7_Reciprocal", .nCode = 7, .x = 4.0, .text = "0.25"},
    {.name = "Code7_ReciprocalOfThree", .nCode = 7, .x = 3.0, .text = "0.3333333333333"},
    {.name = "Code7_ReciprocalOfZero_Zero", .nCode = 7, .x = 0.0, .text = "0"},
    {.name = "Code7_ReciprocalOfMinusZero_Zero", .nCode = 7, .x = -0.0, .text = "0"},
    {.name = "Code7_ReciprocalOfNaN_Zero", .nCode = 7, .x = dNaN, .text = "0"},
    {.name = "Code8_SquareRoot", .nCode = 8, .x = 16.0, .text = "4"},
    {.name = "Code8_SquareRootOfTwo", .nCode = 8, .x = 2.0, .text = "1.4142135623731"},
    {.name = "Code8_SquareRootOfMinusFour_NaN", .nCode = 8, .x = -4.0, .text = "-1.#IND"},
    {.name = "Code9_Square", .nCode = 9, .x = -3.0, .text = "9"},
    {.name = "Code9_SquareReaches1e16", .nCode = 9, .x = 1e8, .text = "1e+016"},
    {.name = "Code10_Cube", .nCode = 10, .x = -2.0, .text = "-8"},
    {.name = "Code11_Power", .nCode = 11, .x = 2.0, .text = "1024", .dExponent = 10.0},
    {.name = "Code11_EightCubed", .nCode = 11, .x = 8.0, .text = "512", .dExponent = 3.0},
    {.name = "Code11_Inverse_CubeRootOfEight", .nCode = 11, .x = 8.0, .text = "2", .dExponent = 3.0, .bInverse = 1},
    {.name = "Code11_Inverse_CubeRootOf27", .nCode = 11, .x = 27.0, .text = "3", .dExponent = 3.0, .bInverse = 1},
    {.name = "Code11_Inverse_ZeroExponent", .nCode = 11, .x = 8.0, .text = "1.#INF", .dExponent = 0.0, .bInverse = 1},
    {.name = "Code12_Percent", .nCode = 12, .x = 50.0, .text = "0.5"},
    {.name = "Code14_Log10", .nCode = 14, .x = 1000.0, .text = "3"},
    {.name = "Code14_Log10OfOne", .nCode = 14, .x = 1.0, .text = "0"},
    {.name = "Code14_Log10OfInfinity", .nCode = 14, .x = dInfinity, .text = "1.#INF"},
    {.name = "Code14_Log10OfZero_Error", .nCode = 14, .x = 0.0, .text = "Error"},
    {.name = "Code14_Log10OfMinusZero_Error", .nCode = 14, .x = -0.0, .text = "Error"},
    {.name = "Code14_Log10OfMinusTwo_Error", .nCode = 14, .x = -2.0, .text = "Error"},
    {.name = "Code14_Log10OfNaN_Error", .nCode = 14, .x = dNaN, .text = "Error"},
    {.name = "Code15_Ln", .nCode = 15, .x = std::exp(1.0), .text = "1"},
    {.name = "Code15_LnOfOne", .nCode = 15, .x = 1.0, .text = "0"},
    {.name = "Code15_LnOfZero_Error", .nCode = 15, .x = 0.0, .text = "Error"},
    {.name = "Code15_LnOfMinusOne_Error", .nCode = 15, .x = -1.0, .text = "Error"},
    {.name = "Code15_LnOfNaN_Error", .nCode = 15, .x = dNaN, .text = "Error"},
    {.name = "Code16_SineDegrees30", .nCode = 16, .x = 30.0, .text = "0.5"},
    {.name = "Code16_SineDegreesMinus90", .nCode = 16, .x = -90.0, .text = "-1"},
    {.name = "Code16_SineDegrees180_NotZero", .nCode = 16, .x = 180.0, .text = "3.23109e-015"},
    {.name = "Code16_SineRadians180", .nCode = 16, .x = 180.0, .text = "-0.8011526357338", .nAngleMode = nRadians},
    {.name = "Code17_CosineDegrees60", .nCode = 17, .x = 60.0, .text = "0.5"},
    {.name = "Code17_CosineDegrees90_NotZero", .nCode = 17, .x = 90.0, .text = "1.61554e-015"},
    {.name = "Code17_CosineRadiansZero", .nCode = 17, .x = 0.0, .text = "1", .nAngleMode = nRadians},
    {.name = "Code18_TangentDegrees45", .nCode = 18, .x = 45.0, .text = "1"},
    {.name = "Code18_TangentRadiansZero", .nCode = 18, .x = 0.0, .text = "0", .nAngleMode = nRadians},
    {.name = "Code19_TenToTheX", .nCode = 19, .x = 3.0, .text = "1000"},
    {.name = "Code19_TenToMinusTwo", .nCode = 19, .x = -2.0, .text = "0.01"},
    {.name = "Code19_Overflow", .nCode = 19, .x = 400.0, .text = "1.#INF"},
    {.name = "Code20_EToZero", .nCode = 20, .x = 0.0, .text = "1"},
    {.name = "Code20_EToOne", .nCode = 20, .x = 1.0, .text = "2.718281828459"},
    {.name = "Code20_Overflow", .nCode = 20, .x = 1000.0, .text = "1.#INF"},
    {.name = "Code20_Underflow", .nCode = 20, .x = -1000.0, .text = "0"},
    {.name = "Code21_ArcSineDegrees", .nCode = 21, .x = 1.0, .text = "90"},
    {.name = "Code21_ArcSineDegreesHalf", .nCode = 21, .x = 0.5, .text = "30"},
    {.name = "Code21_ArcSineRadians", .nCode = 21, .x = 1.0, .text = "1.5707963267949", .nAngleMode = nRadians},
    {.name = "Code21_ArcSineOfTwoDegrees_NaN", .nCode = 21, .x = 2.0, .text = "-1.#IND"},
    {.name = "Code21_ArcSineOfTwoRadians_NaN", .nCode = 21, .x = 2.0, .text = "-1.#IND", .nAngleMode = nRadians},
    {.name = "Code22_ArcCosineDegrees", .nCode = 22, .x = 0.5, .text = "60"},
    {.name = "Code22_ArcCosineRadians", .nCode = 22, .x = -1.0, .text = "3.1415926535898", .nAngleMode = nRadians},
    {.name = "Code22_ArcCosineOutOfRange_NaN", .nCode = 22, .x = -1.5, .text = "-1.#IND"},
    {.name = "Code23_ArcTangentDegrees", .nCode = 23, .x = 1.0, .text = "45"},
    {.name = "Code23_ArcTangentOfMinusInfinity", .nCode = 23, .x = -dInfinity, .text = "-90"},
    {.name = "Code23_ArcTangentRadians", .nCode = 23, .x = 1.0, .text = "0.7853981633974", .nAngleMode = nRadians},
    {.name = "Code24_Scientific", .nCode = 24, .x = 1.5, .text = "1.500000e+003", .dExponent = 3.0},
    {.name = "Code24_ScientificNegative", .nCode = 24, .x = -2.5, .text = "-2.500000e-020", .dExponent = -20.0},
    {.name = "Code24_ScientificRoundsIntoTheExponent",
     .nCode = 24,
     .x = 9.9999999,
     .text = "1.000000e+001",
     .dExponent = 0.0},
    {.name = "Code24_ScientificOverflow", .nCode = 24, .x = 1.0, .text = "1.#INF", .dExponent = 400.0},
    {.name = "Code24_ScientificZeroTimesInfinity_NaN", .nCode = 24, .x = 0.0, .text = "-1.#IND", .dExponent = 400.0},
    {.name = "Code25_TwoToTheX", .nCode = 25, .x = 10.0, .text = "1024"},
    {.name = "Code25_TwoToMinusOne", .nCode = 25, .x = -1.0, .text = "0.5"},
    {.name = "Code25_TruncatesTowardZero", .nCode = 25, .x = 3.9, .text = "8"},
    {.name = "Code25_TruncatesNegativeTowardZero", .nCode = 25, .x = -3.9, .text = "0.125"},
    {.name = "Code25_Largest", .nCode = 25, .x = 1023.0, .text = "8.98847e+307"},
    {.name = "Code25_Smallest", .nCode = 25, .x = -1074.0, .text = "4.94066e-324"},
    {.name = "Code25_BelowSmallest", .nCode = 25, .x = -1075.0, .text = "0"},
    {.name = "Code25_JustAboveIntMax_Saturates", .nCode = 25, .x = 2147483648.0, .text = "1.#INF"},
    {.name = "Code25_HugeSaturates", .nCode = 25, .x = 1e10, .text = "1.#INF"},
    {.name = "Code25_HugeNegativeSaturates", .nCode = 25, .x = -1e10, .text = "0"},
    {.name = "Code25_JustBelowIntMin_Saturates", .nCode = 25, .x = -2147483649.0, .text = "0"},
    {.name = "Code25_PlusInfinity", .nCode = 25, .x = dInfinity, .text = "1.#INF"},
    {.name = "Code25_MinusInfinity", .nCode = 25, .x = -dInfinity, .text = "0"},
    {.name = "Code25_NaN", .nCode = 25, .x = dNaN, .text = "-1.#IND"},
    {.name = "Code101_Divide", .nCode = 101, .x = 3.0, .text = "0.3333333333333", .y = 1.0},
    {.name = "Code101_DivideByZero", .nCode = 101, .x = 0.0, .text = "1.#INF", .y = 5.0},
    {.name = "Code101_NegativeByZero", .nCode = 101, .x = 0.0, .text = "-1.#INF", .y = -5.0},
    {.name = "Code101_ByMinusZero", .nCode = 101, .x = -0.0, .text = "-1.#INF", .y = 5.0},
    {.name = "Code101_ZeroByZero_NaN", .nCode = 101, .x = 0.0, .text = "-1.#IND", .y = 0.0},
    {.name = "Code102_Multiply", .nCode = 102, .x = 2.5, .text = "-10", .y = -4.0},
    {.name = "Code1_NoRow", .nCode = 1, .x = 3.0, .text = ""},
    {.name = "Code2_NoRow", .nCode = 2, .x = 3.0, .text = ""},
    {.name = "Code13_NoRow", .nCode = 13, .x = 3.0, .text = ""},
    {.name = "Code26_NoRow", .nCode = 26, .x = 3.0, .text = ""},
    {.name = "Code100_NoRow", .nCode = 100, .x = 3.0, .text = ""},
    {.name = "Code103_NoRow", .nCode = 103, .x = 3.0, .text = ""},
    {.name = "CodeMinus1_NoRow", .nCode = -1, .x = 3.0, .text = ""},
    {.name = "CodeIntMin_NoRow", .nCode = INT_MIN, .x = 3.0, .text = ""},
    {.name = "CodeIntMax_NoRow", .nCode = INT_MAX, .x = 3.0, .text = ""},
};

// Marks the two codes whose operands change places between the evaluators; the argument test uses
// it to rearrange a row.
bool IsPowerOrScientific(int nCode) { return nCode == 11 || nCode == 24; }

// An engine with a typed entry and busy stacks, so that whatever an evaluator
// writes or fails to leave alone shows.
CCalculatorEngine PreparedEngine(const CodeCase& c)
{
    // The fill comes first because it overwrites the fields; the settings a row depends on are put
    // in afterwards.
    CCalculatorEngine e;
    EngineRecord::FillWithDistinctValues(e);
    // The expected texts assume the 14-digit budget, for example thirteen decimals for a third.
    e.m_nPrecision = 14;
    // The stored route places its operands and operators in row 0 of the stacks, so the current
    // level must be 0 to match.
    e.m_nLevel = 0;
    e.m_bInverse = c.bInverse;
    e.m_nAngleMode = c.nAngleMode;
    // Not empty, so that it shows whether an evaluator cleared the entry or left it.
    e.m_strEntry = "77";
    return e;
}

class OperationCodeTable : public testing::TestWithParam<CodeCase>
{
};

// Covers the route that reads its operands from the stacks and writes the result back.
TEST_P(OperationCodeTable, ThroughEvaluate)
{
    const CodeCase& c = GetParam();
    CCalculatorEngine e = PreparedEngine(c);
    // The code under test waits in slot 1, and slot 0 holds 5, which yields nothing by its own row
    // in the table. The text returned therefore comes from slot 1.
    e.m_nOperator[0][1] = c.nCode;
    e.m_nOperator[0][0] = 5;
    e.m_dOperand[0][0] = c.x;
    e.m_dOperand[0][1] = c.y;
    e.m_dExponent = c.dExponent;
    // Copied once the row is fully loaded and before the call, so that any difference found later
    // is the work of Evaluate.
    const CCalculatorEngine before = e;

    const std::string strText = e.Evaluate();
    EXPECT_EQ(strText, c.text);

    // Without a value there is no result to store, so the engine must match its copy completely,
    // with the typed "77" still in place. The checks further down expect a result in slot 0 and do
    // not apply.
    if (strText.empty() || strText == "Error")
    {
        EXPECT_EQ(EngineRecord::Describe(e), EngineRecord::Describe(before)) << "the engine changed";
        return;
    }
    // The result replaces x in slot 0 as a full double whose display is the
    // returned text; the entry is gone; nothing else moves except m_dResult.
    CCalculatorEngine expected = before;
    expected.m_strEntry.clear();
    // The new operand and result are taken over from the engine itself, which leaves this
    // comparison to judge the other described fields. The branches below look at the values taken
    // over.
    expected.m_dOperand[0][0] = e.m_dOperand[0][0];
    expected.m_dResult = e.m_dResult;
    EXPECT_EQ(EngineRecord::Describe(e), EngineRecord::Describe(expected));
    // Code 24 returns text in exponent form, such as "1.500000e+003", while formatting the stored
    // 1500 would give "1500". The display check in the other branch would therefore fail for it.
    if (c.nCode == 24)
    {
        EXPECT_EQ(e.m_dResult, before.m_dResult) << "scientific notation leaves m_dResult alone";
    }
    else
    {
        // Slot 0 keeps more digits than are shown: for 1 / 3 it holds the full double, which must
        // still format and trim to "0.3333333333333".
        EXPECT_EQ(CCalculatorEngine::TrimZeros(e.FormatValue(e.m_dOperand[0][0])), strText)
            << "slot 0 holds " << EngineRecord::Repr(e.m_dOperand[0][0]);
        // The result is read back from the rounded text, so for 1 / 3 it differs from slot 0. Both
        // sides are compared as text because a NaN is not equal to itself.
        EXPECT_EQ(EngineRecord::Repr(e.m_dResult), EngineRecord::Repr(CCalculatorEngine::ParseValue(strText)))
            << "m_dResult is the value of the text shown";
    }
}

// Covers the route that takes its operands as arguments. The row's operands are not stored in the
// engine, so an evaluator that read the stacks would meet the fill values. The inverse flag and
// the angle mode still come from the engine.
TEST_P(OperationCodeTable, ThroughEvaluateFunction)
{
    const CodeCase& c = GetParam();
    CCalculatorEngine e = PreparedEngine(c);
    const CCalculatorEngine before = e;

    // For the row with base 2 and exponent 10 the call becomes EvaluateFunction(11, 10, 2), which
    // must give the same "1024" as the stored route. Other codes pass x and y as they stand.
    const double x = IsPowerOrScientific(c.nCode) ? c.dExponent : c.x;
    const double y = IsPowerOrScientific(c.nCode) ? c.x : c.y;
    EXPECT_EQ(e.EvaluateFunction(c.nCode, x, y), c.text)
        << "EvaluateFunction(" << c.nCode << ", " << EngineRecord::Repr(x) << ", " << EngineRecord::Repr(y) << ")";

    // Nothing is written, except that scientific notation empties the entry.
    CCalculatorEngine expected = before;
    // The stored route clears the entry after each value it yields; here "77" must survive the
    // other codes, including those that return a value.
    if (c.nCode == 24)
        expected.m_strEntry.clear();
    EXPECT_EQ(EngineRecord::Describe(e), EngineRecord::Describe(expected));
}

// One instantiation feeds both tests, so a new row is checked through both evaluators without
// further code.
INSTANTIATE_TEST_SUITE_P(Engine, OperationCodeTable, testing::ValuesIn(codeCases),
                         [](const testing::TestParamInfo<CodeCase>& row) { return std::string(row.param.name); });
} // namespace
