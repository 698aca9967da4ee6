#include "KeysProcess.h"

#include <gtest/gtest.h>

namespace
{
TEST(StdinKeys, ReadWhenNoKeyArgumentsAreGiven)
{
    const KeysRun run = RunKeys({"--precision", "4"}, "1 / 3 =\n");
    EXPECT_EQ(run.nExitCode, 0) << run.strErr;
    EXPECT_EQ(run.strOut, "0.3333\n");
}

TEST(StdinKeys, AnyWhiteSpaceSeparatesTokens)
{
    const KeysRun run = RunKeys({}, "  1\t+\r\n2\n\n\v=\f");
    EXPECT_EQ(run.nExitCode, 0) << run.strErr;
    EXPECT_EQ(run.strOut, "3\n");
}

TEST(StdinKeys, EmptyInputShowsTheStartingDisplay)
{
    EXPECT_EQ(RunKeys({}, "").strOut, "0\n");
    EXPECT_EQ(RunKeys({"--trace"}, " \n").strOut, "");
}

TEST(StdinKeys, IgnoredWhenKeyArgumentsAreGiven)
{
    const KeysRun run = RunKeys({"7"}, "9 9 9");
    EXPECT_EQ(run.strOut, "7\n");
}

TEST(StdinKeys, OneSessionForTheWholeInput)
{
    // Lines do not start new calculations: the memory and the pending
    // operation carry over.
    const KeysRun run = RunKeys({"--trace"}, "6 MS C\n2 +\nMR =\n");
    ASSERT_EQ(run.nExitCode, 0) << run.strErr;
    ASSERT_EQ(run.OutLines().size(), 7u);
    EXPECT_EQ(run.OutLines().back(), "=\t8\t");
}

// Tokens are read in chunks: every token must survive being cut by a chunk
// boundary, wherever the boundaries fall.
TEST(StdinKeys, LongStreamLosesNoToken)
{
    std::string keys;
    int nRounds = 0;
    while (keys.size() < 600 * 1024)
    {
        // Varying padding moves the token edges across every byte offset.
        keys += std::string(static_cast<std::size_t>(nRounds % 7), ' ');
        keys += "1 + 2 = Clear Backspace sqrt\n";
        ++nRounds;
    }
    keys += "MR 12345 ";
    const KeysRun run = RunKeys({}, keys);
    EXPECT_EQ(run.nExitCode, 0) << run.strErr;
    EXPECT_EQ(run.strOut, "12345\n");
}

TEST(StdinKeys, TraceOfLongStreamHasEveryKey)
{
    std::string keys;
    const int nRounds = 50000;
    for (int i = 0; i < nRounds; ++i)
        keys += "1 + ";
    keys += "1 =";
    const KeysRun run = RunKeys({"--trace"}, keys);
    ASSERT_EQ(run.nExitCode, 0) << run.strErr;
    const std::vector<std::string> lines = run.OutLines();
    ASSERT_EQ(lines.size(), 2u * nRounds + 2);
    EXPECT_EQ(lines[2 * nRounds - 1], "+\t50000\t");
    EXPECT_EQ(lines.back(), "=\t50001\t");
}
} // namespace
