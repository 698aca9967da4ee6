/*
 * Runs quibbo-keys on complete key sequences and compares its exact output. Each row holds a
 * command line as typed, which Words splits and RunKeys passes to a new process, so no calculator
 * state carries over between rows. PlainResult rows expect just the final display, while Trace
 * rows expect a line for each key with its canonical name, the display and the status.
 */
#include "KeysProcess.h"

#include <gtest/gtest.h>

namespace
{
// Without --trace: one line, the display after the last key.
struct ResultCase
{
    // Used as the row's test name, so it must be unique in its suite and free of spaces and
    // punctuation.
    const char* pszName;
    const char* pszArgs;
    const char* pszDisplay;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the row. PrintToString
// adds quotes, so an empty argument list stays visible.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.pszName << ": " << testing::PrintToString(c.pszArgs); }

class PlainResult : public testing::TestWithParam<ResultCase>
{
};

TEST_P(PlainResult, PrintsTheLastDisplay)
{
    const ResultCase& c = GetParam();
    const std::vector<std::string> args = Words(c.pszArgs);
    const KeysRun run = RunKeys(args);
    EXPECT_EQ(run.nExitCode, 0) << Joined(args) << ": " << run.strErr;
    // Comparing the whole output, line end included, also catches extra lines.
    EXPECT_EQ(run.strOut, std::string(c.pszDisplay) + "\n") << Joined(args);
    EXPECT_EQ(run.strErr, "");
}

// With precedence on, 2 + 3 * 4 is 2 + 12 = 14; with it off, 5 * 4 = 20. The precedence token
// toggles the setting, so two of them cancel out. Options count wherever they stand, even after
// the keys, but a res: token acts at its own place: after "1 / 3 =" it leaves the display as it
// was. The new token zeroes the display yet keeps memory and the pending operation, so 2 + new 3 =
// gives 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, PlainResult,
    testing::Values(
        ResultCase{"Sum", "2 + 3 =", "5"}, ResultCase{"FunctionOfResult", "12 + 3 = sqrt", "3.8729833462074"},
        ResultCase{"AliasesAndCase", "9 q clear 4 X", "0.25"}, ResultCase{"SpacesInsideOneArgument", "2\t+\n3 =", "5"},
        ResultCase{"StartShowsZero", "", "0"}, ResultCase{"ClearShowsZero", "9 C", "0"},
        ResultCase{"ExponentEntryShowsTwoParts", "1.5 e.000 5", "            1.5  005"},
        ResultCase{"PrecedenceOnByDefault", "2 + 3 * 4 =", "14"},
        ResultCase{"PrecedenceOffOption", "--precedence off 2 + 3 * 4 =", "20"},
        ResultCase{"PrecedenceOptionIgnoresCase", "--precedence OFF 2 + 3 * 4 =", "20"},
        ResultCase{"PrecedenceOnOption", "--precedence off --precedence on 2 + 3 * 4 =", "14"},
        ResultCase{"PrecedenceToken", "precedence 2 + 3 * 4 =", "20"},
        ResultCase{"PrecedenceTokenTwice", "Precedence PRECEDENCE 2 + 3 * 4 =", "14"},
        ResultCase{"PrecedenceTokenAfterOff", "--precedence off precedence 2 + 3 * 4 =", "14"},
        ResultCase{"DefaultPrecisionIsMax", "1 / 3 =", "0.3333333333333"},
        ResultCase{"PrecisionOption", "--precision 2 1 / 3 =", "0.33"},
        ResultCase{"PrecisionOptionWithEquals", "--precision=6 1 / 3 =", "0.333333"},
        ResultCase{"PrecisionWithPlusSign", "--precision +4 1 / 3 =", "0.3333"},
        ResultCase{"OddPrecisionFormatsAsMax", "--precision 8 1 / 3 =", "0.3333333333333"},
        ResultCase{"NegativePrecisionTaken", "--precision -1 1 / 3 =", "0.3333333333333"},
        ResultCase{"HugePrecisionTaken", "--precision 2147483647 1 / 3 =", "0.3333333333333"},
        ResultCase{"OptionsAfterKeys", "1 / 3 = --precision 4", "0.3333"},
        ResultCase{"ResolutionToken", "res:4 1 / 3 =", "0.3333"},
        ResultCase{"ResolutionTokenIgnoresCase", "RES:6 1 / 3 =", "0.333333"},
        ResultCase{"ResolutionOverridesOption", "--precision 2 res:max 1 / 3 =", "0.3333333333333"},
        ResultCase{"ResolutionKeepsTheDisplay", "1 / 3 = res:2", "0.3333333333333"},
        ResultCase{"NewShowsZero", "2 + 3 = new", "0"}, ResultCase{"NewKeepsThePendingOperation", "2 + new 3 =", "5"},
        ResultCase{"NewKeepsMemory", "7 MS new C MR", "7"}, ResultCase{"DoubleDashIsNoKey", "1 -- - 3 =", "-2"}),
    [](const auto& row) { return std::string(row.param.pszName); });

// With --trace: one line per key, "name TAB display TAB status".
struct TraceCase
{
    const char* pszName;
    const char* pszArgs;
    // Lines without their line ends. An empty status still leaves the tab before it, hence the
    // entries ending in a tab.
    std::vector<std::string> expectedLines;
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.pszName << ": " << testing::PrintToString(c.pszArgs); }

class Trace : public testing::TestWithParam<TraceCase>
{
};

TEST_P(Trace, PrintsOneLinePerKey)
{
    const TraceCase& c = GetParam();
    const std::vector<std::string> args = Words(std::string("--trace ") + c.pszArgs);
    const KeysRun run = RunKeys(args);
    // Stops here on failure, since comparing the lines of a failed run would only bury its error
    // text.
    ASSERT_EQ(run.nExitCode, 0) << Joined(args) << ": " << run.strErr;
    EXPECT_EQ(run.OutLines(), c.expectedLines) << Joined(args);
    // OutLines gives the same lines with or without a final line end, so that is checked
    // separately. No keys means no output at all.
    EXPECT_TRUE(run.strOut.empty() || run.strOut.back() == '\n');
}

// A status lasts until a key replaces it: "Precision = 2" survives the digit 1 and is emptied by
// the operator. In the parenthesis row, the closing key shows 3 + 4 = 7 and asks for =, which then
// gives 2 * 7 = 14.
INSTANTIATE_TEST_SUITE_P(
    Keys, Trace,
    testing::Values(
        TraceCase{"NothingPressedNothingPrinted", "", {}},
        TraceCase{"OperatorKeysRestoreTheEmptyStatus",
                  "12 + 3 =",
                  {"1\t1\tReady", "2\t12\tReady", "+\t12\t", "3\t3\t", "=\t15\t"}},
        TraceCase{"CanonicalNamesForAliases", "9 SQRT f9 bs", {"9\t9\tReady", "sqrt\t3\t", "+/-\t-3\t", "<--\t-3\t"}},
        TraceCase{"ParenthesisStatus",
                  "2 * ( 3 + 4 ) =",
                  {"2\t2\tReady", "*\t2\t", "(\t2\t(", "3\t3\t(", "+\t3\t", "4\t4\t", ")\t7\tResult pending, hit = key",
                   "=\t14\t"}},
        TraceCase{"ExponentEntryKeepsItsSpaces", "1 e 5", {"1\t1\tReady", "e.000\t1\t", "5\t              1  005\t"}},
        TraceCase{"MenuCommandsAreTraced",
                  "res:2 1 / 3 = RES:MAX Precedence new",
                  {"res:2\t0\tPrecision = 2", "1\t1\tPrecision = 2", "/\t1\t", "3\t3\t", "=\t0.33\t",
                   "res:max\t0.33\tPrecision = MAX", "precedence\t0.33\tPrecision = MAX", "new\t0\tPrecision = MAX"}},
        TraceCase{"ResolutionStatusTexts", "res:4 res:6", {"res:4\t0\tPrecision = 4", "res:6\t0\tPrecision = 6"}}),
    [](const auto& row) { return std::string(row.param.pszName); });
} // namespace
