#include "KeypadHarness.h"

#include "engine/NumberText.h"
#include "engine/Operations.h"
#include "keypad/DisplayLimit.h"
#include "keypad/KeyTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
const std::string kMegabyteOfDigits(1 << 20, '7');

// Pastes text into the focused display, as a user can, then gives the focus back.
void Paste(Calculator& calc, const std::string& strText)
{
    calc.window.FocusDisplay(true);
    calc.window.EditDisplay(strText);
    calc.window.FocusDisplay(false);
}

// A text pasted into the display, then keys: one step of a row. The
// display is checked after the keys where the step gives one.
struct PasteStep
{
    std::string pasted;
    const char* keys;
    const char* pszDisplay = nullptr;
};

struct PasteCase
{
    const char* name;
    std::vector<PasteStep> steps;
};

std::ostream& operator<<(std::ostream& os, const PasteCase& row) { return os << row.name; }

class PastedTexts : public testing::TestWithParam<PasteCase>
{
};

TEST_P(PastedTexts, ShowsTheExpectedTexts)
{
    Calculator calc;
    for (const PasteStep& step : GetParam().steps)
    {
        if (!step.pasted.empty())
            Paste(calc, step.pasted);
        const std::vector<std::string> shown = calc.Press(step.keys);
        if (step.pszDisplay)
        {
            EXPECT_EQ(step.pszDisplay, shown.back()) << "after \"" << step.keys << "\"";
        }
    }
}

const std::string kIntLimitExponent = "            1.5  2147483647";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, PastedTexts, testing::Values(
    PasteCase{"MegabyteOfDigitsCommitsAsInfinity", {{kMegabyteOfDigits, "+ 1 =", "1.#INF"}}},
    PasteCase{"MegabyteOfDigitsAsExponentSaturatesTheExponentShown",
              {{"", "1.5 e.000"}, {kMegabyteOfDigits, "<-- 1", kIntLimitExponent.c_str()}, {"", "=", "1.#INF"}}},
    PasteCase{"ControlBytesCommitAsZero", {{std::string("\x01\x02\x1b\x7f\t\n\r\0\xff", 9), "+/- + 2 =", "2"}}},
    PasteCase{"LoneMinusCommitsAsZero", {{"-", "* 5 + 1 =", "1"}}},
    // The sign key takes the minus away, leaving nothing: 4 starts afresh.
    PasteCase{"LoneMinusUnderSignKeyBecomesEmpty", {{"-", "+/-", ""}, {"", "4 + 1 =", "5"}}},
    PasteCase{"HugeExponentCommitsAsInfinity",
              {{"1e99999", "+ 1 =", "1.#INF"}, {"-1e99999", "- 1 =", "-1.#INF"}, {"1e-99999", "+ 1 =", "1"}}},
    PasteCase{"HugeExponentTypedAsExponentShowsTheIntLimit",
              {{"", "1.5 e.000"}, {"1e99999", "9", kIntLimitExponent.c_str()},
               {"", "+/-", "            1.5  -2147483648"}, {"", "=", "0.000000e+000"}}}
), KeyCaseName{});
// clang-format on

TEST(PastedText, MegabyteOfDigitsIsCutToTheDisplayAndTakesTheKeysThatFit)
{
    Calculator calc;
    Paste(calc, kMegabyteOfDigits);
    ASSERT_EQ(std::string(nDisplayLimit, '7'), calc.engine.m_strEntry);
    // A full display takes no digit, point or minus more.
    calc.Press("5 . +/-");
    EXPECT_EQ(std::string(nDisplayLimit, '7'), calc.engine.m_strEntry);
    EXPECT_EQ(calc.engine.m_strEntry, calc.Display());
    calc.Press("<-- +/- MS MR");
    EXPECT_EQ("-1.#INF", calc.engine.m_strEntry) << "MR formats the stored infinity";
    // The text reads back as -1.
    EXPECT_EQ("-1.#IND", calc.Press("sqrt").back());
}

