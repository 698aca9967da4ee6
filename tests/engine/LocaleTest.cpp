#include "engine/CalculatorEngine.h"
#include "engine/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// A desktop program runs under the user's locale. Under one whose decimal
// separator is a comma, the C library would print "2,5" and read "2.5" as 2;
// the calculator must still show and read ".".
namespace
{
class DecimalCommaLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // The test set-up generates de_DE.UTF-8 into the folder LOCPATH names;
        // a machine that has the locale installed serves too.
        for (const char* pszName : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        {
            if (std::setlocale(LC_ALL, pszName) != nullptr)
            {
                m_strName = pszName;
                break;
            }
        }
        if (m_strName.empty())
        {
            const char* pszLocPath = std::getenv("LOCPATH");
            Unavailable("no German locale could be loaded (LOCPATH=" + std::string(pszLocPath ? pszLocPath : "unset")
                        + "); localedef or the de_DE locale sources are probably missing");
            return;
        }
        if (std::strcmp(std::localeconv()->decimal_point, ",") != 0)
        {
            Unavailable("the locale " + m_strName + " does not use a decimal comma");
            return;
        }

        // The locale is live: the C library now writes and reads a comma.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", 2.5);
        ASSERT_STREQ(buffer, "2,5");
        ASSERT_EQ(std::strtod("2.5", nullptr), 2.0);
    }

    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // The README's install step brings localedef and the locale sources
    // (Debian package locales), so under CI a missing locale is a fault of
    // the machine that must not pass as a skip.
    static void Unavailable(const std::string& strWhy)
    {
        const char* pszCi = std::getenv("CI");
        if (pszCi != nullptr && std::string(pszCi) == "true")
            FAIL() << strWhy << " (CI=true: scripts/install-deps.sh installs the locales package)";
        GTEST_SKIP() << strWhy;
    }

    std::string m_strName;
};

TEST_F(DecimalCommaLocale, FormattingShowsAPoint)
{
    CCalculatorEngine e;
    EXPECT_EQ(e.FormatValue(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(e.FormatValue(3000000000.123456), "3000000000.1235");
    EXPECT_EQ(e.FormatValue(1.5e20), "1.5e+020");
    e.m_nPrecision = 2;
    EXPECT_EQ(e.FormatValue(2.5), "2.50");
    EXPECT_EQ(NumberText::PrintG(1.5, 15, 14), "            1.5");
    EXPECT_EQ(NumberText::PrintE(1500.0), "1.500000e+003");
}

TEST_F(DecimalCommaLocale, ParsingReadsAPoint)
{
    EXPECT_EQ(CCalculatorEngine::ParseValue("2.5"), 2.5);
    EXPECT_EQ(CCalculatorEngine::ParseValue("-1.25e-3"), -0.00125);
    EXPECT_EQ(CCalculatorEngine::ParseValue("2,5"), 2.0);
}

TEST_F(DecimalCommaLocale, EvaluationRoundTripsThroughTheDisplayText)
{
    CCalculatorEngine e;
    e.m_dOperand[0][1] = 1.0;
    e.m_dOperand[0][0] = 4.0;
    e.m_nOperator[0][1] = 101;
    e.m_nOperator[0][0] = 5;
    EXPECT_EQ(e.Evaluate(), "0.25");
    EXPECT_EQ(e.m_dResult, 0.25);

    e.m_strEntry = "1.5";
    e.CommitEntry();
    e.m_dExponent = 3.0;
    e.m_nOperator[0][1] = 24;
    EXPECT_EQ(e.Evaluate(), "1.500000e+003");
}
} // namespace
