/*
 * Checks what quibbo-keys says about itself, through --help, --version and --key-numbers, and that
 * it leaves the desktop program's settings alone. The help text is compared with KeyTable, so a
 * key added to the table without a place in the help fails here. The settings test builds a home
 * directory of its own, runs the program in it twice and then looks at what is on the disk.
 */
#include "KeysProcess.h"

#include "keypad/KeyTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// What quibbo-keys prints for an option that must succeed quietly: status 0
// and nothing on standard error.
std::string QuietOutput(const std::vector<std::string>& args)
{
    const KeysRun run = RunKeys(args);
    // EXPECT, not ASSERT: a function that returns a value cannot use ASSERT, which returns
    // nothing.
    EXPECT_EQ(run.nExitCode, 0) << Joined(args);
    EXPECT_EQ(run.strErr, "") << Joined(args);
    return run.strOut;
}

TEST(Help, ShowsUsageKeysMenuTokensAndExamples)
{
    const std::string help = QuietOutput({"--help"});
    // rfind from position 0 can match only at the very start, so this asks whether the help begins
    // with the usage line.
    EXPECT_EQ(help.rfind("Usage: quibbo-keys [--precision N] [--precedence on|off] [--trace] KEY...\n", 0), 0u);
    for (const char* pszOption : {"--precision N", "--precedence on|off", "--trace", "--help", "--version"})
        EXPECT_NE(help.find(pszOption), std::string::npos) << pszOption;
    EXPECT_NE(help.find("  0 .. 9 "), std::string::npos);
    for (const KeyInfo& key : KeyTable())
    {
        const std::string_view canonical = key.pszToken;
        // The digits share the one entry "0 .. 9" checked above and have no entries of their own.
        if (canonical.size() == 1 && canonical[0] >= '0' && canonical[0] <= '9')
            continue;
        // The spaces around the token keep a short one, such as C, from being found inside a
        // longer word.
        for (const std::string& token : Words(std::string(key.pszToken) + " " + key.pszAliases))
            EXPECT_NE(help.find(" " + token + " "), std::string::npos) << "key token " << token;
    }
    for (const char* pszMenu : {"res:2", "res:4", "res:6", "res:max", "precedence", "new"})
        EXPECT_NE(help.find("  " + std::string(pszMenu) + " "), std::string::npos) << pszMenu;
    EXPECT_NE(help.find("quibbo-keys 2 + 3 ="), std::string::npos);
    EXPECT_NE(help.find("echo \"1 / 3 =\" | quibbo-keys --precision 4"), std::string::npos);
}

TEST(Help, WinsOverKeys)
{
    const KeysRun run = RunKeys({"1", "+", "--help"});
    EXPECT_EQ(run.nExitCode, 0);
    EXPECT_EQ(run.strOut.rfind("Usage:", 0), 0u);
}

TEST(Version, PrintsNameAndVersion)
{
    const KeysRun run = RunKeys({"--version"});
    EXPECT_EQ(run.nExitCode, 0);
    // QUIBBO_VERSION must be a string literal, as it is joined to its neighbours at compile time.
    EXPECT_EQ(run.strOut, "quibbo-keys " QUIBBO_VERSION "\n");
}

// The list that the fuzzer's seeds are written from: every key that can be
// pressed, by its control number and token, in the table's order. --help
// leaves the option out; it is for tools.
TEST(KeyNumbers, OneLinePerKeyWithItsControlNumber)
{
    const std::string list = QuietOutput({"--key-numbers"});
    EXPECT_EQ(list.rfind("1019\t=\n1018\tC\n1001\t1\n", 0), 0u);
    // The line breaks on both sides make this match a whole line, not part of a longer number or
    // token.
    EXPECT_NE(list.find("\n1022\tMS\n"), std::string::npos);
    EXPECT_NE(list.find("\n1043\tdeg/rad\n"), std::string::npos);
    EXPECT_EQ(list.find("1026"), std::string::npos) << "the display is no key";
    EXPECT_EQ(RunKeys({"--help"}).strOut.find("--key-numbers"), std::string::npos);
}

// The desktop program's stored settings neither change what quibbo-keys
// computes nor are touched by it.
TEST(Profile, NeitherReadNorWritten)
{
    namespace fs = std::filesystem;
    // The process number keeps test runs at the same time out of each other's directories.
    const fs::path home = fs::path(testing::TempDir()) / ("quibbo-keys-home-" + std::to_string(getpid()));
    const fs::path config = home / ".config";
    const fs::path profile = config / "Zentrel Software" / "Quibbo Scientific.conf";
    fs::remove_all(home);
    fs::create_directories(profile.parent_path());
    const std::string settings = "[Settings]\nPrecision=2\nPrecedence=0\n";
    // The temporary stream closes at the end of this statement, so the settings are on the disk
    // before the program starts.
    std::ofstream(profile) << settings;

    KeysInvocation invocation;
    invocation.environment = {{"HOME", home.string()}, {"XDG_CONFIG_HOME", config.string()}};
    // 2 + 3 * 4 gives 14 with precedence and would give 20 without it, as the profile's
    // Precedence=0 asks. The last two tokens change settings, which is when a program that stores
    // them would write.
    invocation.args = Words("1 / 3 = MS 2 + 3 * 4 = res:4 precedence");
    KeysRun run = RunKeys(invocation);
    EXPECT_EQ(run.strOut, "14\n");
    invocation.args = Words("1 / 3 =");
    run = RunKeys(invocation);
    // Neither the profile's Precision=2 nor the first run's res:4 has shortened the result.
    EXPECT_EQ(run.strOut, "0.3333333333333\n");

    std::size_t nFiles = 0;
    for (const auto& entry : fs::recursive_directory_iterator(home))
        nFiles += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(nFiles, 1u) << "no file may appear beside the profile";
    std::ifstream file(profile);
    // The extra parentheses keep this from being parsed as a function declaration; the stream
    // iterators read every byte, line breaks included.
    const std::string after((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, settings);
    fs::remove_all(home);
}
} // namespace
