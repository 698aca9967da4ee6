#include "cli/KeyRunner.h"

#include "cli/AsciiText.h"
#include "cli/KeySession.h"
#include "cli/KeysOutput.h"
#include "cli/MenuCommands.h"
#include "cli/Options.h"
#include "cli/TokenReader.h"
#include "keypad/KeyTokens.h"

namespace
{
// Enough of an unknown token to recognise it.
constexpr std::size_t nShownTokenBytes = 80;

// Presses the keys one token stands for; false when it names nothing.
bool RunToken(std::string_view token, CKeySession& session, CKeysOutput& output)
{
    if (KeyTokens::IsDigitRun(token))
    {
        for (const char c : token)
        {
            const KeyInfo& key = KeyTokens::DigitKey(c);
            session.Press(key);
            output.Step(key.pszToken, session.Window());
        }
        return true;
    }
    if (const KeyInfo* pKey = KeyTokens::Find(token))
    {
        session.Press(*pKey);
        output.Step(pKey->pszToken, session.Window());
        return true;
    }
    if (const MenuCommand* pCommand = FindMenuCommand(token))
    {
        pCommand->pfnRun(session);
        output.Step(pCommand->pszToken, session.Window());
        return true;
    }
    return false;
}
} // namespace

int RunTokens(const KeysOptions& options, CTokenReader& reader, std::FILE* pOut, std::FILE* pErr)
{
    CKeySession session(options.nPrecision, options.bPrecedence);
    CKeysOutput output(pOut, options.bTrace);

    std::string_view token;
    for (unsigned long long nPosition = 1; reader.Next(token); ++nPosition)
    {
        if (!RunToken(token, session, output))
        {
            // The keys before it stay pressed and traced; no result is printed.
            output.Flush();
            std::fprintf(pErr, "quibbo-keys: unknown token \"%s\" at position %llu (see quibbo-keys --help)\n",
                         AsciiText::Printable(token, nShownTokenBytes).c_str(), nPosition);
            return nExitUsage;
        }
    }
    if (reader.ReadFailed())
    {
        output.Flush();
        std::fprintf(pErr, "quibbo-keys: cannot read the keys from standard input\n");
        return nExitFailure;
    }

    output.Finish(session.Window());
    if (!output.Flush())
    {
        std::fprintf(pErr, "quibbo-keys: cannot write to standard output\n");
        return nExitFailure;
    }
    return nExitOk;
}
