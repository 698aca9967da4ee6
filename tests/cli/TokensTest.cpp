/*
 * Checks which keys quibbo-keys presses for a given text, mostly by taking the first field of its
 * trace lines. One suite holds a fixed list of tokens, another test walks KeyTable, and a third
 * suite covers numbers typed as one argument. The fixed list is needed beside the table walk: that
 * walk takes its expectations from the table itself, so a renamed key would go unnoticed there.
 */
#include "KeysProcess.h"

#include "keypad/KeyTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <utility>

namespace
{
// The parameter is a copy, changed in place. The cast to unsigned char matters because toupper is
// undefined for negative values other than EOF.
std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The first field of every trace line: the canonical names of the keys pressed.
std::vector<std::string> PressedNames(const KeysRun& run)
{
    // A line without a tab is kept whole, so unexpected output shows up in the comparison.
    std::vector<std::string> names;
    for (const std::string& line : run.OutLines())
        names.push_back(line.substr(0, line.find('\t')));
    return names;
}

// The token names users rely on, as published: a token and the key it presses.
struct TokenCase
{
    const char* pszToken;
    const char* pszCanonical;
};

void PrintTo(const TokenCase& c, std::ostream* os) { *os << '"' << c.pszToken << "\" presses " << c.pszCanonical; }

// A row's name: the token in words, since test names take letters and digits only.
std::string TokenName(const testing::TestParamInfo<TokenCase>& row)
{
    // Spells out the symbols used in the tokens, so "+/-" becomes PlusSlashMinus and "x^2" becomes
    // xCaret2.
    static const std::pair<char, const char*> words[] = {
        {'+', "Plus"},  {'-', "Minus"}, {'*', "Times"}, {'/', "Slash"},   {'=', "Equals"}, {'(', "Open"},
        {')', "Close"}, {'.', "Point"}, {'<', "Less"},  {'%', "Percent"}, {'^', "Caret"},
    };
    std::string name;
    for (const char ch : std::string(row.param.pszToken))
    {
        if (std::isalnum(static_cast<unsigned char>(ch)))
        {
            name += ch;
            continue;
        }
        // A symbol missing from the table adds nothing to the name. A new token with such a symbol
        // needs an entry here, or its name may come out empty or equal to another row's, which
        // GoogleTest rejects.
        for (const auto& [chSymbol, pszWord] : words)
            if (ch == chSymbol)
                name += pszWord;
    }
    return name;
}

class PublishedToken : public testing::TestWithParam<TokenCase>
{
};

TEST_P(PublishedToken, PressesItsKeyInAnyCase)
{
    const TokenCase& c = GetParam();
    const std::string token = c.pszToken;
    // Presses the key three times in one session: as written, in lower case and in upper case. The
    // displays may change along the way, but only the names are compared.
    const KeysRun run = RunKeys({"--trace", token, Lower(token), Upper(token)});
    ASSERT_EQ(run.nExitCode, 0) << token << ": " << run.strErr;
    // Comparing whole vectors also fails when a token presses no key or several.
    EXPECT_EQ(PressedNames(run), std::vector<std::string>(3, c.pszCanonical)) << token;
}

// The second value is the name the trace prints, whatever spelling was typed: F9 is traced as +/-
// and Backspace as <--.
INSTANTIATE_TEST_SUITE_P(
    Keys, PublishedToken,
    testing::Values(TokenCase{"0", "0"}, TokenCase{"9", "9"}, TokenCase{".", "."}, TokenCase{"+/-", "+/-"},
                    TokenCase{"F9", "+/-"}, TokenCase{"C", "C"}, TokenCase{"Clear", "C"}, TokenCase{"<--", "<--"},
                    TokenCase{"BS", "<--"}, TokenCase{"Backspace", "<--"}, TokenCase{"+", "+"}, TokenCase{"-", "-"},
                    TokenCase{"*", "*"}, TokenCase{"/", "/"}, TokenCase{"=", "="}, TokenCase{"(", "("},
                    TokenCase{")", ")"}, TokenCase{"MS", "MS"}, TokenCase{"S", "MS"}, TokenCase{"MR", "MR"},
                    TokenCase{"R", "MR"}, TokenCase{"e.000", "e.000"}, TokenCase{"E", "e.000"},
                    TokenCase{"sci", "e.000"}, TokenCase{"1/x", "1/x"}, TokenCase{"X", "1/x"},
                    TokenCase{"sqrt", "sqrt"}, TokenCase{"Q", "sqrt"}, TokenCase{"SqRt", "sqrt"},
                    TokenCase{"x^2", "x^2"}, TokenCase{"y^x", "y^x"}, TokenCase{"Y", "y^x"}, TokenCase{"%", "%"},
                    TokenCase{"P", "%"}, TokenCase{"pi", "pi"}, TokenCase{"I", "pi"}, TokenCase{"log", "log"},
                    TokenCase{"G", "log"}, TokenCase{"ln", "ln"}, TokenCase{"L", "ln"}, TokenCase{"sin", "sin"},
                    TokenCase{"N", "sin"}, TokenCase{"cos", "cos"}, TokenCase{"O", "cos"}, TokenCase{"tan", "tan"},
                    TokenCase{"T", "tan"}, TokenCase{"INV", "INV"}, TokenCase{"V", "INV"},
                    TokenCase{"deg/rad", "deg/rad"}, TokenCase{"D", "deg/rad"}),
    TokenName);

// Whatever the key table offers, quibbo-keys understands: each canonical
// token and alias presses the key it belongs to.
TEST(KeyTableTokens, EveryNameAndAliasPressesItsKey)
{
    // All tokens go into a single run, so args and expected must grow in step: one expected name
    // for each token after --trace.
    std::vector<std::string> args = {"--trace"};
    std::vector<std::string> expected;
    for (const KeyInfo& key : KeyTable())
    {
        // Entries without a handler or without a token are left out, as this test has no key press
        // to expect from them.
        if (key.pfnHandler == nullptr || *key.pszToken == '\0')
            continue;
        // The aliases are one space-separated string. Words splits it and ignores an empty one, so
        // the canonical token is tried in any case.
        for (const std::string& token : Words(std::string(key.pszToken) + " " + key.pszAliases))
        {
            args.push_back(token);
            expected.push_back(key.pszToken);
        }
    }
    const KeysRun run = RunKeys(args);
    ASSERT_EQ(run.nExitCode, 0) << run.strErr;
    EXPECT_EQ(PressedNames(run), expected);
}

struct DigitRunCase
{
    const char* pszName;
    const char* pszKeys;
    std::vector<std::string> expectedLines;
};

void PrintTo(const DigitRunCase& c, std::ostream* os) { *os << c.pszName << ": " << testing::PrintToString(c.pszKeys); }

class DigitRun : public testing::TestWithParam<DigitRunCase>
{
};

// Compares full trace lines, because here the display after each character matters as well as the
// key.
TEST_P(DigitRun, PressesEachCharacterAsAKey)
{
    const DigitRunCase& c = GetParam();
    const std::vector<std::string> args = Words(std::string("--trace ") + c.pszKeys);
    const KeysRun run = RunKeys(args);
    ASSERT_EQ(run.nExitCode, 0) << run.strErr;
    EXPECT_EQ(run.OutLines(), c.expectedLines) << Joined(args);
}

// One argument can press several keys: "12" gives two trace lines, with displays 1 and 12. A
// second decimal point is still traced but leaves 1.2 unchanged. A space between arguments does
// not end the number, so "4 2.5" builds 42.5.
INSTANTIATE_TEST_SUITE_P(
    Tokens, DigitRun,
    testing::Values(DigitRunCase{"TwoDigits", "12", {"1\t1\tReady", "2\t12\tReady"}},
                    DigitRunCase{"SecondPointIgnored",
                                 "1.2.3",
                                 {"1\t1\tReady", ".\t1.\tReady", "2\t1.2\tReady", ".\t1.2\tReady", "3\t1.23\tReady"}},
                    DigitRunCase{"LeadingPoint", ".5", {".\t0.\tReady", "5\t0.5\tReady"}},
                    DigitRunCase{"LeadingZerosStay", "007", {"0\t0\tReady", "0\t00\tReady", "7\t007\tReady"}},
                    DigitRunCase{"SameAsSeparateKeys",
                                 "4 2.5",
                                 {"4\t4\tReady", "2\t42\tReady", ".\t42.\tReady", "5\t42.5\tReady"}}),
    [](const auto& row) { return std::string(row.param.pszName); });
} // namespace
