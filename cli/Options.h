#pragma once

#include <string>
#include <vector>

// What the command line asks of quibbo-keys.
struct KeysOptions
{
    // Starting display precision, taken unchanged as a stored profile value is.
    int nPrecision = 14;
    bool bPrecedence = true;
    bool bTrace = false;
    bool bHelp = false;
    bool bVersion = false;
    // --key-numbers, which --help leaves out: each key's control number and
    // token, for tools that encode keys by their numbers (the fuzzer's seeds).
    bool bKeyNumbers = false;
    // The KEY arguments, in order; empty means read the keys from stdin.
    std::vector<std::string> keyArgs;
};

// Fills options from argv. Options may stand anywhere among the keys; "--"
// ends them, so that every later argument is a key. On a bad option returns
// false with a one-line message in strError.
bool ParseOptions(int argc, const char* const* argv, KeysOptions& options, std::string& strError);
