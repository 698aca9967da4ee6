#pragma once

#include <string_view>

struct KeyInfo;

// The names of the keys, read from the key table: each key's canonical token
// and its aliases, compared without regard to case. quibbo-keys and the tests
// press keys by them.
namespace KeyTokens
{
// The key a name or alias stands for; nullptr when none.
const KeyInfo* Find(std::string_view token);

// A token made only of digits and points presses those keys one by one.
bool IsDigitRun(std::string_view token);
// The key of one character of a digit run.
const KeyInfo& DigitKey(char c);
} // namespace KeyTokens
