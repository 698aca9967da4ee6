/*
 * Feeds quibbo-keys input without end, very long tokens, an output that cannot be written and
 * bytes that could upset a terminal. The first tests check that memory stays bounded and that
 * reading stops as soon as the outcome is settled, using the peak memory and the count of bytes
 * read that KeysRun reports. The later ones are tables of tokens and options with the exact text
 * the error message may show for them.
 */
#include "KeysProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
const std::string kUnknownPrefix = "quibbo-keys: unknown token \"";
// Position 1 is part of the text, so this fits only runs whose first token is the bad one.
const std::string kUnknownSuffix = "\" at position 1 (see quibbo-keys --help)\n";

// How much more memory a run took than a run of one key.
long ExtraKilobytes(const KeysRun& run)
{
    // Measured once, at the first call, and shared by the later ones; taking it off leaves what
    // the input itself cost.
    static const long nBaseline = RunKeys({}, "1").nPeakKilobytes;
    return run.nPeakKilobytes - nBaseline;
}

TEST(EndlessInput, NulBytesAreAnUnknownTokenAtOnce)
{
    KeysInvocation invocation;
    // /dev/zero never ends, so the run comes back only if the program gives up on the token
    // without looking for its end.
    invocation.stdinPath = "/dev/zero";
    const KeysRun run = RunKeys(invocation);
    EXPECT_EQ(2, run.nExitCode);
    // The limit of 80 counts bytes of the token, not characters shown: 80 zero bytes make 320
    // characters here.
    std::string strShown;
    for (int i = 0; i < 80; ++i)
        strShown += "\\x00";
    EXPECT_EQ(kUnknownPrefix + strShown + "..." + kUnknownSuffix, run.strErr);
    EXPECT_LT(ExtraKilobytes(run), 4096);
}

// A digit run is pressed as it streams: only the first digits fit the
// display, and the token is never held whole.
TEST(EndlessInput, LongDigitTokenRunsInBoundedMemory)
{
    // 24 MiB, six times the 4096 kB allowed below, so a program that held the token whole would
    // fail the test.
    const std::size_t nDigits = std::size_t{24} << 20;
    const KeysRun run = RunKeys({}, "1" + std::string(nDigits, '7') + " <-- +/-");
    EXPECT_EQ(0, run.nExitCode) << run.strErr;
    // The 1 and 32765 sevens are all that is left of over 25 million digits; the minus sign shows
    // that the keys after the long token are still pressed.
    EXPECT_EQ("-1" + std::string(32765, '7') + "\n", run.strOut);
    EXPECT_LT(ExtraKilobytes(run), 4096);
}

TEST(EndlessInput, LongTokenEndingInJunkIsUnknown)
{
    const KeysRun run = RunKeys({}, "12" + std::string(200000, '7') + "x 5");
    EXPECT_EQ(2, run.nExitCode);
    // The x that spoils the token comes after 200002 digits, yet the message quotes its beginning:
    // "12" and 78 sevens make the 80 bytes shown.
    EXPECT_EQ(kUnknownPrefix + "12" + std::string(78, '7') + "..." + kUnknownSuffix, run.strErr);
    EXPECT_EQ("", run.strOut);
}

// With standard output failing, the run ends at the first failed write,
// without reading the rest of its input.
TEST(FailingOutput, TraceStopsAtTheFirstFailedWrite)
{
    std::string keys;
    while (keys.size() < (std::size_t{8} << 20))
        keys += "1 + ";
    KeysInvocation invocation;
    invocation.args = {"--trace"};
    invocation.stdinText = keys;
    // /dev/full can be opened, but every write to it fails for lack of space.
    invocation.stdoutPath = "/dev/full";
    const KeysRun run = RunKeys(invocation);
    EXPECT_EQ(1, run.nExitCode);
    EXPECT_EQ("quibbo-keys: cannot write to standard output\n", run.strErr);
    // A quarter of the 8 MiB, 2 MiB, leaves room for input read ahead before the first write
    // fails.
    EXPECT_LT(run.nStdinRead, static_cast<long long>(keys.size()) / 4);
}

TEST(FailingOutput, ResultWriteFailsWithStatusOne)
{
    KeysInvocation invocation;
    // Without --trace the result is the only output, so a failure in that one write must still
    // reach the exit status.
    invocation.args = {"1", "+", "2", "="};
    invocation.stdoutPath = "/dev/full";
    const KeysRun run = RunKeys(invocation);
    EXPECT_EQ(1, run.nExitCode);
    EXPECT_EQ("quibbo-keys: cannot write to standard output\n", run.strErr);
}

