#pragma once

#include <string_view>

struct KeyInfo;

// The key names quibbo-keys understands, read from the key table: each key's
// canonical token and its aliases, compared without regard to case.
namespace KeyTokens
{
// The key a name or alias stands for; nullptr when none.
const KeyInfo* Find(std::string_view token);

// A token made only of digits and points presses those keys one by one.
bool IsDigitRun(std::string_view token);
// The key of one character of a digit run.
const KeyInfo& DigitKey(char c);
} // namespace KeyTokens
