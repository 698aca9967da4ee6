/*
 * Turns argv into a KeysOptions in one pass from left to right. Each argument is either kept as a
 * key or split into an option name and value, which the small parsers check before storing. A
 * repeated option overrides the earlier one, and after an error the options read so far remain
 * set.
 */
#include "cli/Options.h"

#include "keypad/AsciiText.h"
#include "keypad/TerminalText.h"

#include <charconv>
#include <string_view>

namespace
{
// Enough of an argument to recognise it.
constexpr std::size_t nShownArgBytes = 80;

// An argument as a message may show it.
std::string Shown(std::string_view arg) { return TerminalText::Printable(arg, nShownArgBytes); }

// Any integer a 32-bit profile value can hold; a leading "+" is allowed.
bool ParsePrecision(std::string_view text, int& nPrecision)
{
    // from_chars accepts "-" but not "+", so one plus is removed: "+4" becomes "4". "+-4" and a
    // lone "+" keep theirs and are rejected below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    int nValue = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nValue);
    // The whole text must be used up: "4x" parses as 4 but stops before the "x", so it fails. A
    // number too large for an int sets error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return false;
    nPrecision = nValue;
    return true;
}

bool ParseSwitch(std::string_view text, bool& bOn)
{
    if (AsciiText::EqualsNoCase(text, "on"))
        bOn = true;
    else if (AsciiText::EqualsNoCase(text, "off"))
        bOn = false;
    else
        return false;
    return true;
}
} // namespace

bool ParseOptions(int argc, const char* const* argv, KeysOptions& options, std::string& strError)
{
    bool bOptionsEnded = false;
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view arg = argv[i];
        // Only a double dash marks an option, so "-" and "-5" pass through as keys.
        if (bOptionsEnded || !arg.starts_with("--"))
        {
            options.keyArgs.emplace_back(arg);
            continue;
        }
        if (arg == "--")
        {
            bOptionsEnded = true;
            continue;
        }

        // "--name value" or "--name=value".
        std::string_view name = arg;
        std::string_view value;
        bool bHasValue = false;
        // Only the first "=" splits. "--precision=" counts as having an empty value, which
        // ParsePrecision rejects, instead of taking the next argument.
        if (const auto equals = arg.find('='); equals != std::string_view::npos)
        {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
            bHasValue = true;
        }
        const bool bTakesValue = name == "--precision" || name == "--precedence";
        if (!bTakesValue && bHasValue)
        {
            strError = "option " + Shown(name) + " takes no value";
            return false;
        }
        if (bTakesValue && !bHasValue)
        {
            if (i + 1 >= argc)
            {
                strError = "option " + Shown(name) + " needs a value";
                return false;
            }
            // Advancing i keeps the value from being read again as a key. The next argument is
            // taken whatever it looks like, so "--precision --trace" fails with "--trace" as the
            // bad value.
            value = argv[++i];
        }

        if (name == "--precision")
        {
            if (!ParsePrecision(value, options.nPrecision))
            {
                strError = "--precision needs an integer, not \"" + Shown(value) + "\"";
                return false;
            }
        }
        else if (name == "--precedence")
        {
            if (!ParseSwitch(value, options.bPrecedence))
            {
                strError = "--precedence needs on or off, not \"" + Shown(value) + "\"";
                return false;
            }
        }
        else if (name == "--trace")
            options.bTrace = true;
        else if (name == "--help")
            options.bHelp = true;
        else if (name == "--version")
            options.bVersion = true;
        else if (name == "--key-numbers")
            options.bKeyNumbers = true;
        else
        {
            strError = "unknown option " + Shown(arg);
            return false;
        }
    }
    return true;
}
