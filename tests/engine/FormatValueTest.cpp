/*
 * Checks how the engine turns a double into display text, and how trailing zeros are then taken
 * off that text. Two tables drive two parameterized tests. A row of the first sets the precision
 * on a new engine, formats a value and hands the text actually produced to TrimZeros, so both
 * columns describe one chain. A row of the second gives TrimZeros text directly, including shapes
 * such as an empty string or two points. The formatting test also compares the engine's
 * description before and after, so formatting must leave the described state unchanged.
 */
#include "EngineRecord.h"

#include "engine/CalculatorEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// The precision that selects the digit budget: 14 digits shared between the integer part and the
// decimals, unlike 2, 4 and 6, which fix the number of decimals.
constexpr int nMax = 14;
constexpr double dInfinity = std::numeric_limits<double>::infinity();
// The sign of a NaN must not show: this value and its negation are both expected as "-1.#IND".
constexpr double dNaN = std::numeric_limits<double>::quiet_NaN();
// Doubles between 2^53 and 2^54 lie 2 apart, so this is 9999999999999998, the last value before
// the exponent form starts. It is const and not constexpr because std::nextafter is constexpr only
// from C++23.
const double dLargestBelow1e16 = std::nextafter(1e16, 0.0);
// The lower limit belongs to fixed point: 1e-14 itself prints as zeros, while this next smaller
// double must switch to "1e-014".
const double dJustBelow1eMinus14 = std::nextafter(1e-14, 0.0);
// Rounding to the digit budget carries into the integer part here, and the result must be "1"
// without a point or decimals.
const double dJustBelowOne = std::nextafter(1.0, 0.0);

// One value at one precision, with the text expected after each of the two stages. Rows are filled
// by position, so the order of the fields matters.
struct FormatCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores. That is why the rows write "Minus" for a sign and "p" for a point.
    const char* name;
    int nPrecision;
    double x;
    const char* formatted; // FormatValue alone
    const char* trimmed;   // then TrimZeros
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of FormatCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out)
{
    *out << "x = " << EngineRecord::Repr(c.x) << ", precision " << c.nPrecision;
}

