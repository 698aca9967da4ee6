/*
 * Turns a table row into key presses and comparisons. ExpectKeyCase splits the row's keys, presses
 * them one by one on a new calculator and records display and status after each, then hands both
 * lists to ExpectTexts. Presses and records come first, so a wrong text early in a row does not
 * stop the later keys.
 */
#include "KeypadHarness.h"

#include "keypad/TokenRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Compares a list of texts shown after each token with the row's list.
void ExpectTexts(const char* what, const KeyCase& row, const std::vector<std::string>& tokens,
                 const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    // An empty list means the row makes no claim about this text, as with the default for
    // statuses.
    if (expected.empty())
        return;
    if (expected.size() == 1)
    {
        // The last recorded text is read without a check, so a row's keys must hold at least one
        // token.
        EXPECT_EQ(expected.front(), actual.back()) << what << " after the last key of \"" << row.keys << "\"";
        return;
    }
    // A fatal failure leaves just this function, before the loop can index past the shorter list;
    // the caller still goes on to the status texts.
    ASSERT_EQ(expected.size(), tokens.size()) << "row " << row.name << " lists " << expected.size() << " " << what
                                              << " texts for " << tokens.size() << " keys";
    for (std::size_t i = 0; i < tokens.size(); ++i)
        EXPECT_EQ(expected[i], actual[i])
            << what << " after key " << i + 1 << " (\"" << tokens[i] << "\") of \"" << row.keys << "\"";
}
} // namespace

std::vector<std::string> SplitTokens(std::string_view keys)
{
    std::vector<std::string> tokens;
    std::istringstream in{std::string(keys)};
    std::string token;
    while (in >> token)
        tokens.push_back(token);
    return tokens;
}

void Calculator::PressToken(const std::string& token)
{
    // The harness's own words are tried first; whatever is left goes to TokenRunner, and a token
    // it refuses fails the test without stopping the sequence.
    if (token == "focus")
        window.FocusDisplay(true);
    else if (token == "unfocus")
        window.FocusDisplay(false);
    else if (token.rfind("paste:", 0) == 0)
        window.EditDisplay(token.substr(6));
    else if (token == "accel")
        view.OnShowAcceleratorKeys();
    else if (token == "rbutton")
        view.OnRButtonDown();
    else if (!TokenRunner::Run(token, session.Session()))
        ADD_FAILURE() << "no key is named \"" << token << "\"";
}

std::vector<std::string> Calculator::Press(std::string_view keys)
{
    std::vector<std::string> shown;
    for (const std::string& token : SplitTokens(keys))
    {
        PressToken(token);
        shown.push_back(Display());
    }
    return shown;
}

std::ostream& operator<<(std::ostream& os, const KeyCase& row) { return os << row.name << ": " << row.keys; }

void ExpectKeyCase(const KeyCase& row)
{
    Calculator calc({.bPrecedence = row.bPrecedence, .nPrecision = row.nPrecision});

    const std::vector<std::string> tokens = SplitTokens(row.keys);
    std::vector<std::string> displays;
    std::vector<std::string> statuses;
    // Press would return the displays alone, so the loop presses each token itself to read the
    // status at the same moment.
    for (const std::string& token : tokens)
    {
        calc.PressToken(token);
        displays.push_back(calc.Display());
        statuses.push_back(calc.Status());
    }
    ExpectTexts("display", row, tokens, displays, row.displays);
    ExpectTexts("status pane 0", row, tokens, statuses, row.statuses);
}