// A stored precision other than 2, 4, 6 and 14, as a hand-edited profile
// can hold: the results format as Max does, and the exponent display stays
// finite (a negative one shows six significant digits, as printf does).
class StoredPrecision : public testing::TestWithParam<KeyCase>
{
};

TEST_P(StoredPrecision, ShowsTheExpectedTexts) { ExpectKeyCase(GetParam()); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, StoredPrecision, testing::Values(
    KeyCase{"HugePrecisionGivesMaxTextsAndAFiniteExponentDisplay", "1 / 3 = 1.5 e.000 3 = pi",
            {"1", "1", "3", "0.3333333333333", "1.5", "1.5", "            1.5  003", "1.500000e+003", "3.1415926535898"},
            {}, kOn, INT_MAX},
    KeyCase{"MinusOneShowsSixSignificantDigitsInExponentDisplay", "1.2345678 e.000 3 = INV e.000",
            {"1.2345678", "1.2345678", "        1.23457  003", "1.234568e+003", "1.234568e+003", "1234.568"},
            {}, kOn, -1},
    KeyCase{"IntMinShowsSixSignificantDigitsInExponentDisplay", "1.2345678 e.000 3 = INV e.000",
            {"1.2345678", "1.2345678", "        1.23457  003", "1.234568e+003", "1.234568e+003", "1234.568"},
            {}, kOn, INT_MIN}
), KeyCaseName{});
// clang-format on

// What a digit key shows, worked out from the whole entry: the digit keys
// build it piece by piece, and must arrive at the same.
void ExpectDigitShowsTheEntry(const Calculator& calc, const std::string& digit)
{
    const CCalculatorEngine& e = calc.engine;
    ASSERT_EQ(e.m_strEntry, calc.view.m_strDisplay) << "after " << digit;
    std::string strExpected = e.m_strEntry;
    if (e.m_nOperator[e.m_nLevel][1] == Operation::Scientific)
        strExpected = NumberText::PrintG(e.m_dOperand[e.m_nLevel][0], e.m_nWidth, e.m_nPrecision) + "  "
                      + NumberText::PrintInteger(NumberText::TruncateToInt32(NumberText::Parse(e.m_strEntry)), 3);
    ASSERT_EQ(strExpected, calc.Display()) << "after " << digit;
}

// Every key, the menu command, the right button and pasted texts in a long
// deterministic random order: no crash (the sanitizer build checks for
// undefined behaviour too) and the level stays in range.
TEST(KeyStorm, AnySequenceKeepsTheStateInRange)
{
    std::vector<std::string> tokens;
    for (const KeyInfo& key : KeyTable())
        if (key.pfnHandler)
            tokens.push_back(key.pszToken);
    for (const char* pszExtra : {"accel", "rbutton", "focus", "unfocus", "paste:-", "paste:1e99999", "paste:0.5",
                                 "paste:x", "paste:99999999999999999999", "paste:-12", "paste:7.5", "paste:\xc3\xa9"})
        tokens.push_back(pszExtra);

    std::uint32_t nSeed = 12345;
    const auto next = [&nSeed] {
        nSeed = nSeed * 1664525u + 1013904223u;
        return nSeed >> 8;
    };
    for (int nRun = 0; nRun < 200; ++nRun)
    {
        Calculator calc;
        calc.engine.m_bPrecedence = static_cast<int>(next() % 2);
        const int kPrecisions[] = {2, 4, 6, 14};
        calc.engine.m_nPrecision = kPrecisions[next() % 4];
        for (int nKey = 0; nKey < 500; ++nKey)
        {
            const std::string& token = tokens[next() % tokens.size()];
            calc.PressToken(token);
            ASSERT_GE(calc.engine.m_nLevel, 0);
            ASSERT_LE(calc.engine.m_nLevel, 2);
            ASSERT_GE(calc.engine.m_nDeferredCount, 0);
            if (token.size() == 1 && token[0] >= '0' && token[0] <= '9')
                ExpectDigitShowsTheEntry(calc, token);
        }
    }
}
} // namespace
