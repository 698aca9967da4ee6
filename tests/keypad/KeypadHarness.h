#pragma once

#include "engine/CalculatorEngine.h"
#include "keypad/CalculatorSession.h"
#include "keypad/CalculatorView.h"
#include "keypad/HeadlessWindow.h"
#include "keypad/KeyTable.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// A freshly started calculator: a headless session with the stored settings
// given (a new engine's by default), after the view's initial update
// (display "0", starting faces, pane 0 "Ready").
struct Calculator
{
    CHeadlessSession session;
    CCalculatorEngine& engine = session.Engine();
    CHeadlessWindow& window = session.Window();
    CCalculatorView& view = session.View();

    explicit Calculator(const StoredSettings& settings = StoredSettings::Defaults()) : session(settings) {}
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    // Presses the keys named by space-separated tokens and returns what the
    // display control shows after each token. A token is a key's quibbo-keys
    // token or alias ("+", "C", "sqrt", "e.000", "deg/rad", ...), a number
    // such as 12 or 1.5 (its digits and points pressed in turn), or one of:
    // "focus" / "unfocus" (the display gains or loses the keyboard focus),
    // "paste:TEXT" (TEXT typed or pasted into the display), "accel" (the
    // Show Accelerator Keys command), "rbutton" (right button on the form).
    // The keys, numbers and commands go as quibbo-keys runs them
    // (keypad/TokenRunner.h).
    std::vector<std::string> Press(std::string_view keys);
    // Presses the key (or does the action) of one token.
    void PressToken(const std::string& token);

    std::string Display() const { return window.GetDisplayText(); }
    std::string Status() const { return window.GetStatusText(); }
};

std::vector<std::string> SplitTokens(std::string_view keys);

inline constexpr int kOn = 1;
inline constexpr int kOff = 0;
inline constexpr int kMax = 14;

// One row of a key-sequence table. The displays (and statuses, when given)
// list what shows after each token; a list of a single entry gives only what
// shows after the last token.
struct KeyCase
{
    const char* name;
    const char* keys;
    std::vector<std::string> displays;
    std::vector<std::string> statuses = {};
    int bPrecedence = kOn;
    int nPrecision = kMax;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& row);

// Runs a row on a fresh calculator and reports every difference with the
// keys, the token, the expected and the actual text.
void ExpectKeyCase(const KeyCase& row);

// Test names for INSTANTIATE_TEST_SUITE_P.
struct KeyCaseName
{
    template <class ParamInfo> std::string operator()(const ParamInfo& info) const { return info.param.name; }
};
