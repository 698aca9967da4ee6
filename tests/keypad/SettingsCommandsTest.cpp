#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
struct ResolutionCase
{
    const char* name;
    int nPrecision;
    const char* pszStatus;
    const char* pszThird; // 1 / 3 = after the command
};

std::ostream& operator<<(std::ostream& os, const ResolutionCase& row) { return os << row.name; }

class Resolution : public testing::TestWithParam<ResolutionCase>
{
};

// The command sets the precision and says so in pane 0, but the value on
// show keeps its digits until the next value is formatted.
TEST_P(Resolution, SetsThePrecisionFromTheNextValueOn)
{
    const ResolutionCase& row = GetParam();
    Calculator calc;
    calc.Press("1 / 3 =");
    const std::string strBefore = calc.Display();

    calc.view.OnResolution(row.nPrecision);
    EXPECT_EQ(row.nPrecision, calc.engine.m_nPrecision);
    EXPECT_EQ(row.pszStatus, calc.Status());
    EXPECT_EQ(strBefore, calc.Display());

    calc.Press("1 / 3 =");
    EXPECT_EQ(row.pszThird, calc.Display());
}

INSTANTIATE_TEST_SUITE_P(SettingsCommands, Resolution,
                         testing::Values(ResolutionCase{"Two", 2, "Precision = 2", "0.33"},
                                         ResolutionCase{"Four", 4, "Precision = 4", "0.3333"},
                                         ResolutionCase{"Six", 6, "Precision = 6", "0.333333"},
                                         ResolutionCase{"Max", CCalculatorView::nResolutionMax, "Precision = MAX",
                                                        "0.3333333333333"}),
                         KeyCaseName{});

// Only 1 counts as on: the command turns on whatever else a profile stored.
TEST(SettingsCommands, UseOrderOfPrecedenceSwitchesBetweenOnAndOff)
{
    const struct
    {
        int bBefore;
        int bAfter;
    } rows[] = {{1, 0}, {0, 1}, {7, 1}, {-1, 1}};
    for (const auto& row : rows)
    {
        Calculator calc;
        calc.engine.m_bPrecedence = row.bBefore;
        calc.view.OnUseOrderOfPrecedence();
        EXPECT_EQ(row.bAfter, calc.engine.m_bPrecedence) << "from " << row.bBefore;
    }

    Calculator calc;
    calc.view.OnUseOrderOfPrecedence();
    EXPECT_EQ("Ready", calc.Status()) << "the command leaves pane 0 alone";
    EXPECT_EQ("20", calc.Press("2 + 3 * 4 =").back()) << "off: the keys evaluate in the order keyed";
}
} // namespace