// At Max, 123456.789 has six integer digits and so gets eight decimals: "123456.78900000". A minus
// sign can cost a place: -123.456 gets ten decimals where 123.456 gets eleven, yet -2/3 keeps
// thirteen like 2/3. Once the integer part uses up the budget, no decimals remain: 1e15/7 rounds
// to "142857142857143". With four fixed decimals the same double, stored as 142857142857142.84375,
// shows "142857142857142.8438". The exponent limits hold at each precision, but negative values
// near zero stay in fixed point.
const std::vector<FormatCase> formatCases = {
    // Boundaries of the exponent form, at Max.
    {"Max_1e16_ExponentForm", nMax, 1e16, "1e+016", "1e+016"},
    {"Max_Minus1e16_ExponentForm", nMax, -1e16, "-1e+016", "-1e+016"},
    {"Max_LargestBelow1e16_AllSixteenDigits", nMax, dLargestBelow1e16, "9999999999999998", "9999999999999998"},
    {"Max_MinusLargestBelow1e16_AllSixteenDigits", nMax, -dLargestBelow1e16, "-9999999999999998", "-9999999999999998"},
    {"Max_1eMinus14_FixedAndAllZeros", nMax, 1e-14, "0.0000000000000", "0"},
    {"Max_JustBelow1eMinus14_ExponentForm", nMax, dJustBelow1eMinus14, "1e-014", "1e-014"},
    {"Max_1eMinus15_ExponentForm", nMax, 1e-15, "1e-015", "1e-015"},
    {"Max_9p9eMinus15_ExponentForm", nMax, 9.9e-15, "9.9e-015", "9.9e-015"},
    {"Max_1p5e20_TrimLeavesExponent", nMax, 1.5e20, "1.5e+020", "1.5e+020"},
    {"Max_1p5eMinus20_TrimLeavesExponent", nMax, 1.5e-20, "1.5e-020", "1.5e-020"},
    {"Max_1p23456789e20_SixSignificantDigits", nMax, 1.23456789e20, "1.23457e+020", "1.23457e+020"},
    // Zero and negative values near zero stay in fixed point.
    {"Max_PositiveZero", nMax, 0.0, "0", "0"},
    {"Max_NegativeZero", nMax, -0.0, "-0.0", "-0"},
    {"Max_Minus1eMinus20_FixedNotExponent", nMax, -1e-20, "-0.0", "-0"},
    {"Max_Minus1eMinus14_FixedNotExponent", nMax, -1e-14, "-0.0000000000000", "-0"},
    // Non-finite values.
    {"Max_PlusInfinity", nMax, dInfinity, "1.#INF", "1.#INF"},
    {"Max_MinusInfinity", nMax, -dInfinity, "-1.#INF", "-1.#INF"},
    {"Max_NaN", nMax, dNaN, "-1.#IND", "-1.#IND"},
    {"Max_NegatedNaN", nMax, -dNaN, "-1.#IND", "-1.#IND"},
    // The digit budget between 0 and 1 and below 0.
    {"Max_OneThird_13Decimals", nMax, 1.0 / 3.0, "0.3333333333333", "0.3333333333333"},
    {"Max_TwoThirds_RoundsTheLastDecimalUp", nMax, 2.0 / 3.0, "0.6666666666667", "0.6666666666667"},
    {"Max_Fraction_13DecimalsThenTrim", nMax, 0.00012345678901234, "0.0001234567890", "0.000123456789"},
    {"Max_JustBelowOne_RoundsToOne", nMax, dJustBelowOne, "1", "1"},
    {"Max_NegativeFraction_13Decimals", nMax, -0.1234567890123456, "-0.1234567890123", "-0.1234567890123"},
    {"Max_MinusTwoThirds_13Decimals", nMax, -2.0 / 3.0, "-0.6666666666667", "-0.6666666666667"},
    {"Max_PointOnePlusPointTwo", nMax, 0.1 + 0.2, "0.30", "0.3"},
    // The digit budget with integer digits.
    {"Max_TwentyTwoSevenths", nMax, 22.0 / 7.0, "3.1428571428571", "3.1428571428571"},
    {"Max_AngleConstant", nMax, 3.14159265358979, "3.1415926535898", "3.1415926535898"},
    {"Max_123456p789_KeepsAllItsDigits", nMax, 123456.789, "123456.78900000", "123456.789"},
    {"Max_Minus123p456", nMax, -123.456, "-123.4560000000", "-123.456"},
    {"Max_ThirteenIntegerDigits_OneDecimal", nMax, 1234567890123.45, "1234567890123.4", "1234567890123.4"},
    {"Max_FourteenIntegerDigits_NoDecimals", nMax, 12345678901234.7, "12345678901235", "12345678901235"},
    {"Max_1e15Over7_FifteenDigitsNoPoint", nMax, 1e15 / 7.0, "142857142857143", "142857142857143"},
    {"Max_ThreeThousandMillion_IntegerPartExact", nMax, 3000000000.123456, "3000000000.1235", "3000000000.1235"},
    // Fixed decimals: 2.
    {"P2_TwoPointFive", 2, 2.5, "2.50", "2.5"},
    {"P2_Five_PaddingRemoved", 2, 5.0, "5.00", "5"},
    {"P2_SmallPositiveShowsZero", 2, 0.000123456789, "0.00", "0"},
    {"P2_SmallNegativeShowsMinusZero", 2, -0.001, "-0.00", "-0"},
    {"P2_NegativeZero", 2, -0.0, "-0.00", "-0"},
    {"P2_2p675IsStoredBelowTheTie", 2, 2.675, "2.67", "2.67"},
    {"P2_1p005IsStoredBelowTheTie", 2, 1.005, "1.00", "1"},
    {"P2_TwoThirds", 2, 2.0 / 3.0, "0.67", "0.67"},
    {"P2_Minus12345p678", 2, -12345.678, "-12345.68", "-12345.68"},
    {"P2_LargestBelow1e16", 2, dLargestBelow1e16, "9999999999999998.00", "9999999999999998"},
    {"P2_1e16_ExponentForm", 2, 1e16, "1e+016", "1e+016"},
    {"P2_1eMinus14_Fixed", 2, 1e-14, "0.00", "0"},
    {"P2_JustBelow1eMinus14_ExponentForm", 2, dJustBelow1eMinus14, "1e-014", "1e-014"},
    {"P2_PlusInfinity", 2, dInfinity, "1.#INF", "1.#INF"},
    // Fixed decimals: 4.
    {"P4_AngleConstant", 4, 3.14159265358979, "3.1416", "3.1416"},
    {"P4_123456p789", 4, 123456.789, "123456.7890", "123456.789"},
    {"P4_FiveHundredThousandthIsStoredAboveTheTie", 4, 0.00005, "0.0001", "0.0001"},
    {"P4_Minus1eMinus20", 4, -1e-20, "-0.0000", "-0"},
    {"P4_1e15Over7_NoBudget", 4, 1e15 / 7.0, "142857142857142.8438", "142857142857142.8438"},
    {"P4_MinusInfinity", 4, -dInfinity, "-1.#INF", "-1.#INF"},
    // Fixed decimals: 6.
    {"P6_AngleConstant", 6, 3.14159265358979, "3.141593", "3.141593"},
    {"P6_123p456", 6, 123.456, "123.456000", "123.456"},
    {"P6_1e15Over7_NoBudget", 6, 1e15 / 7.0, "142857142857142.843750", "142857142857142.84375"},
    {"P6_ThreeThousandMillion", 6, 3000000000.123456, "3000000000.123456", "3000000000.123456"},
    {"P6_Minus1e16_ExponentForm", 6, -1e16, "-1e+016", "-1e+016"},
    {"P6_1eMinus15_ExponentForm", 6, 1e-15, "1e-015", "1e-015"},
    {"P6_NaN", 6, dNaN, "-1.#IND", "-1.#IND"},
    // Any other stored precision takes the Max path.
    {"P8_OneThird", 8, 1.0 / 3.0, "0.3333333333333", "0.3333333333333"},
    {"P8_AngleConstant", 8, 3.14159265358979, "3.1415926535898", "3.1415926535898"},
    {"P8_1e15Over7", 8, 1e15 / 7.0, "142857142857143", "142857142857143"},
    {"P8_Minus1eMinus20", 8, -1e-20, "-0.0", "-0"},
    {"P0_TwoThirds", 0, 2.0 / 3.0, "0.6666666666667", "0.6666666666667"},
    {"PMinus1_123p456", -1, 123.456, "123.45600000000", "123.456"},
};

