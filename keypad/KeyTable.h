#pragma once

#include <span>

class CCalculatorView;

// Every control of the keypad form, described once, in template order (which
// is also the tab order). The desktop form, its accelerators, faces, tooltips
// and accessible names, quibbo-keys and the tests all read this table.
enum class ControlKind
{
    PushButton,
    Edit,
};

enum class FaceKind
{
    Text, // the key shows its text
    Icon, // the key shows only its icon; its text still counts as a mnemonic
};

struct KeyInfo
{
    int nControl;
    ControlKind kind;
    // Position and size in dialog units.
    int x, y, cx, cy;
    // Template text; "&" marks a mnemonic.
    const char* pszText;
    FaceKind face;
    // Starting icon face (icon keys only, else 0).
    int nIcon;
    // Text face while the accelerator marks are shown (nullptr: never relabelled).
    const char* pszMarkedText;
    // Icon face while the accelerator marks are shown (0: none).
    int nMarkedIcon;
    // Typed characters that press the key, whatever keys produce them.
    const char* pszCharacters;
    // Keys that press it, ";"-separated, in portable key-sequence text
    // ("F9", "C", "Shift+9", "Backspace"); a key without modifiers means just
    // that key.
    const char* pszKeys;
    // quibbo-keys: the canonical token, then further tokens, space-separated.
    const char* pszToken;
    const char* pszAliases;
    void (CCalculatorView::*pfnHandler)();
    // What the key does, for tooltips, accessible descriptions and Help Info.
    const char* pszDescription;
};

std::span<const KeyInfo> KeyTable();
// nullptr when no control has that number.
const KeyInfo* FindKey(int nControl);

// The form itself, in dialog units.
inline constexpr int nFormWidth = 162;
inline constexpr int nFormHeight = 158;
inline constexpr int nDisplayControl = 1026;
