#pragma once

#include <string>
#include <string_view>

// Numbers to display text and back, in one place and independent of the
// process locale: the point is always ".", exponents carry a sign and at least
// three digits (1e+016), and non-finite values read 1.#INF, -1.#INF and
// -1.#IND. Every conversion rounds correctly at the last digit shown.
namespace NumberText
{
// "%e": one digit, point, six decimals, exponent.
std::string PrintE(double x);
// "%g": six significant digits, trailing zeros dropped.
std::string PrintG(double x);
// "%*.*g": nPrecision significant digits, right-aligned in nWidth characters.
std::string PrintG(double x, int nWidth, int nPrecision);
// "%*.*f": nDecimals decimals, right-aligned in nWidth characters.
std::string PrintFixed(double x, int nWidth, int nDecimals);
// "%0.*i": at least nMinDigits digits after the sign.
std::string PrintInteger(int n, int nMinDigits);

// The leading decimal number of the text (leading white space, sign, digits
// with at most one point, optional exponent); 0.0 when no number starts it.
double Parse(std::string_view text);

// Truncates toward zero to a 32-bit integer, saturating at the int limits;
// a not-a-number gives 0.
int TruncateToInt32(double x);

std::string RemoveSpaces(std::string text);
} // namespace NumberText
