#include "cli/KeyRunner.h"

#include "cli/KeysOutput.h"
#include "cli/Options.h"
#include "cli/TokenReader.h"
#include "keypad/CalculatorSession.h"
#include "keypad/TerminalText.h"
#include "keypad/TokenRunner.h"

#include <string>

namespace
{
// Enough of an unknown token to recognise it.
constexpr std::size_t nShownTokenBytes = 80;

// Runs one token, tracing each key and command; false when it names nothing.
bool RunToken(std::string_view token, CHeadlessSession& session, CKeysOutput& output)
{
    return TokenRunner::Run(token, session.Session(),
                            [&](const char* pszToken) { output.Step(pszToken, session.Window()); });
}

// A piece of a token too long to hold whole, far longer than any key or
// command name: only a digit run can be such a token, and its keys are
// pressed as it streams; false as soon as the token is not one.
bool RunLongTokenPiece(const TokenPiece& piece, CHeadlessSession& session, CKeysOutput& output)
{
    if (piece.text.empty())
        return true;
    return TokenRunner::RunDigits(piece.text, session.Session(),
                                  [&](const char* pszToken) { output.Step(pszToken, session.Window()); });
}
} // namespace

int RunTokens(const KeysOptions& options, CTokenReader& reader, std::FILE* pOut, std::FILE* pErr)
{
    CHeadlessSession session({.bPrecedence = options.bPrecedence ? 1 : 0, .nPrecision = options.nPrecision});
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
