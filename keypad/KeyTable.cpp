/*
 * Describes the calculator's controls in one constant table and derives from it what the form, the
 * keyboard, the screen reader and Help Info need. A row holds up to three faces, plain, inverse
 * and radians, and points to the view's method that the key runs; the display's row has no
 * handler. FindKey finds a row by control number, and FaceShowing then tells from the icon on the
 * key which of the row's faces applies. HelpKeyFunctions turns the same faces into a list in Help
 * Info's order, built on the first call and kept. Nothing here changes a row, so pointers and
 * spans into the table stay good while the program runs.
 */
#include "keypad/KeyTable.h"

#include "keypad/CalculatorView.h"
#include "keypad/Translatable.h"

#include <algorithm>
#include <vector>

namespace
{
using namespace Control;
using V = CCalculatorView;
// Marks a row whose key shows an icon. OnInitialUpdate in KeyFaces.cpp sets the plain icon of just
// these rows, and hiding the accelerators restores it for just these rows. So a row that gives
// nMarkedIcon needs this kind and a plain icon too; otherwise its marked icon would stay on the
// key after the accelerators are hidden.
constexpr FaceKind I = FaceKind::Icon;
// Given to the keys that edit the number being typed: the digits, the sign, the point and
// Backspace.
constexpr KeySpeech Echoed = KeySpeech::Echoed;
// Given to the four arithmetic operators and the open parenthesis. The close parenthesis does not
// have it and keeps the default, as the function keys do.
constexpr KeySpeech NewResultOnly = KeySpeech::NewResultOnly;

// One row per control: where it sits, its faces with the name and the
// description that go with each ({icon, name, description, place in Help
// Info, Help Info's own words}), what a screen reader hears of it, the
// keyboard keys and quibbo-keys tokens that press it, and its handler.
// clang-format off
const KeyInfo s_keys[] = {
    {.nControl = nEquals, .x = 110, .y = 136, .cx = 48, .cy = 16, .pszText = "=",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Equals"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Equals, shows the results of the current calculation"), 1}, .pszMarkedText = "&=", .nHelpIcon = Icon::nHelpEquals,
     .pszCharacters = "=", .pszToken = "=", .pfnHandler = &V::OnEquals},
    {.nControl = nDisplay, .kind = ControlKind::Edit, .x = 7, .y = 8, .cx = 148, .cy = 15,
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Display"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Display, shows the number being entered or the last result")}},
    {.nControl = nClear, .x = 110, .y = 81, .cx = 22, .cy = 16, .pszText = "Clear",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Clear"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Clear, clears the display, operands, and functions"), 6}, .pszMarkedText = "&Clear", .nHelpIcon = Icon::nHelpClear,
     .pszKeys = "C", .pszToken = "C", .pszAliases = "Clear", .pfnHandler = &V::OnClearKey},
    {.nControl = n1, .x = 6, .y = 118, .cx = 22, .cy = 16, .pszText = "1",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 1"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 1, adds a 1 to the number being entered")}, .pszMarkedText = "&1", .speech = Echoed,
     .pszCharacters = "1", .pszToken = "1", .pfnHandler = &V::On1},
    {.nControl = n2, .x = 32, .y = 118, .cx = 22, .cy = 16, .pszText = "2",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 2"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 2, adds a 2 to the number being entered")}, .pszMarkedText = "&2", .speech = Echoed,
     .pszCharacters = "2", .pszToken = "2", .pfnHandler = &V::On2},
    {.nControl = n3, .x = 57, .y = 118, .cx = 22, .cy = 16, .pszText = "3",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 3"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 3, adds a 3 to the number being entered")}, .pszMarkedText = "&3", .speech = Echoed,
     .pszCharacters = "3", .pszToken = "3", .pfnHandler = &V::On3},
    {.nControl = n4, .x = 6, .y = 100, .cx = 22, .cy = 16, .pszText = "4",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 4"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 4, adds a 4 to the number being entered")}, .pszMarkedText = "&4", .speech = Echoed,
     .pszCharacters = "4", .pszToken = "4", .pfnHandler = &V::On4},
    {.nControl = n5, .x = 32, .y = 100, .cx = 22, .cy = 16, .pszText = "5",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 5"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 5, adds a 5 to the number being entered")}, .pszMarkedText = "&5", .speech = Echoed,
     .pszCharacters = "5", .pszToken = "5", .pfnHandler = &V::On5},
    {.nControl = n6, .x = 57, .y = 100, .cx = 22, .cy = 16, .pszText = "6",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 6"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 6, adds a 6 to the number being entered")}, .pszMarkedText = "&6", .speech = Echoed,
     .pszCharacters = "6", .pszToken = "6", .pfnHandler = &V::On6},
    {.nControl = n7, .x = 6, .y = 81, .cx = 22, .cy = 16, .pszText = "7",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 7"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 7, adds a 7 to the number being entered")}, .pszMarkedText = "&7", .speech = Echoed,
     .pszCharacters = "7", .pszToken = "7", .pfnHandler = &V::On7},
    {.nControl = n8, .x = 32, .y = 81, .cx = 22, .cy = 16, .pszText = "8",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 8"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 8, adds an 8 to the number being entered")}, .pszMarkedText = "&8", .speech = Echoed,
     .pszCharacters = "8", .pszToken = "8", .pfnHandler = &V::On8},
    {.nControl = n9, .x = 57, .y = 81, .cx = 22, .cy = 16, .pszText = "9",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 9"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 9, adds a 9 to the number being entered")}, .pszMarkedText = "&9", .speech = Echoed,
     .pszCharacters = "9", .pszToken = "9", .pfnHandler = &V::On9},
    {.nControl = n0, .x = 6, .y = 136, .cx = 22, .cy = 16, .pszText = "0",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 0"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Digit 0, adds a 0 to the number being entered")}, .pszMarkedText = "&0", .speech = Echoed,
     .pszCharacters = "0", .pszToken = "0", .pfnHandler = &V::On0},
    {.nControl = nSign, .x = 57, .y = 136, .cx = 22, .cy = 16, .pszText = "+/-",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Change sign"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Sign change, changes the sign of the displayed value")}, .pszMarkedText = "+/-F9", .speech = Echoed,
     .pszKeys = "F9", .pszToken = "+/-", .pszAliases = "F9", .pfnHandler = &V::OnSignKey},
    {.nControl = nPoint, .x = 32, .y = 136, .cx = 22, .cy = 16, .pszText = ".",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Decimal point"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Decimal point, starts the decimals of the number being entered")}, .pszMarkedText = "&.", .speech = Echoed,
     .pszCharacters = ".", .pszToken = ".", .pfnHandler = &V::OnPointKey},
    {.nControl = nPlus, .x = 83, .y = 136, .cx = 22, .cy = 16, .pszText = "+",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Add"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Add, adds the next number to the value displayed")}, .pszMarkedText = "&+", .speech = NewResultOnly,
     .pszCharacters = "+", .pszToken = "+", .pfnHandler = &V::OnAdd},
    {.nControl = nMinus, .x = 83, .y = 118, .cx = 22, .cy = 16, .pszText = "-",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Subtract"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Subtract, subtracts the next number from the value displayed")}, .pszMarkedText = "&-", .speech = NewResultOnly,
     .pszCharacters = "-", .pszToken = "-", .pfnHandler = &V::OnSubtract},
    {.nControl = nTimes, .x = 83, .y = 100, .cx = 22, .cy = 16, .pszText = "*",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Multiply"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Multiply, multiplies the value displayed by the next number")}, .pszMarkedText = "&*", .speech = NewResultOnly,
     .pszCharacters = "*", .pszToken = "*", .pfnHandler = &V::OnMultiply},
    {.nControl = nDivide, .x = 83, .y = 81, .cx = 22, .cy = 16, .pszText = "/",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Divide"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Divide, divides the value displayed by the next number")}, .pszMarkedText = "&/", .speech = NewResultOnly,
     .pszCharacters = "/", .pszToken = "/", .pfnHandler = &V::OnDivide},
    {.nControl = nMS, .x = 110, .y = 28, .cx = 22, .cy = 12, .pszText = "MS", .face = I,
     .plain = {Icon::nMS, QUIBBO_TRANSLATE_NOOP("KeyTable", "Memory store"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Memory Store, stores displayed value"), 2}, .nMarkedIcon = Icon::nMarkedMS, .speech = KeySpeech::Stored,
     .pszKeys = "S", .pszToken = "MS", .pszAliases = "S", .pfnHandler = &V::OnMemoryStore},
    {.nControl = nMR, .x = 135, .y = 28, .cx = 22, .cy = 12, .pszText = "MR", .face = I,
     .plain = {Icon::nMR, QUIBBO_TRANSLATE_NOOP("KeyTable", "Memory recall"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Memory Recall, recalls value stored in memory"), 3}, .nMarkedIcon = Icon::nMarkedMR,
     .pszKeys = "R", .pszToken = "MR", .pszAliases = "R", .pfnHandler = &V::OnMemoryRecall},
    {.nControl = nReciprocal, .x = 110, .y = 100, .cx = 22, .cy = 16, .pszText = "1/x",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Reciprocal"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Inverse of x, takes the inverse of the displayed value"), 5}, .pszMarkedText = "1/&x", .nHelpIcon = Icon::nHelpReciprocal,
     .pszKeys = "X", .pszToken = "1/x", .pszAliases = "X", .pfnHandler = &V::OnReciprocal},
    {.nControl = nSqrt, .x = 110, .y = 118, .cx = 22, .cy = 15, .pszText = "SqRt", .face = I,
     .plain = {Icon::nSqrt, QUIBBO_TRANSLATE_NOOP("KeyTable", "Square root"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Square Root, takes the square root of displayed value"), 4}, .pszMarkedText = "S&qRt", .nMarkedIcon = Icon::nMarkedSqrt,
     .pszKeys = "Q", .pszToken = "sqrt", .pszAliases = "Q SqRt", .pfnHandler = &V::OnSquareRoot},
    {.nControl = nSquare, .x = 5, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nSquare, QUIBBO_TRANSLATE_NOOP("KeyTable", "Square"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Square, squares the value displayed"), 8}, .nMarkedIcon = Icon::nMarkedSquare,
     .inverse = {Icon::nInverseSquare, QUIBBO_TRANSLATE_NOOP("KeyTable", "Square root"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse square (square root), takes the square root of the displayed value"), 30},
     .pszToken = "x^2", .pfnHandler = &V::OnSquare},
    {.nControl = nSci, .x = 31, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nSci, QUIBBO_TRANSLATE_NOOP("KeyTable", "Scientific notation"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Scientific Notation, displays value using Scientific Notation"), 9}, .nMarkedIcon = Icon::nMarkedSci,
     .inverse = {Icon::nFixed, QUIBBO_TRANSLATE_NOOP("KeyTable", "Fixed notation"), QUIBBO_TRANSLATE_NOOP("KeyTable", "floating point format, converts scientific notation to floating point notation"), 26},
     .pszKeys = "E", .pszToken = "e.000", .pszAliases = "E sci", .pfnHandler = &V::OnScientific},
    {.nControl = nPower, .x = 57, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nPower, QUIBBO_TRANSLATE_NOOP("KeyTable", "y to the x"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)"), 10},
     .nMarkedIcon = Icon::nMarkedPower,
     .inverse = {Icon::nRoot, QUIBBO_TRANSLATE_NOOP("KeyTable", "x-th root of y"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root"), 29},
     .pszKeys = "Y", .pszToken = "y^x", .pszAliases = "Y", .pfnHandler = &V::OnPower},
    {.nControl = nPercent, .x = 135, .y = 100, .cx = 22, .cy = 16, .pszText = "%",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Percent"), QUIBBO_TRANSLATE_NOOP("KeyTable", "%, takes the percentage of the value displayed"), 7}, .pszMarkedText = "&percnt", .nHelpIcon = Icon::nHelpPercent,
     .pszKeys = "P", .pszToken = "%", .pszAliases = "P", .pfnHandler = &V::OnPercent},
    {.nControl = nPi, .x = 135, .y = 118, .cx = 22, .cy = 15, .face = I,
     .plain = {Icon::nPi, QUIBBO_TRANSLATE_NOOP("KeyTable", "Pi"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Pi, the constant Pi, equals 3.14159265358979"), 11}, .nMarkedIcon = Icon::nMarkedPi,
     .pszKeys = "I", .pszToken = "pi", .pszAliases = "I", .pfnHandler = &V::OnPi},
    {.nControl = nLog, .x = 5, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nLog, QUIBBO_TRANSLATE_NOOP("KeyTable", "Common logarithm"), QUIBBO_TRANSLATE_NOOP("KeyTable", "log (base 10), takes the base 10 logarithm of the value in the display"), 16}, .nMarkedIcon = Icon::nMarkedLog,
     .inverse = {Icon::nTenToX, QUIBBO_TRANSLATE_NOOP("KeyTable", "Ten to the x"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse log (base 10), displays 1 x 10 to the x power"), 17},
     .pszKeys = "G", .pszToken = "log", .pszAliases = "G", .pfnHandler = &V::OnLog},
    {.nControl = nLn, .x = 31, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nLn, QUIBBO_TRANSLATE_NOOP("KeyTable", "Natural logarithm"), QUIBBO_TRANSLATE_NOOP("KeyTable", "natural log, takes the natural logarithm (base e) of the displayed value"), 18}, .nMarkedIcon = Icon::nMarkedLn,
     .inverse = {Icon::nEToX, QUIBBO_TRANSLATE_NOOP("KeyTable", "e to the x"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse natural log, takes e raised to the x power"), 19},
     .pszKeys = "L", .pszToken = "ln", .pszAliases = "L", .pfnHandler = &V::OnLn},
    {.nControl = nSin, .x = 57, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nSin, QUIBBO_TRANSLATE_NOOP("KeyTable", "Sine"), QUIBBO_TRANSLATE_NOOP("KeyTable", "sin, takes the sine of the value displayed"), 20}, .nMarkedIcon = Icon::nMarkedSin,
     .inverse = {Icon::nArcSin, QUIBBO_TRANSLATE_NOOP("KeyTable", "Arc sine"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse sin, takes the inverse sine of the value displayed"), 21},
     .pszKeys = "N", .pszToken = "sin", .pszAliases = "N", .pfnHandler = &V::OnSin},
    {.nControl = nCos, .x = 84, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nCos, QUIBBO_TRANSLATE_NOOP("KeyTable", "Cosine"), QUIBBO_TRANSLATE_NOOP("KeyTable", "cos, takes the cosine of the value displayed"), 22}, .nMarkedIcon = Icon::nMarkedCos,
     .inverse = {Icon::nArcCos, QUIBBO_TRANSLATE_NOOP("KeyTable", "Arc cosine"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse cos, takes the inverse cosine of the value displayed"), 23},
     .pszKeys = "O", .pszToken = "cos", .pszAliases = "O", .pfnHandler = &V::OnCos},
    {.nControl = nTan, .x = 110, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nTan, QUIBBO_TRANSLATE_NOOP("KeyTable", "Tangent"), QUIBBO_TRANSLATE_NOOP("KeyTable", "tan, takes the tangent of the value displayed"), 24}, .nMarkedIcon = Icon::nMarkedTan,
     .inverse = {Icon::nArcTan, QUIBBO_TRANSLATE_NOOP("KeyTable", "Arc tangent"), QUIBBO_TRANSLATE_NOOP("KeyTable", "inverse tan, takes the inverse tangent of the value displayed"), 25},
     .pszKeys = "T", .pszToken = "tan", .pszAliases = "T", .pfnHandler = &V::OnTan},
    {.nControl = nBackspace, .x = 135, .y = 81, .cx = 22, .cy = 16, .pszText = "<--",
     .plain = {0, QUIBBO_TRANSLATE_NOOP("KeyTable", "Backspace"), QUIBBO_TRANSLATE_NOOP("KeyTable", "Backspace, deletes the last character typed")}, .speech = Echoed,
     .pszKeys = "Backspace", .pszToken = "<--", .pszAliases = "BS Backspace", .pfnHandler = &V::OnBackspaceKey},
    {.nControl = nInv, .x = 84, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nInv, QUIBBO_TRANSLATE_NOOP("KeyTable", "Inverse mode"), QUIBBO_TRANSLATE_NOOP("KeyTable", "INV, changes select function keys to inverse function mode"), 14}, .nMarkedIcon = Icon::nMarkedInv,
     .inverse = {Icon::nInvOn, QUIBBO_TRANSLATE_NOOP("KeyTable", "Inverse mode on"), QUIBBO_TRANSLATE_NOOP("KeyTable", "INV (red), changes select function keys back to normal function mode"), 15},
     .pszKeys = "V", .pszToken = "INV", .pszAliases = "V", .pfnHandler = &V::OnInverse},
    {.nControl = nOpen, .x = 110, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nOpen, QUIBBO_TRANSLATE_NOOP("KeyTable", "Open parenthesis"), QUIBBO_TRANSLATE_NOOP("KeyTable", "left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation"), 27}, .nMarkedIcon = Icon::nMarkedOpen, .speech = NewResultOnly,
     .pszCharacters = "(", .pszKeys = "Shift+9", .pszToken = "(", .pfnHandler = &V::OnOpenParen},
    {.nControl = nClose, .x = 135, .y = 45, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nClose, QUIBBO_TRANSLATE_NOOP("KeyTable", "Close parenthesis"), QUIBBO_TRANSLATE_NOOP("KeyTable", "right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation"), 28}, .nMarkedIcon = Icon::nMarkedClose,
     .pszCharacters = ")", .pszKeys = "Shift+0", .pszToken = ")", .pfnHandler = &V::OnCloseParen},
    {.nControl = nDegRad, .x = 135, .y = 62, .cx = 22, .cy = 12, .face = I,
     .plain = {Icon::nDegrees, QUIBBO_TRANSLATE_NOOP("KeyTable", "Degrees"), QUIBBO_TRANSLATE_NOOP("KeyTable", "degrees/radians, switches the angular unit between degrees and radians"), 12, QUIBBO_TRANSLATE_NOOP("KeyTable", "degrees, angular unit is set to degrees")}, .nMarkedIcon = Icon::nMarkedDegrees,
     .radians = {Icon::nRadians, QUIBBO_TRANSLATE_NOOP("KeyTable", "Radians"), nullptr, 13, QUIBBO_TRANSLATE_NOOP("KeyTable", "radians, angular unit is set to radians")},
     .pszKeys = "D", .pszToken = "deg/rad", .pszAliases = "D", .pfnHandler = &V::OnAngleMode},
};
// clang-format on
} // namespace

// The rows come in table order and include the display, which is an edit control with no handler,
// token or keys. A caller that wants only keys to press must pass over it. The loops in
// KeyFaces.cpp do so without a special test, because that row has neither marked text nor an icon.
std::span<const KeyInfo> KeyTable() { return s_keys; }

// Finds a control's row by scanning the table from the top. The display is found like any key, so
// a result that is not null does not promise a handler.
const KeyInfo* FindKey(int nControl)
{
    // Control numbers must be unique. The first match is returned, and a later row with the same
    // number could be reached only by walking KeyTable.
    for (const KeyInfo& key : s_keys)
        if (key.nControl == nControl)
            return &key;
    // An unknown number is an ordinary outcome here, so callers must test the result before they
    // use it.
    return nullptr;
}

// Works out which face a key is showing from its current icon alone, without asking the view for
// INV or angle mode. For the square key, Icon::nInverseSquare gives the face named "Square root",
// while Icon::nSquare gives "Square". The name and description therefore follow what is on the
// key, even where the icon and the mode differ for a while, as after the accelerators are
// switched.
KeyFace FaceShowing(const KeyInfo& key, int nIcon)
{
    // A copy, because the description may be filled in below and the table is constant. Plain is
    // also the answer for each icon that matches neither other face. The marked icons rely on
    // this: Icon::nMarkedSquare is not the inverse icon, so the key is still named "Square".
    KeyFace face = key.plain;
    // An icon of 0 stands for no icon, as on Equals or the digits, and must leave the plain face
    // in place. Without the test, 0 could match the icon of a face that the row leaves unset and
    // give a key without a name.
    if (nIcon != 0 && nIcon == key.inverse.nIcon)
        face = key.inverse;
    else if (nIcon != 0 && nIcon == key.radians.nIcon)
        face = key.radians;
    // The radians face of the angle key has a name of its own but a null description, since the
    // key does the same in both modes. It borrows the plain one here: the result is named
    // "Radians" and described as switching between degrees and radians.
    if (face.pszDescription == nullptr)
        face.pszDescription = key.plain.pszDescription;
    // Returned by value, so the caller may keep it after the key's icon changes; it does not
    // follow later changes and must be asked for again.
    return face;
}

// Lists the functions for Help Info, one entry for each face that has a place there. A key with
// two such faces appears twice: log has place 16 and its inverse place 17. The places now run from
// 1 to 30 without a gap, so the list has 30 entries.
std::span<const HelpKeyFunction> HelpKeyFunctions()
{
    // Built once, on the first call; C++ makes other threads wait while a function's static is
    // being initialised. It has to be static because the returned span only points at the
    // elements, and a local vector would be gone by the time the caller read them.
    static const std::vector<HelpKeyFunction> functions = [] {
        // Each entry is paired with its place, which is needed for sorting and dropped afterwards.
        std::vector<std::pair<int, HelpKeyFunction>> placed;
        for (const KeyInfo& key : s_keys)
        {
            // The list holds copies of the faces that last only as long as this loop. Only the
            // icon number and the text pointers are taken from a copy, and those pointers lead to
            // the table's own strings, so nothing refers to the copies later.
            for (const KeyFace& face : {key.plain, key.inverse, key.radians})
            {
                // Place 0 means the face is not in Help Info. This leaves out the digits, the
                // arithmetic operators and the display, as well as the inverse and radians faces
                // that a row does not have.
                if (face.nHelpPlace == 0)
                    continue;
                // Keys that show text have no icon on their face, so Help Info takes a separate
                // picture for them. Equals, for example, has face icon 0 and is listed with
                // Icon::nHelpEquals, while the square key is listed with its own icon. A new text
                // key with a place in Help Info needs nHelpIcon, or its entry gets icon 0.
                const int nIcon = face.nIcon != 0 ? face.nIcon : key.nHelpIcon;
                // Help Info's own words come first, then the face's description, then the plain
                // one. Degrees has both of the first two and is listed as "degrees, angular unit
                // is set to degrees", not with the description of the switch. Radians has no
                // description, but its own words are found before that matters.
                const char* pszText = face.pszHelpText      ? face.pszHelpText
                                      : face.pszDescription ? face.pszDescription
                                                            : key.plain.pszDescription;
                // The control number goes along with the icon, so the two entries of a key with an
                // inverse face both lead back to the same control.
                placed.push_back({face.nHelpPlace, {nIcon, key.nControl, pszText}});
            }
        }
        // The table follows the controls, not Help Info, so the order has to be made here: Equals
        // has place 1 but Clear, the next key, has place 6. Places must differ from one another,
        // because std::sort does not keep the order of equal ones.
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<HelpKeyFunction> result;
        // The final size is known, so one allocation is enough.
        result.reserve(placed.size());
        for (const auto& entry : placed)
            result.push_back(entry.second);
        return result;
    }();
    // The vector is const and never grows, so the span stays good for later calls too, and each
    // call gives the same elements.
    return functions;
}
