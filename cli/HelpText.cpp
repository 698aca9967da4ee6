/*
 * Builds the command-line help, the version line and a plain list of key numbers, all written to
 * the FILE the caller passes. The help is fixed usage text, then rows generated from the key and
 * command tables, then fixed examples, so a key or command added to its table shows up in the help
 * by itself. PrintRow lays out each generated row, and ShortDescription cuts a key's description
 * down to a single clause. Write errors are not looked at here, so the caller has to check the
 * stream afterwards.
 */
#include "cli/HelpText.h"

#include "keypad/AsciiText.h"
#include "keypad/CommandTable.h"
#include "keypad/KeyTable.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr const char* pszUsage = R"(Usage: quibbo-keys [--precision N] [--precedence on|off] [--trace] KEY...
       quibbo-keys [OPTION...] < FILE

Presses keys on a calculator without a window and prints what its display
shows. The KEY arguments are joined with spaces and split on white space into
tokens; with no KEY arguments the tokens are read from standard input, all of
them one calculation. Tokens are case-insensitive.

Options:
  --precision N         starting display precision, as the Resolution menu
                        sets it: 2, 4, 6 or 14 (Max, the default); any other
                        integer is taken and formats as Max does
  --precedence on|off   starting order of precedence (default on)
  --trace               print one line per key: key, TAB, display, TAB,
                        status line
  --help                show this help and exit
  --version             show the version and exit
  --                    every later argument is a key

Without --trace the one line printed is the display after the last key. An
unknown token stops the run with exit status 2; the keys before it have been
pressed. Nothing is read from or written to the desktop program's settings.

Keys (a token of digits and "." presses those keys one by one):
)";

constexpr const char* pszExamples = R"(
Examples:
  quibbo-keys 2 + 3 =                      prints 5
  quibbo-keys 12 + 3 = sqrt                prints 3.8729833462074
  echo "1 / 3 =" | quibbo-keys --precision 4
                                           prints 0.3333
  quibbo-keys --precedence off 2 + 3 '*' 4 =
                                           prints 20
  quibbo-keys --trace 30 sin               shows each key's display
)";

bool IsDigitKey(const KeyInfo& key)
{
    // The size test comes first, so token[0] is never read from an empty token.
    const std::string_view token = key.pszToken;
    return token.size() == 1 && token[0] >= '0' && token[0] <= '9';
}

// The first clause of the key's description, or the second when the first
// only repeats the key's name.
std::string ShortDescription(const KeyInfo& key)
{
    // For a token "sin" described as "sin, sine of x, in degrees", the first clause only repeats
    // the token, so it is dropped and "sine of x" is returned.
    std::string_view text = key.plain.pszDescription;
    std::size_t nComma = text.find(", ");
    if (nComma != std::string_view::npos && AsciiText::EqualsNoCase(text.substr(0, nComma), key.pszToken))
    {
        text.remove_prefix(nComma + 2);
        nComma = text.find(", ");
    }
    // When no comma is left, nComma is npos and substr returns all the remaining text.
    return std::string(text.substr(0, nComma));
}

void PrintRow(std::FILE* pFile, std::string_view tokens, std::string_view description)
{
    // A string_view need not end in a null, so the precision in "%.*s" limits what is read; it has
    // to be passed as an int. The width 22 pads short tokens but cuts nothing, so a longer one
    // pushes its description to the right.
    std::fprintf(pFile, "  %-22.*s  %.*s\n", static_cast<int>(tokens.size()), tokens.data(),
                 static_cast<int>(description.size()), description.data());
}
} // namespace

void PrintHelp(std::FILE* pFile)
{
    std::fputs(pszUsage, pFile);

    std::vector<const KeyInfo*> keys;
    // Keys without a handler cannot be pressed and those without a token cannot be typed, so both
    // are left out. The digits share the single row printed below. The pointers are used after
    // this loop, so they rely on the table's entries staying in place.
    for (const KeyInfo& key : KeyTable())
        if (key.pfnHandler != nullptr && *key.pszToken != '\0' && !IsDigitKey(key))
            keys.push_back(&key);
    std::sort(keys.begin(), keys.end(), [](const KeyInfo* a, const KeyInfo* b) { return a->nControl < b->nControl; });

    PrintRow(pFile, "0 .. 9", "Digits");
    for (const KeyInfo* pKey : keys)
    {
        std::string tokens = pKey->pszToken;
        if (pKey->pszAliases && *pKey->pszAliases != '\0')
            tokens.append(" ").append(pKey->pszAliases);
        PrintRow(pFile, tokens, ShortDescription(*pKey));
    }

    std::fputs("\nMenu commands:\n", pFile);
    for (const CommandInfo& command : CommandTable())
        if (*command.pszToken != '\0')
            PrintRow(pFile, command.pszToken, command.pszDescription);

    std::fputs(pszExamples, pFile);
}

void PrintVersion(std::FILE* pFile) { std::fputs("quibbo-keys " QUIBBO_VERSION "\n", pFile); }

void PrintKeyNumbers(std::FILE* pFile)
{
    // Unlike the help, this keeps digits and also keys with an empty token, whose line then ends
    // right after the tab.
    for (const KeyInfo& key : KeyTable())
        if (key.pfnHandler != nullptr)
            std::fprintf(pFile, "%d\t%s\n", key.nControl, key.pszToken);
}
