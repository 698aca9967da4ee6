/*
 * Runs key sequences that also focus, paste into and leave the display, and compares the texts
 * shown. The point throughout is when a text in the display becomes the engine's entry: a paste
 * counts while the display has the focus, and a text put there without it is only shown. The last
 * two tests drive the window directly and look at the focus flag and the entry themselves.
 */
#include "KeypadHarness.h"

#include <gtest/gtest.h>

namespace
{
// A row lists either one text for each word of its sequence or just the final text. In "paste:99 +
// 1 =" the result 1, not 100, shows that the unfocused 99 never reached the calculation.
class DisplayField : public testing::TestWithParam<KeyCase>
{
};

TEST_P(DisplayField, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, DisplayField, testing::Values(
    KeyCase{"PastedNumberBecomesTheEntry", "focus paste:12.5 unfocus * 2 =", {"0", "12.5", "12.5", "12.5", "2", "25"}},
    KeyCase{"PastedNonNumberCommitsAsZero", "focus paste:abc unfocus + 1 =", {"0", "abc", "abc", "abc", "1", "1"}},
    KeyCase{"PastedNumericBeginningCounts", "focus paste:3xyz unfocus + 1 =", {"4"}},
    KeyCase{"DigitsExtendPastedText", "focus paste:abc unfocus 5", {"abc5"}},
    KeyCase{"TextChangedWithoutFocusIsNotTheEntry", "paste:99 + 1 =", {"99", "99", "1", "1"}},
    // Only what the user puts into the focused display becomes the entry;
    // the texts the program shows there do not, so keys typed while the
    // display has the focus calculate as they do elsewhere.
    KeyCase{"FocusedDisplayKeepsShownTextsOutOfTheEntry", "focus 2 + 3 =", {"0", "2", "2", "3", "5"}},
    KeyCase{"FocusedDisplayKeepsResultOutOfTheEntry", "2 + 3 focus = 1", {"2", "2", "3", "3", "5", "1"}},
    KeyCase{"FocusedDisplayKeepsExponentTextOutOfTheEntry", "focus 1 . 5 e.000 3 =", {"0", "1", "1.", "1.5", "1.5", "            1.5  003", "1.500000e+003"}},
    KeyCase{"ClearWithFocusStartsAFreshEntry", "focus C 5", {"0", "0", "5"}},
    KeyCase{"LosingFocusEndsTheCopying", "focus unfocus 2 + 3 =", {"0", "0", "2", "2", "3", "5"}},
    KeyCase{"PastedExponentEntryKeepsThePastedText", "1.5 e.000 focus paste:7 unfocus =", {"1.5", "1.5", "1.5", "7", "7", "1.500000e+007"}}
), KeyCaseName{});
// clang-format on

TEST(DisplayFocus, NotificationsSetAndClearTheFlag)
{
    Calculator calc;
    EXPECT_EQ(0, calc.view.m_bDisplayFocused);
    calc.window.FocusDisplay(true);
    EXPECT_EQ(1, calc.view.m_bDisplayFocused);
    calc.window.FocusDisplay(false);
    EXPECT_EQ(0, calc.view.m_bDisplayFocused);
}

TEST(DisplayFocus, PastedTextIsTakenWhole)
{
    Calculator calc;
    calc.window.FocusDisplay(true);
    calc.window.EditDisplay("  1 2 ");
    EXPECT_EQ("  1 2 ", calc.engine.m_strEntry);
    EXPECT_EQ("  1 2 ", calc.view.m_strDisplay);
    calc.window.FocusDisplay(false);
    // The entry "  1 2 " is read as 1, since the number ends at the inner space, and 1 + 1 gives
    // 2. Had the spaces been removed, 12 + 1 would show 13.
    calc.Press("+ 1 =");
    EXPECT_EQ("2", calc.Display());
}
} // namespace
