/*
 * Carries out one text token on a session, trying its readings in a fixed order: a run of digits
 * and points, then a key, then a command. The first reading that fits is pressed or run and then
 * reported through onStep.
 */
#include "keypad/TokenRunner.h"

#include "keypad/CalculatorSession.h"
#include "keypad/CommandTable.h"
#include "keypad/KeyTable.h"
#include "keypad/KeyTokens.h"

namespace TokenRunner
{
namespace
{
void Step(const StepFn& onStep, const char* pszToken)
{
    // Calling an empty std::function throws, and onStep is empty by default.
    if (onStep)
        onStep(pszToken);
}
} // namespace

bool RunDigits(std::string_view digits, CCalculatorSession& session, const StepFn& onStep)
{
    // The whole text is checked before the first press, so a mixed token leaves the session
    // untouched.
    if (!KeyTokens::IsDigitRun(digits))
        return false;
    for (const char c : digits)
    {
        const KeyInfo& key = KeyTokens::DigitKey(c);
        session.Press(key);
        Step(onStep, key.pszToken);
    }
    return true;
}

bool Run(std::string_view token, CCalculatorSession& session, const StepFn& onStep)
{
    if (RunDigits(token, session, onStep))
        return true;
    if (const KeyInfo* pKey = KeyTokens::Find(token))
    {
        session.Press(*pKey);
        Step(onStep, pKey->pszToken);
        return true;
    }
    // A command without a handler counts as an unknown token.
    if (const CommandInfo* pCommand = FindCommandToken(token); pCommand && pCommand->pfnHandler)
    {
        pCommand->pfnHandler(session);
        Step(onStep, pCommand->pszToken);
        return true;
    }
    return false;
}
} // namespace TokenRunner
