/*
 * Drops locale variables whose values fail a text check from the process's environment, in two
 * passes: the first reports and collects them, the second unsets them. Does nothing except on
 * Unix.
 */
#include "shell/startup/LocaleVariables.h"

#include "keypad/TerminalText.h"
#include "shell/startup/ProgramMessages.h"

#include <QtGlobal>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#if defined(Q_OS_UNIX)
#include <unistd.h>

namespace
{
// Longer than any locale name the C library or a locale folder gives.
constexpr std::size_t nMaxLocaleNameBytes = 255;

bool IsLocaleVariable(std::string_view name)
{
    // substr stops at the end of a short name, so "LC" simply fails to match while "LC_ALL"
    // passes.
    return name == "LANG" || name == "LANGUAGE" || name.substr(0, 3) == "LC_";
}

// A value passes only if Printable, given the length limit, returns it unchanged.
bool CanNameALocale(std::string_view value) { return TerminalText::Printable(value, nMaxLocaleNameBytes) == value; }
} // namespace
#endif

void IgnoreUnnamedLocales()
{
#if defined(Q_OS_UNIX)
    // Collected first: unsetting a variable changes the environment being
    // walked.
    std::vector<std::string> ignored;
    for (char** ppszEntry = environ; *ppszEntry; ++ppszEntry)
    {
        const std::string_view entry(*ppszEntry);
        const std::size_t nEquals = entry.find('=');
        if (nEquals == std::string_view::npos || !IsLocaleVariable(entry.substr(0, nEquals))
            || CanNameALocale(entry.substr(nEquals + 1)))
            continue;
        ProgramMessages::Print(QStringLiteral("%1 is not a locale name; it is ignored")
                                   .arg(ProgramMessages::Shown(QByteArray(*ppszEntry))));
        // Copied because unsetenv needs a terminated name, and the view's text runs on into
        // "=value".
        ignored.emplace_back(entry.substr(0, nEquals));
    }
    for (const std::string& strName : ignored)
        ::unsetenv(strName.c_str());
#endif
}