// Input echoed in a message: printable ASCII and printable UTF-8 characters
// as they are, every other byte as \xNN, cut between characters.
struct EchoCase
{
    const char* name;
    // Sent as the whole of standard input. Literals are split after an escape, as in "\x9b" "2J",
    // because a hex escape takes in every hex digit that follows it.
    std::string strToken;
    // What stands between the quotes of the message. A character that would cross the 80 bytes is
    // left out whole: 79 x and a three-byte character give 79 x and "...".
    std::string strShown;
};

// googletest prints a failing row through this, by name instead of by its bytes.
std::ostream& operator<<(std::ostream& os, const EchoCase& row) { return os << row.name; }

class UnknownTokenEcho : public testing::TestWithParam<EchoCase>
{
};

TEST_P(UnknownTokenEcho, ShowsOnlyPrintableText)
{
    const EchoCase& row = GetParam();
    const KeysRun run = RunKeys({}, row.strToken);
    EXPECT_EQ(2, run.nExitCode);
    EXPECT_EQ(kUnknownPrefix + row.strShown + kUnknownSuffix, run.strErr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bytes, UnknownTokenEcho, testing::Values(
    EchoCase{"PrintableCharacters", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
    EchoCase{"ControlSequenceIntroducerByte", "1\x9b" "2J", "1\\x9b2J"},
    EchoCase{"ControlSequenceIntroducerCharacter", "1\xc2\x9b" "2J", "1\\xc2\\x9b2J"},
    EchoCase{"EscapeAndBell", "\x1b]0;t\x07", "\\x1b]0;t\\x07"},
    EchoCase{"DirectionOverride", "a\xe2\x80\xae" "b", "a\\xe2\\x80\\xaeb"},
    EchoCase{"InvalidByte", "a\xff" "b", "a\\xffb"},
    EchoCase{"CharacterCutShort", "a\xe2\x82", "a\\xe2\\x82"},
    EchoCase{"CutBeforeCharacterAcrossTheLimit", std::string(79, 'x') + "\xe2\x82\xac", std::string(79, 'x') + "..."},
    EchoCase{"CutBeforeEscapeAcrossTheLimit", std::string(80, 'x') + "\x1b", std::string(80, 'x') + "..."}
), [](const testing::TestParamInfo<EchoCase>& param) { return std::string(param.param.name); });
// clang-format on

struct OptionEchoCase
{
    const char* name;
    std::vector<std::string> args;
    // The message between the program's name and the --help hint. Options are cut at 80 bytes like
    // tokens, the dashes counted: "--" and 78 of the 100 y.
    std::string strMessage;
};

std::ostream& operator<<(std::ostream& os, const OptionEchoCase& row) { return os << row.name; }

class OptionEcho : public testing::TestWithParam<OptionEchoCase>
{
};

TEST_P(OptionEcho, ShowsOnlyPrintableText)
{
    const OptionEchoCase& row = GetParam();
    const KeysRun run = RunKeys(row.args);
    EXPECT_EQ(2, run.nExitCode);
    EXPECT_EQ("quibbo-keys: " + row.strMessage + "\nTry quibbo-keys --help for more.\n", run.strErr);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Arguments, OptionEcho, testing::Values(
    OptionEchoCase{"UnknownOptionRetitlingTheTerminal", {"--bogus\x1b]0;title\x07"}, "unknown option --bogus\\x1b]0;title\\x07"},
    OptionEchoCase{"UnknownOptionWithC1Control", {"--x\xc2\x9b" "2J"}, "unknown option --x\\xc2\\x9b2J"},
    OptionEchoCase{"PrecisionValue", {"--precision", "\x1b[2J"}, "--precision needs an integer, not \"\\x1b[2J\""},
    OptionEchoCase{"PrecedenceValue", {"--precedence=\xe2\x80\xae" "on"}, "--precedence needs on or off, not \"\\xe2\\x80\\xaeon\""},
    OptionEchoCase{"OptionNameBeforeValue", {"--trace\x1b=1"}, "option --trace\\x1b takes no value"},
    OptionEchoCase{"LongOptionIsCut", {"--" + std::string(100, 'y')}, "unknown option --" + std::string(78, 'y') + "..."}
), [](const testing::TestParamInfo<OptionEchoCase>& param) { return std::string(param.param.name); });
// clang-format on
} // namespace
