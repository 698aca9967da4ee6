#include "keypad/KeyTable.h"

#include "keypad/CalculatorView.h"

namespace
{
using V = CCalculatorView;
constexpr ControlKind B = ControlKind::PushButton;
constexpr FaceKind T = FaceKind::Text;
constexpr FaceKind I = FaceKind::Icon;

// clang-format off
const KeyInfo s_keys[] = {
    {1019, B, 110, 136, 48, 16, "=",     T, 0,   "&=",     0,   "=", "",          "=",       "",            &V::OnEquals,       "Equals, shows the results of the current calculation"},
    {1026, ControlKind::Edit, 7, 8, 148, 15, "", T, 0, nullptr, 0, "", "",        "",        "",            nullptr,            "Display"},
    {1018, B, 110, 81, 22, 16, "Clear",  T, 0,   "&Clear", 0,   "",  "C",         "C",       "Clear",       &V::OnClearKey,     "Clear, clears the display, operands, and functions"},
    {1001, B, 6, 118, 22, 16, "1",       T, 0,   "&1",     0,   "1", "",          "1",       "",            &V::On1,            "Digit 1"},
    {1003, B, 32, 118, 22, 16, "2",      T, 0,   "&2",     0,   "2", "",          "2",       "",            &V::On2,            "Digit 2"},
    {1004, B, 57, 118, 22, 16, "3",      T, 0,   "&3",     0,   "3", "",          "3",       "",            &V::On3,            "Digit 3"},
    {1005, B, 6, 100, 22, 16, "4",       T, 0,   "&4",     0,   "4", "",          "4",       "",            &V::On4,            "Digit 4"},
    {1006, B, 32, 100, 22, 16, "5",      T, 0,   "&5",     0,   "5", "",          "5",       "",            &V::On5,            "Digit 5"},
    {1007, B, 57, 100, 22, 16, "6",      T, 0,   "&6",     0,   "6", "",          "6",       "",            &V::On6,            "Digit 6"},
    {1008, B, 6, 81, 22, 16, "7",        T, 0,   "&7",     0,   "7", "",          "7",       "",            &V::On7,            "Digit 7"},
    {1009, B, 32, 81, 22, 16, "8",       T, 0,   "&8",     0,   "8", "",          "8",       "",            &V::On8,            "Digit 8"},
    {1010, B, 57, 81, 22, 16, "9",       T, 0,   "&9",     0,   "9", "",          "9",       "",            &V::On9,            "Digit 9"},
    {1011, B, 6, 136, 22, 16, "0",       T, 0,   "&0",     0,   "0", "",          "0",       "",            &V::On0,            "Digit 0"},
    {1017, B, 57, 136, 22, 16, "+/-",    T, 0,   "+/-F9",  0,   "",  "F9",        "+/-",     "F9",          &V::OnSignKey,      "Sign change, changes the sign of the displayed value"},
    {1016, B, 32, 136, 22, 16, ".",      T, 0,   "&.",     0,   ".", "",          ".",       "",            &V::OnPointKey,     "Decimal point"},
    {1013, B, 83, 136, 22, 16, "+",      T, 0,   "&+",     0,   "+", "",          "+",       "",            &V::OnAdd,          "Add"},
    {1012, B, 83, 118, 22, 16, "-",      T, 0,   "&-",     0,   "-", "",          "-",       "",            &V::OnSubtract,     "Subtract"},
    {1014, B, 83, 100, 22, 16, "*",      T, 0,   "&*",     0,   "*", "",          "*",       "",            &V::OnMultiply,     "Multiply"},
    {1015, B, 83, 81, 22, 16, "/",       T, 0,   "&/",     0,   "/", "",          "/",       "",            &V::OnDivide,       "Divide"},
    {1022, B, 110, 28, 22, 12, "MS",     I, 132, nullptr,  134, "",  "S",         "MS",      "S",           &V::OnMemoryStore,  "Memory Store, stores displayed value"},
    {1023, B, 135, 28, 22, 12, "MR",     I, 133, nullptr,  135, "",  "R",         "MR",      "R",           &V::OnMemoryRecall, "Memory Recall, recalls value stored in memory"},
    {1020, B, 110, 100, 22, 16, "1/x",   T, 0,   "1/&x",   0,   "",  "X",         "1/x",     "X",           &V::OnReciprocal,   "Inverse of x, takes the inverse of the displayed value"},
    {1021, B, 110, 118, 22, 15, "SqRt",  I, 136, "S&qRt",  137, "",  "Q",         "sqrt",    "Q SqRt",      &V::OnSquareRoot,   "Square Root, takes the square root of displayed value"},
    {1029, B, 5, 45, 22, 12, "",         I, 138, nullptr,  173, "",  "",          "x^2",     "",            &V::OnSquare,       "Square, squares the value displayed"},
    {1028, B, 31, 45, 22, 12, "",        I, 139, nullptr,  174, "",  "E",         "e.000",   "E sci",       &V::OnScientific,   "Scientific Notation, displays value using Scientific Notation"},
    {1031, B, 57, 45, 22, 12, "",        I, 140, nullptr,  175, "",  "Y",         "y^x",     "Y",           &V::OnPower,        "Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)"},
    {1032, B, 135, 100, 22, 16, "%",     T, 0,   "&percnt", 0,  "",  "P",         "%",       "P",           &V::OnPercent,      "%, takes the percentage of the value displayed"},
    {1033, B, 135, 118, 22, 15, "",      I, 141, nullptr,  166, "",  "I",         "pi",      "I",           &V::OnPi,           "Pi, the constant Pi, equals 3.14159265358979"},
    {1034, B, 5, 62, 22, 12, "",         I, 146, nullptr,  167, "",  "G",         "log",     "G",           &V::OnLog,          "log (base 10), takes the base 10 logarithm of the value in the display"},
    {1035, B, 31, 62, 22, 12, "",        I, 148, nullptr,  168, "",  "L",         "ln",      "L",           &V::OnLn,           "natural log, takes the natural logarithm (base e) of the displayed value"},
    {1036, B, 57, 62, 22, 12, "",        I, 150, nullptr,  169, "",  "N",         "sin",     "N",           &V::OnSin,          "sin, takes the sine of the value displayed"},
    {1037, B, 84, 62, 22, 12, "",        I, 152, nullptr,  170, "",  "O",         "cos",     "O",           &V::OnCos,          "cos, takes the cosine of the value displayed"},
    {1039, B, 110, 62, 22, 12, "",       I, 154, nullptr,  171, "",  "T",         "tan",     "T",           &V::OnTan,          "tan, takes the tangent of the value displayed"},
    {1038, B, 135, 81, 22, 16, "<--",    T, 0,   nullptr,  0,   "",  "Backspace", "<--",     "BS Backspace", &V::OnBackspaceKey, "Backspace, deletes the last character typed"},
    {1040, B, 84, 45, 22, 12, "",        I, 144, nullptr,  176, "",  "V",         "INV",     "V",           &V::OnInverse,      "INV, changes select function keys to inverse function mode"},
    {1041, B, 110, 45, 22, 12, "",       I, 157, nullptr,  177, "(", "Shift+9",   "(",       "",            &V::OnOpenParen,    "left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation"},
    {1042, B, 135, 45, 22, 12, "",       I, 158, nullptr,  178, ")", "Shift+0",   ")",       "",            &V::OnCloseParen,   "right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation"},
    {1043, B, 135, 62, 22, 12, "",       I, 142, nullptr,  172, "",  "D",         "deg/rad", "D",           &V::OnAngleMode,    "degrees/radians, switches the angular unit between degrees and radians"},
};
// clang-format on
} // namespace

std::span<const KeyInfo> KeyTable() { return s_keys; }

const KeyInfo* FindKey(int nControl)
{
    for (const KeyInfo& key : s_keys)
        if (key.nControl == nControl)
            return &key;
    return nullptr;
}
