#include "shell/HelpKeyFunctions.h"

namespace
{
constexpr HelpKeyFunction keyFunctions[] = {
    {164, "Equals, shows the results of the current calculation"},
    {132, "Memory Store, stores displayed value"},
    {133, "Memory Recall, recalls value stored in memory"},
    {136, "Square Root, takes the square root of displayed value"},
    {161, "Inverse of x, takes the inverse of the displayed value"},
    {162, "Clear, clears the display, operands, and functions"},
    {163, "%, takes the percentage of the value displayed"},
    {138, "Square, squares the value displayed"},
    {139, "Scientific Notation, displays value using Scientific Notation"},
    {140, "Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)"},
    {141, "Pi, the constant Pi, equals 3.14159265358979"},
    {142, "degrees, angular unit is set to degrees"},
    {143, "radians, angular unit is set to radians"},
    {144, "INV, changes select function keys to inverse function mode"},
    {145, "INV (red), changes select function keys back to normal function mode"},
    {146, "log (base 10), takes the base 10 logarithm of the value in the display"},
    {147, "inverse log (base 10), displays 1 x 10 to the x power"},
    {148, "natural log, takes the natural logarithm (base e) of the displayed value"},
    {149, "inverse natural log, takes e raised to the x power"},
    {150, "sin, takes the sine of the value displayed"},
    {151, "inverse sin, takes the inverse sine of the value displayed"},
    {152, "cos, takes the cosine of the value displayed"},
    {153, "inverse cos, takes the inverse cosine of the value displayed"},
    {154, "tan, takes the tangent of the value displayed"},
    {155, "inverse tan, takes the inverse tangent of the value displayed"},
    {156, "floating point format, converts scientific notation to floating point notation"},
    {157, "left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation"},
    {158, "right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation"},
    {159, "inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root"},
    {160, "inverse square (square root), takes the square root of the displayed value"},
};
} // namespace

std::span<const HelpKeyFunction> HelpKeyFunctions()
{
    return keyFunctions;
}
