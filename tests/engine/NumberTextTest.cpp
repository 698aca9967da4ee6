/*
 * Tests the low-level number printing and the conversion to a 32-bit integer that need no engine
 * object. Short tables fix the layout, the exponent width and the special values by hand, and the
 * C library serves as the reference where its output must agree exactly.
 */
#include "EngineRecord.h"

#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace
{
constexpr double dInfinity = std::numeric_limits<double>::infinity();
constexpr double dNaN = std::numeric_limits<double>::quiet_NaN();

// "%*.*g" as the exponent entry shows its mantissa: right-aligned, spaces kept.
TEST(NumberTextPrintG, WidthAndPrecisionAsArguments)
{
    struct Case
    {
        double x;
        int nWidth;
        int nPrecision;
        const char* text;
    };
    // The width is a minimum and cuts nothing: a third at 14 digits takes 16 characters and gets
    // no padding in a field of 15. The %g rule picks the form: 1234567 has more integer digits
    // than the precision of 6 and goes to exponent form, as does 0.00001, whose exponent lies
    // below -4, while 0.0001 stays fixed.
    const std::vector<Case> cases = {
        {1.5, 15, 14, "            1.5"},       {-1.5, 15, 6, "           -1.5"},
        {1234567.0, 15, 6, "   1.23457e+006"},  {1.0 / 3.0, 15, 14, "0.33333333333333"},
        {0.0001, 15, 2, "         0.0001"},     {0.00001, 15, 2, "         1e-005"},
        {2.7, 15, 0, "              3"},        // a precision of 0 counts as 1
        {1.0 / 3.0, 15, -4, "       0.333333"}, // a negative precision counts as 6
        {dInfinity, 15, 14, "         1.#INF"}, {-dInfinity, 15, 14, "        -1.#INF"},
        {dNaN, 15, 14, "        -1.#IND"},      {1e300, 0, 6, "1e+300"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NumberText::PrintG(c.x, c.nWidth, c.nPrecision), c.text)
            << "%" << c.nWidth << "." << c.nPrecision << "g of " << EngineRecord::Repr(c.x);
    }
}

// A stored precision can be any integer; every one gives the text printf
// would. Values with three-digit exponents make printf's own exponent width
// the same as ours, so the C library (in the "C" locale) is the reference.
TEST(NumberTextPrintG, AnyPrecisionMatchesTheCLibrary)
{
    // These reach both ends of the double range. With a precision of 151 or more, 1e150 changes
    // from exponent form to all its integer digits; the largest double does so from 309.
    const double values[] = {1e150, 1.7976931348623157e308, 4.9406564584124654e-324, -3.3e-200, 1e-100 / 3.0};
    for (const double x : values)
    {
        for (const int nPrecision : {1, 6, 17, 99, 100, 151, 309, 310, 700, 767, 768, 800, 801, 5000})
        {
            // Large enough for the longest reference text: %g drops trailing zeros, and a double
            // has at most 767 significant digits, so even precision 5000 is not cut off.
            std::vector<char> reference(2000);
            std::snprintf(reference.data(), reference.size(), "%.*g", nPrecision, x);
            EXPECT_EQ(NumberText::PrintG(x, 0, nPrecision), std::string(reference.data()))
                << "%." << nPrecision << "g of " << EngineRecord::Repr(x);
        }
        // Beyond 767 digits a higher precision can add nothing, so the largest int must give the
        // same text as 5000.
        EXPECT_EQ(NumberText::PrintG(x, 0, INT_MAX), NumberText::PrintG(x, 0, 5000)) << EngineRecord::Repr(x);
    }
}

TEST(NumberTextPrintInteger, AtLeastTheDigitsAskedForAfterTheSign)
{
    EXPECT_EQ(NumberText::PrintInteger(5, 3), "005");
    EXPECT_EQ(NumberText::PrintInteger(-5, 3), "-005");
    EXPECT_EQ(NumberText::PrintInteger(0, 3), "000");
    EXPECT_EQ(NumberText::PrintInteger(1234, 3), "1234");
    // INT_MIN has no positive counterpart in int, so its digits cannot be had by simply negating
    // it.
    EXPECT_EQ(NumberText::PrintInteger(INT_MIN, 3), "-2147483648");
}

TEST(NumberTextTruncateToInt32, TruncatesTowardZeroAndSaturates)
{
    struct Case
    {
        double x;
        int n;
    };
    // A plain cast of a double outside the int range is undefined in C++, so the results there are
    // set by rule: the nearest limit, and 0 for NaN. The rows with a fraction show that the cut
    // goes toward zero: 2147483646.9 gives 2147483646 and does not round up to INT_MAX.
    const std::vector<Case> cases = {
        {3.9, 3},
        {-3.9, -3},
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {2147483647.5, INT_MAX},
        {1e10, INT_MAX},
        {dInfinity, INT_MAX},
        {-2147483647.9, -2147483647},
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {-1e10, INT_MIN},
        {-dInfinity, INT_MIN},
        {dNaN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberText::TruncateToInt32(c.x), c.n) << "x = " << EngineRecord::Repr(c.x);
}
} // namespace