class FormatValueTable : public testing::TestWithParam<FormatCase>
{
};

// The expectations are non-fatal, so a row with a wrong format still reports what trimming made of
// it and whether the engine changed.
TEST_P(FormatValueTable, FormatsThenTrims)
{
    const FormatCase& c = GetParam();
    CCalculatorEngine e;
    e.m_nPrecision = c.nPrecision;
    // Taken after the precision is set, so that the row's own set-up does not count as a change.
    const std::string strBefore = EngineRecord::Describe(e);

    const std::string strFormatted = e.FormatValue(c.x);
    EXPECT_EQ(strFormatted, c.formatted) << "FormatValue(" << EngineRecord::Repr(c.x) << ") at precision "
                                         << c.nPrecision;
    // Trims the real output and not c.formatted, which keeps this a test of the two calls in
    // sequence.
    EXPECT_EQ(CCalculatorEngine::TrimZeros(strFormatted), c.trimmed)
        << "TrimZeros(\"" << strFormatted << "\") for x = " << EngineRecord::Repr(c.x);
    EXPECT_EQ(EngineRecord::Describe(e), strBefore) << "FormatValue changed the engine";
}

INSTANTIATE_TEST_SUITE_P(Engine, FormatValueTable, testing::ValuesIn(formatCases),
                         [](const testing::TestParamInfo<FormatCase>& row) { return std::string(row.param.name); });

struct TrimCase
{
    const char* name;
    const char* text;
    const char* trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

// A trailing zero may go only if it is a decimal. "1.5e+020" has a point and ends in 0, yet
// cutting that 0 would turn the exponent 20 into 2, so text with an exponent stays whole. Trimming
// also runs once, from the last point: "1.0.00" loses "00" and then the bare point, and the
// remaining "1.0" is not trimmed again. Empty text must come back empty.
const std::vector<TrimCase> trimCases = {
    {"TrailingZerosGo", "2.500", "2.5"},
    {"AllZeroDecimalsTakeThePoint", "3.000", "3"},
    {"BarePointGoes", "5.", "5"},
    {"NegativeZeroKeepsItsSign", "-0.000", "-0"},
    {"ZerosBeforeOtherDecimalsStay", "10.0100", "10.01"},
    {"NoPoint_IntegerZerosStay", "1500", "1500"},
    {"NoPoint_ExponentStays", "1e+016", "1e+016"},
    {"Exponent_MantissaZerosStay", "1.500000e+003", "1.500000e+003"},
    {"Exponent_ShortForm", "1.5e+020", "1.5e+020"},
    {"Infinity", "1.#INF", "1.#INF"},
    {"MinusInfinity", "-1.#INF", "-1.#INF"},
    {"NotANumber", "-1.#IND", "-1.#IND"},
    {"OnlyAfterTheLastPoint", "1.0.00", "1.0"},
    {"EmptyText", "", ""},
    {"LonePoint", ".", ""},
};

class TrimZerosTable : public testing::TestWithParam<TrimCase>
{
};

TEST_P(TrimZerosTable, Trims)
{
    const TrimCase& c = GetParam();
    EXPECT_EQ(CCalculatorEngine::TrimZeros(c.text), c.trimmed) << "TrimZeros(\"" << c.text << "\")";
}

// The prefix "Engine" can be used again because the fixture name keeps the two sets of tests
// apart.
INSTANTIATE_TEST_SUITE_P(Engine, TrimZerosTable, testing::ValuesIn(trimCases),
                         [](const testing::TestParamInfo<TrimCase>& row) { return std::string(row.param.name); });
} // namespace
