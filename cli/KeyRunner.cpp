#include "cli/KeyRunner.h"

#include "cli/KeySession.h"
#include "cli/KeysOutput.h"
#include "cli/MenuCommands.h"
#include "cli/Options.h"
#include "cli/TokenReader.h"
#include "keypad/KeyTokens.h"
#include "keypad/TerminalText.h"

#include <string>

namespace
{
// Enough of an unknown token to recognise it.
constexpr std::size_t nShownTokenBytes = 80;

void PressDigits(std::string_view digits, CKeySession& session, CKeysOutput& output)
{
    for (const char c : digits)
    {
        const KeyInfo& key = KeyTokens::DigitKey(c);
        session.Press(key);
        output.Step(key.pszToken, session.Window());
    }
}

// Presses the keys one token stands for; false when it names nothing.
bool RunToken(std::string_view token, CKeySession& session, CKeysOutput& output)
{
    if (KeyTokens::IsDigitRun(token))
    {
        PressDigits(token, session, output);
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

// A piece of a token too long to hold whole, far longer than any key or
// command name: only a digit run can be such a token, and its keys are
// pressed as it streams; false as soon as the token is not one.
bool RunLongTokenPiece(const TokenPiece& piece, CKeySession& session, CKeysOutput& output)
{
    if (piece.text.empty())
        return true;
    if (!KeyTokens::IsDigitRun(piece.text))
        return false;
    PressDigits(piece.text, session, output);
    return true;
}
} // namespace

int RunTokens(const KeysOptions& options, CTokenReader& reader, std::FILE* pOut, std::FILE* pErr)
{
    CKeySession session(options.nPrecision, options.bPrecedence);
    CKeysOutput output(pOut, options.bTrace);

    TokenPiece piece;
    unsigned long long nPosition = 0;
    // The beginning of a token that comes in pieces, for the message.
    std::string strLongToken;
    while (reader.Next(piece))
    {
        bool bKnown = false;
        std::string_view shown = piece.text;
        if (piece.bFirst)
            ++nPosition;
        if (piece.bFirst && piece.bLast)
            bKnown = RunToken(piece.text, session, output);
        else
        {
            if (piece.bFirst)
                strLongToken.assign(piece.text.substr(0, 2 * nShownTokenBytes));
            shown = strLongToken;
            bKnown = RunLongTokenPiece(piece, session, output);
        }
        if (output.Failed())
        {
            std::fprintf(pErr, "quibbo-keys: cannot write to standard output\n");
            return nExitFailure;
        }
        if (!bKnown)
        {
            // The keys before it stay pressed and traced; no result is printed.
            output.Flush();
            std::fprintf(pErr, "quibbo-keys: unknown token \"%s\" at position %llu (see quibbo-keys --help)\n",
                         TerminalText::Printable(shown, nShownTokenBytes).c_str(), nPosition);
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
