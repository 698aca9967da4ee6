#include "EngineRecord.h"

#include "engine/CalculatorEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

using EngineRecord::Describe;
using EngineRecord::Repr;

namespace
{
// The angle constant of every degree/radian conversion, as the calculator
// defines it: fifteen significant digits, a little below the true value.
constexpr double dAngleConstant = 3.14159265358979;

// An engine on the top parenthesis level with a pending operation in slot 1
// of that level; the other levels hold values of their own.
class EvaluateOnLevel : public testing::Test
{
protected:
    void Prepare(int nCode, double y, double x)
    {
        EngineRecord::FillWithDistinctValues(e);
        e.m_nPrecision = 14;
        e.m_nLevel = 2;
        e.m_nOperator[2][0] = 5;
        e.m_nOperator[2][1] = nCode;
        e.m_dOperand[2][1] = y;
        e.m_dOperand[2][0] = x;
        e.m_strEntry = "9";
        before = e;
    }

    CCalculatorEngine e;
    CCalculatorEngine before;
};

TEST_F(EvaluateOnLevel, AddOverwritesSlot0AndKeepsTheLeftOperand)
{
    Prepare(3, 2.0, 3.0);
    EXPECT_EQ(e.Evaluate(), "5");

    CCalculatorEngine expected = before;
    expected.m_dOperand[2][0] = 5.0;
    expected.m_dResult = 5.0;
    expected.m_strEntry.clear();
    EXPECT_EQ(Describe(e), Describe(expected));
}

TEST_F(EvaluateOnLevel, OperandKeepsTheFullDoubleWhileResultIsTheShownValue)
{
    Prepare(101, 1.0, 3.0);
    EXPECT_EQ(e.Evaluate(), "0.3333333333333");
    EXPECT_EQ(e.m_dOperand[2][0], 1.0 / 3.0);
    EXPECT_EQ(e.m_dResult, 0.3333333333333);
}

TEST_F(EvaluateOnLevel, InfiniteAndNotANumberResultsAreStoredAsTheyAre)
{
    Prepare(101, 5.0, 0.0);
    EXPECT_EQ(e.Evaluate(), "1.#INF");
    EXPECT_EQ(e.m_dOperand[2][0], std::numeric_limits<double>::infinity());

    Prepare(8, 0.0, -4.0);
    EXPECT_EQ(e.Evaluate(), "-1.#IND");
    EXPECT_TRUE(std::isnan(e.m_dOperand[2][0])) << Repr(e.m_dOperand[2][0]);
}

TEST_F(EvaluateOnLevel, ScientificNotationStoresTheProductAndLeavesResultAlone)
{
    Prepare(24, 0.0, 1.5);
    e.m_dExponent = 3.0;
    before.m_dExponent = 3.0;
    EXPECT_EQ(e.Evaluate(), "1.500000e+003");

    CCalculatorEngine expected = before;
    expected.m_dOperand[2][0] = 1500.0;
    expected.m_strEntry.clear();
    EXPECT_EQ(Describe(e), Describe(expected));
}

TEST_F(EvaluateOnLevel, PowerTakesItsBaseFromSlot0AndItsExponentFromTheExponent)
{
    Prepare(11, 3.0, 2.0);
    e.m_dExponent = 10.0;
    e.m_bInverse = 0;
    EXPECT_EQ(e.Evaluate(), "1024");

    Prepare(11, 3.0, 27.0);
    e.m_dExponent = 3.0;
    e.m_bInverse = 1;
    EXPECT_EQ(e.Evaluate(), "3");
}

TEST_F(EvaluateOnLevel, ErrorLeavesTheWholeEngineAsItWas)
{
    for (const double x : {0.0, -2.0})
    {
        for (const int nCode : {14, 15})
        {
            SCOPED_TRACE("code " + std::to_string(nCode) + ", x = " + Repr(x));
            Prepare(nCode, 1.0, x);
            EXPECT_EQ(e.Evaluate(), "Error");
            EXPECT_EQ(Describe(e), Describe(before));
        }
    }
}

// Degrees to radians divides by 180 first and then multiplies by the angle
// constant; radians to degrees multiplies by 180 first and then divides. The
// slot 0 result is the full double, so the order shows in its last bit.
TEST_F(EvaluateOnLevel, SineInDegreesDividesFirstByTheAngleConstant)
{
    const double x = 9.0;
    const double dExpected = std::sin(x / 180.0 * dAngleConstant);
    ASSERT_NE(dExpected, std::sin(x * dAngleConstant / 180.0)) << "this angle no longer tells the orders apart";
    ASSERT_NE(dExpected, std::sin(x / 180.0 * std::numbers::pi)) << "this angle no longer tells the constants apart";

    Prepare(16, 0.0, x);
    e.m_nAngleMode = 1;
    EXPECT_EQ(e.Evaluate(), "0.1564344650402");
    EXPECT_EQ(Repr(e.m_dOperand[2][0]), Repr(dExpected));
}

TEST_F(EvaluateOnLevel, ArcSineInDegreesMultipliesFirstByTheAngleConstant)
{
    const double x = 0.1;
    const double dExpected = std::asin(x) * 180.0 / dAngleConstant;
    ASSERT_NE(dExpected, std::asin(x) / dAngleConstant * 180.0) << "this value no longer tells the orders apart";

    Prepare(21, 0.0, x);
    e.m_nAngleMode = 1;
    EXPECT_EQ(e.Evaluate(), "5.7391704772668");
    EXPECT_EQ(Repr(e.m_dOperand[2][0]), Repr(dExpected));
}

TEST_F(EvaluateOnLevel, ArcSineOfOneInDegreesIsJustAboveNinetyButShowsNinety)
{
    Prepare(21, 0.0, 1.0);
    e.m_nAngleMode = 1;
    EXPECT_EQ(e.Evaluate(), "90");
    EXPECT_GT(e.m_dOperand[2][0], 90.0);
    EXPECT_LT(e.m_dOperand[2][0], 90.0000000000001);
    EXPECT_EQ(e.m_dResult, 90.0);
}

// 90 / 180 * the angle constant lies below the pole, so the tangent is a large
// finite number (about 6.19e14), shown with all its integer digits.
TEST(EvaluateTangent, NinetyDegreesGivesALargeFiniteNumberInBothEvaluators)
{
    CCalculatorEngine e;
    e.m_nAngleMode = 1;
    e.m_dOperand[0][0] = 90.0;
    e.PushOperator(18);
    e.PushOperator(5);

    const std::string strFunction = e.EvaluateFunction(18, 90.0, 0.0);
    const std::string strEvaluated = e.Evaluate();
    EXPECT_EQ(strFunction, strEvaluated);
    EXPECT_EQ(strEvaluated.size(), 15U) << strEvaluated;
    EXPECT_EQ(strEvaluated.find_first_not_of("0123456789"), std::string::npos) << strEvaluated;
    EXPECT_GT(e.m_dOperand[0][0], 6.18e14);
    EXPECT_LT(e.m_dOperand[0][0], 6.20e14);
}
} // namespace
