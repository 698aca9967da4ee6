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

    std::vector<std::string> OutLines() const;
};

struct KeysInvocation
{
    std::vector<std::string> args;
    // Standard input; without it the process reads an empty stdin.
    std::optional<std::string> stdinText;
    // Environment variables set (or replaced) for the process.
    std::map<std::string, std::string> environment;
};

KeysRun RunKeys(const KeysInvocation& invocation);
inline KeysRun RunKeys(std::vector<std::string> args, std::optional<std::string> stdinText = std::nullopt)
{
    return RunKeys(KeysInvocation{std::move(args), std::move(stdinText), {}});
}

// Splits "a b c" on spaces, to write argument lists as they are typed.
std::vector<std::string> Words(const std::string& text);
// A string for a failure message: the arguments as typed.
std::string Joined(const std::vector<std::string>& args);
