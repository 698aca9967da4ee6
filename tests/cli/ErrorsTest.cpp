/*
 * Runs quibbo-keys on input it must refuse and holds it to the exact message and status 2. Two
 * tables drive most of the work, one of unknown tokens and one of bad options, and each row
 * becomes a test of its own. A token row is run twice, plain and with --trace, because the keys
 * before the bad token are still pressed, which only the trace shows. Two further tests use
 * standard input, for a position far into it and for tokens unfit to print as they are.
 */
#include "KeysProcess.h"

#include <gtest/gtest.h>

namespace
{
struct UnknownTokenCase
{
    const char* pszName;
    const char* pszArgs;
    // The token in its quotes and its position, counted from 1; the test adds the text around
    // them.
    const char* pszMessage;
    // One line for each key pressed before the stop: token, display and state, parted by tabs.
    // Empty when the first token is already the unknown one.
    std::vector<std::string> tracedLines;
};

// googletest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const UnknownTokenCase& c, std::ostream* os)
{
    *os << c.pszName << ": " << testing::PrintToString(c.pszArgs);
}

class UnknownToken : public testing::TestWithParam<UnknownTokenCase>
{
};

TEST_P(UnknownToken, StopsTheRunWithStatusTwo)
{
    const UnknownTokenCase& c = GetParam();
    const std::vector<std::string> args = Words(c.pszArgs);

    const KeysRun plain = RunKeys(args);
    EXPECT_EQ(plain.nExitCode, 2) << Joined(args);
    EXPECT_EQ(plain.strErr, std::string("quibbo-keys: unknown token ") + c.pszMessage + " (see quibbo-keys --help)\n");
    EXPECT_EQ(plain.strOut, "") << "no result is printed for a run that stopped";

    // --trace has to go in front: behind the "--" of the OptionAfterDoubleDash row it would be
    // read as a token.
    std::vector<std::string> traceArgs = {"--trace"};
    traceArgs.insert(traceArgs.end(), args.begin(), args.end());
    const KeysRun traced = RunKeys(traceArgs);
    EXPECT_EQ(traced.nExitCode, 2);
    EXPECT_EQ(traced.OutLines(), c.tracedLines) << "the keys before the unknown token are pressed and traced";
}

// Positions count tokens, not keys: in "123 45 ?" five keys are pressed, yet "?" is at position 3.
// A digit run with a letter in it is refused whole, so "5 12x" traces the 5 but neither 1 nor 2.
INSTANTIATE_TEST_SUITE_P(
    Tokens, UnknownToken,
    testing::Values(
        UnknownTokenCase{"AfterKeys", "1 + foo 2", "\"foo\" at position 3", {"1\t1\tReady", "+\t1\t"}},
        UnknownTokenCase{"First", "sin( 30", "\"sin(\" at position 1", {}},
        UnknownTokenCase{"DigitsWithALetterPressNothing", "5 12x", "\"12x\" at position 2", {"5\t5\tReady"}},
        UnknownTokenCase{"PositionCountsTokensNotKeys",
                         "123 45 ?",
                         "\"?\" at position 3",
                         {"1\t1\tReady", "2\t12\tReady", "3\t123\tReady", "4\t1234\tReady", "5\t12345\tReady"}},
        UnknownTokenCase{"MenuTokenNeedsItsValue", "res:3", "\"res:3\" at position 1", {}},
        UnknownTokenCase{"OptionAfterDoubleDash", "-- --trace", "\"--trace\" at position 1", {}}),
    [](const auto& row) { return std::string(row.param.pszName); });

TEST(UnknownTokenStdin, PositionCountsAcrossTheWholeInput)
{
    std::string keys;
    for (int i = 0; i < 30000; ++i)
        keys += "1 +\n";
    // The loop gives 30000 lines of two tokens, 60000 in all; "=" is 60001 and "bogus" 60002.
    keys += "= bogus 7";
    const KeysRun run = RunKeys({}, keys);
    EXPECT_EQ(run.nExitCode, 2);
    EXPECT_EQ(run.strErr, "quibbo-keys: unknown token \"bogus\" at position 60002 (see quibbo-keys --help)\n");
    EXPECT_EQ(run.strOut, "");
}

TEST(UnknownTokenStdin, LongOrUnprintableTokenIsShownShortAndSafe)
{
    const KeysRun longRun = RunKeys({}, "1 " + std::string(100000, 'x'));
    EXPECT_EQ(longRun.nExitCode, 2);
    EXPECT_EQ(longRun.strErr, "quibbo-keys: unknown token \"" + std::string(80, 'x')
                                  + "...\" at position 2 (see quibbo-keys --help)\n");

    // The literal has six characters, so a length of 7 takes in its final zero too: a zero byte
    // belongs to the token and is shown as \x00.
    const KeysRun controlRun = RunKeys({}, std::string("1\x1b[2J\x7f", 7));
    EXPECT_EQ(controlRun.nExitCode, 2);
    EXPECT_EQ(controlRun.strErr,
              "quibbo-keys: unknown token \"1\\x1b[2J\\x7f\\x00\" at position 1 (see quibbo-keys --help)\n");
}

// A bad option: a message naming it, status 2, nothing pressed.
struct BadOptionCase
{
    const char* pszName;
    // Kept as separate arguments, since a value may be empty or, like " 4", begin with a space.
    std::vector<std::string> args;
    const char* pszMessage;
};

void PrintTo(const BadOptionCase& c, std::ostream* os) { *os << c.pszName << ": " << testing::PrintToString(c.args); }

class BadOption : public testing::TestWithParam<BadOptionCase>
{
};

TEST_P(BadOption, StopsBeforeAnyKey)
{
    const BadOptionCase& c = GetParam();
    // The keys on standard input are good and would print a result if the option were let through.
    const KeysRun run = RunKeys(c.args, "1 + 2 =");
    EXPECT_EQ(run.nExitCode, 2) << Joined(c.args);
    EXPECT_EQ(run.strErr, std::string("quibbo-keys: ") + c.pszMessage + "\nTry quibbo-keys --help for more.\n");
    EXPECT_EQ(run.strOut, "");
}

// A number must be the whole value: "1.5", "4x" and " 4" are refused although each has an integer
// in it, and 2147483648 is one more than a 32-bit int holds. An empty value ("--precision=") and a
// missing one get different messages.
INSTANTIATE_TEST_SUITE_P(
    Options, BadOption,
    testing::Values(
        BadOptionCase{"PrecisionNotANumber", {"--precision", "abc"}, "--precision needs an integer, not \"abc\""},
        BadOptionCase{"PrecisionNotAnInteger", {"--precision", "1.5"}, "--precision needs an integer, not \"1.5\""},
        BadOptionCase{"PrecisionTrailingText", {"--precision=4x"}, "--precision needs an integer, not \"4x\""},
        BadOptionCase{"PrecisionEmpty", {"--precision="}, "--precision needs an integer, not \"\""},
        BadOptionCase{"PrecisionBeyondProfileRange",
                      {"--precision", "2147483648"},
                      "--precision needs an integer, not \"2147483648\""},
        BadOptionCase{"PrecisionWithSpace", {"--precision", " 4"}, "--precision needs an integer, not \" 4\""},
        BadOptionCase{"PrecisionMissing", {"--precision"}, "option --precision needs a value"},
        BadOptionCase{"PrecedenceMaybe", {"--precedence", "maybe"}, "--precedence needs on or off, not \"maybe\""},
        BadOptionCase{"PrecedenceMissing", {"2", "--precedence"}, "option --precedence needs a value"},
        BadOptionCase{"TraceWithValue", {"--trace=yes"}, "option --trace takes no value"},
        BadOptionCase{"UnknownOption", {"1", "--verbose"}, "unknown option --verbose"}),
    [](const auto& row) { return std::string(row.param.pszName); });
} // namespace
