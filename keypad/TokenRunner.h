#pragma once

#include <functional>
#include <string_view>

class CCalculatorSession;

// Runs the tokens of quibbo-keys and of the key-sequence tests on a session:
// a key's token or alias (keypad/KeyTokens.h), a number such as 12 or 1.5
// (its digits and points pressed in turn), or a command's token
// (keypad/CommandTable.h). The fuzzer gives the same keys and commands.
namespace TokenRunner
{
// Hears of each key pressed and each command given, by its canonical token.
using StepFn = std::function<void(const char* pszToken)>;

// false, with nothing pressed, when the token names nothing.
bool Run(std::string_view token, CCalculatorSession& session, const StepFn& onStep = {});
// Presses the digits and points of a number one by one; false, with nothing
// pressed, when the text is not made of them alone.
bool RunDigits(std::string_view digits, CCalculatorSession& session, const StepFn& onStep = {});
} // namespace TokenRunner
