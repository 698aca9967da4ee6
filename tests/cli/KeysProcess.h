#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs the built quibbo-keys as a separate process, as a user or a script
// would, and collects what it printed.
struct KeysRun
{
    int nExitCode = -1;
    std::string strOut;
    std::string strErr;
    // The largest resident set the process had, in kilobytes.
    long nPeakKilobytes = 0;
    // How far it read standard input (a file given as stdinText).
    long long nStdinRead = 0;

    std::vector<std::string> OutLines() const;
};

struct KeysInvocation
{
    std::vector<std::string> args;
    // Standard input; without it the process reads an empty stdin.
    std::optional<std::string> stdinText;
    // Environment variables set (or replaced) for the process.
    std::map<std::string, std::string> environment;
    // Files opened in place of stdinText and of the collected stdout, such
    // as /dev/zero and /dev/full.
    std::optional<std::string> stdinPath;
    std::optional<std::string> stdoutPath;
};

KeysRun RunKeys(const KeysInvocation& invocation);
inline KeysRun RunKeys(std::vector<std::string> args, std::optional<std::string> stdinText = std::nullopt)
{
    KeysInvocation invocation;
    invocation.args = std::move(args);
    invocation.stdinText = std::move(stdinText);
    return RunKeys(invocation);
}

// Splits "a b c" on spaces, to write argument lists as they are typed.
std::vector<std::string> Words(const std::string& text);
// A string for a failure message: the arguments as typed.
std::string Joined(const std::vector<std::string>& args);
