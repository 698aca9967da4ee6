#include "engine/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <system_error>

namespace NumberText
{
namespace
{
// Longest fixed-point text of a double: 309 integer digits, sign, point, plus
// the decimals asked for.
constexpr int nMaxFixedDecimals = 400;
// printf takes any precision. A double has at most 767 significant decimal
// digits and a decimal exponent below 309, so from 800 on "%g" writes the same
// text whatever the precision; holding larger requests here changes nothing.
constexpr int nMaxSignificant = 800;
// Room for the longest text either conversion can write: 767 digits, sign,
// point and exponent in the general form, the fixed form above.
constexpr std::size_t nBufferSize = 1200;

std::string NonFinite(double x)
{
    if (std::isnan(x))
        return "-1.#IND";
    return x < 0 ? "-1.#INF" : "1.#INF";
}

// Widens the exponent of an "e" text to a sign and at least three digits.
std::string WidenExponent(std::string text)
{
    const auto posE = text.find('e');
    if (posE == std::string::npos)
        return text;
    std::size_t posDigits = posE + 1;
    if (posDigits < text.size() && (text[posDigits] == '+' || text[posDigits] == '-'))
        ++posDigits;
    else
        text.insert(posDigits++, 1, '+');
    const std::size_t nDigits = text.size() - posDigits;
    if (nDigits < 3)
        text.insert(posDigits, 3 - nDigits, '0');
    return text;
}

std::string PadLeft(std::string text, int nWidth)
{
    if (nWidth > 0 && text.size() < static_cast<std::size_t>(nWidth))
        text.insert(0, static_cast<std::size_t>(nWidth) - text.size(), ' ');
    return text;
}

std::string ToChars(double x, std::chars_format format, int nPrecision)
{
    std::array<char, nBufferSize> buffer; // only the written part is read
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, nPrecision);
    return std::string(buffer.data(), result.ptr);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsSpace(char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
} // namespace

std::string PrintE(double x)
{
    if (!std::isfinite(x))
        return NonFinite(x);
    return WidenExponent(ToChars(x, std::chars_format::scientific, 6));
}

std::string PrintG(double x) { return PrintG(x, 0, 6); }

std::string PrintG(double x, int nWidth, int nPrecision)
{
    if (!std::isfinite(x))
        return PadLeft(NonFinite(x), nWidth);
    if (nPrecision < 0)
        nPrecision = 6; // as printf treats a negative precision
    nPrecision = std::clamp(nPrecision, 1, nMaxSignificant);
    return PadLeft(WidenExponent(ToChars(x, std::chars_format::general, nPrecision)), nWidth);
}

std::string PrintFixed(double x, int nWidth, int nDecimals)
{
    if (!std::isfinite(x))
        return PadLeft(NonFinite(x), nWidth);
    if (nDecimals < 0)
        nDecimals = 6;
    nDecimals = std::min(nDecimals, nMaxFixedDecimals);
    return PadLeft(ToChars(x, std::chars_format::fixed, nDecimals), nWidth);
}

std::string PrintInteger(int n, int nMinDigits)
{
    std::string digits = std::to_string(n);
    const bool bNegative = n < 0;
    const std::size_t nHave = digits.size() - (bNegative ? 1 : 0);
    if (nMinDigits > 0 && nHave < static_cast<std::size_t>(nMinDigits))
        digits.insert(bNegative ? 1 : 0, static_cast<std::size_t>(nMinDigits) - nHave, '0');
    return digits;
}

double Parse(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    bool bNegative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        bNegative = text[pos++] == '-';

    // The mantissa: digits with at most one point, at least one digit.
    const std::size_t posStart = pos;
    std::size_t nDigits = 0;
    long long nDecimalExponent = 0; // position of the first significant digit
    bool bSeenPoint = false;
    bool bSeenSignificant = false;
    for (; pos < text.size(); ++pos)
    {
        const char ch = text[pos];
        if (ch == '.' && !bSeenPoint)
        {
            bSeenPoint = true;
            continue;
        }
        if (!IsDigit(ch))
            break;
        ++nDigits;
        if (ch != '0')
            bSeenSignificant = true;
        if (!bSeenPoint && bSeenSignificant && nDecimalExponent < LLONG_MAX / 4)
            ++nDecimalExponent;
        else if (bSeenPoint && !bSeenSignificant)
            --nDecimalExponent;
    }
    if (nDigits == 0)
        return 0.0;

    // The exponent counts only when at least one digit follows the e and its sign.
    std::size_t posEnd = pos;
    long long nExponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E'))
    {
        std::size_t posExp = pos + 1;
        bool bExpNegative = false;
        if (posExp < text.size() && (text[posExp] == '+' || text[posExp] == '-'))
            bExpNegative = text[posExp++] == '-';
        if (posExp < text.size() && IsDigit(text[posExp]))
        {
            for (; posExp < text.size() && IsDigit(text[posExp]); ++posExp)
                if (nExponent < LLONG_MAX / 20)
                    nExponent = nExponent * 10 + (text[posExp] - '0');
            if (bExpNegative)
                nExponent = -nExponent;
            posEnd = posExp;
        }
    }

    double value = 0.0;
    const char* const pFirst = text.data() + posStart;
    const auto result = std::from_chars(pFirst, text.data() + posEnd, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Beyond the double range: an infinity on overflow, zero on underflow,
        // as the C conversion gives.
        value = bSeenSignificant && nDecimalExponent + nExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    else if (result.ec != std::errc())
    {
        value = 0.0;
    }
    return bNegative ? -value : value;
}

int TruncateToInt32(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

std::string RemoveSpaces(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}
} // namespace NumberText
