#pragma once

#include <span>

class CCalculatorView;

// Every control of the keypad form, described once, in template order (which
// is also the tab order). The desktop form, its accelerators, faces, tooltips
// and accessible names, what a screen reader is told, Help Info, quibbo-keys
// and the tests all read this table; adding a key is one row of
// keypad/KeyTable.cpp and its handler, with its translations and the pages
// and tests that spell the keypad out (docs/adding-a-key.md lists them).

// The control numbers of the keypad form. Every layer and test names a
// control by these.
namespace Control
{
inline constexpr int n1 = 1001, n2 = 1003, n3 = 1004, n4 = 1005, n5 = 1006;
inline constexpr int n6 = 1007, n7 = 1008, n8 = 1009, n9 = 1010, n0 = 1011;
inline constexpr int nMinus = 1012, nPlus = 1013, nTimes = 1014, nDivide = 1015;
inline constexpr int nPoint = 1016, nSign = 1017, nClear = 1018, nEquals = 1019;
inline constexpr int nReciprocal = 1020, nSqrt = 1021, nMS = 1022, nMR = 1023;
inline constexpr int nDisplay = 1026, nSci = 1028, nSquare = 1029, nPower = 1031;
inline constexpr int nPercent = 1032, nPi = 1033, nLog = 1034, nLn = 1035, nSin = 1036;
inline constexpr int nCos = 1037, nBackspace = 1038, nTan = 1039, nInv = 1040;
inline constexpr int nOpen = 1041, nClose = 1042, nDegRad = 1043;
} // namespace Control

// The icon faces of the keys, by what they show. Every layer and test names
// a face by these; the desktop program draws each (shell/faces/FaceTable.cpp).
namespace Icon
{
inline constexpr int nFirst = 132, nLast = 178;
// The one number between them that no face has.
inline constexpr int nUnused = 165;
// The plain faces, and the red faces of INV mode and the radians face.
inline constexpr int nMS = 132, nMR = 133, nSqrt = 136, nSquare = 138, nSci = 139, nPower = 140, nPi = 141;
inline constexpr int nDegrees = 142, nRadians = 143, nInv = 144, nInvOn = 145, nLog = 146, nTenToX = 147;
inline constexpr int nLn = 148, nEToX = 149, nSin = 150, nArcSin = 151, nCos = 152, nArcCos = 153, nTan = 154;
inline constexpr int nArcTan = 155, nFixed = 156, nOpen = 157, nClose = 158, nRoot = 159, nInverseSquare = 160;
// Faces of text keys that only Help Info shows.
inline constexpr int nHelpReciprocal = 161, nHelpClear = 162, nHelpPercent = 163, nHelpEquals = 164;
// The faces while Show Accelerator Keys marks the keyboard letters.
inline constexpr int nMarkedMS = 134, nMarkedMR = 135, nMarkedSqrt = 137, nMarkedPi = 166, nMarkedLog = 167;
inline constexpr int nMarkedLn = 168, nMarkedSin = 169, nMarkedCos = 170, nMarkedTan = 171, nMarkedDegrees = 172;
inline constexpr int nMarkedSquare = 173, nMarkedSci = 174, nMarkedPower = 175, nMarkedInv = 176;
inline constexpr int nMarkedOpen = 177, nMarkedClose = 178;
} // namespace Icon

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

// What a screen reader is told of the display after the key. A mode the key
// switched and a new status message are told after every key.
enum class KeySpeech
{
    Result,        // the value the key worked out, when it put one on display
    NewResultOnly, // that value, unless it is the one shown before: the key
                   // shows the value again when it has nothing to work out
    Echoed,        // nothing: the key types the number, which the screen
                   // reader echoes itself
    Stored,        // the value on display, as stored in memory
};

// One face of a key and what the key is called and does while it shows it,
// and where Help Info shows it.
struct KeyFace
{
    // The icon (Icon::nFirst to Icon::nLast); 0 for a text key.
    int nIcon = 0;
    // The accessible name: what the key does, in words, sentence case.
    const char* pszName = nullptr;
    // What the key does, for tooltips, accessible descriptions and Help Info;
    // nullptr: the plain face's.
    const char* pszDescription = nullptr;
    // The face's place among the key functions Help Info steps through,
    // counting from 1; 0: Help Info does not show it.
    int nHelpPlace = 0;
    // Help Info's words for the face, where they are not the description.
    const char* pszHelpText = nullptr;
};

struct KeyInfo
{
    int nControl = 0;
    ControlKind kind = ControlKind::PushButton;
    // Position and size in dialog units.
    int x = 0, y = 0, cx = 0, cy = 0;
    // Template text; "&" marks a mnemonic.
    const char* pszText = "";
    FaceKind face = FaceKind::Text;
    // The starting face, shown while INV mode is off, in degrees and while the
    // accelerator marks are hidden.
    KeyFace plain{};
    // Text face while the accelerator marks are shown (nullptr: never relabelled).
    const char* pszMarkedText = nullptr;
    // Icon face while the accelerator marks are shown (0: none). It names and
    // describes the key as the plain face does.
    int nMarkedIcon = 0;
    // The face in INV mode, for the keys whose meaning INV changes (icon 0: none).
    KeyFace inverse{};
    // The face in radians, for the key that switches the angle unit (icon 0: none).
    KeyFace radians{};
    // The face Help Info shows for the plain face of a text key (0: none).
    int nHelpIcon = 0;
    // What a screen reader hears of the display after the key.
    KeySpeech speech = KeySpeech::Result;
    // Typed characters that press the key, whatever keys produce them.
    const char* pszCharacters = "";
    // Keys that press it, ";"-separated, in portable key-sequence text
    // ("F9", "C", "Shift+9", "Backspace"); a key without modifiers means just
    // that key.
    const char* pszKeys = "";
    // quibbo-keys and the tests: the canonical token, then further tokens,
    // space-separated (keypad/KeyTokens.h finds a key by them).
    const char* pszToken = "";
    const char* pszAliases = "";
    void (CCalculatorView::*pfnHandler)() = nullptr;
};

std::span<const KeyInfo> KeyTable();
// nullptr when no control has that number.
const KeyInfo* FindKey(int nControl);

// The face of the key that shows icon nIcon: its INV-mode or radians face
// when nIcon is that face's icon, else its plain face (the marked icons
// included). Its description is filled in from the plain face when it has
// none of its own. A text key, or nIcon 0, gives the plain face.
KeyFace FaceShowing(const KeyInfo& key, int nIcon);

// One of the key functions that Help Info steps through: a face, the key
// that shows it, and what the key does while it shows that face.
struct HelpKeyFunction
{
    int nIcon = 0;
    int nControl = 0;
    const char* pszText = nullptr;
};

// Help Info's key functions, in the places the key table gives the faces.
std::span<const HelpKeyFunction> HelpKeyFunctions();

// The form itself, in dialog units.
inline constexpr int nFormWidth = 162;
inline constexpr int nFormHeight = 158;
