#include "engine/CalculatorEngine.h"

#include "engine/NumberText.h"

namespace
{
// The Max setting's budget: sign, integer digits, point and decimals together.
constexpr int nDigitBudget = 15;
constexpr int nMaxDecimals = 14;
} // namespace

std::string CCalculatorEngine::FormatValue(double x) const
{
    std::string strText;
    // Beyond the fixed formats: at least 1e16, not greater than -1e16 (which
    // takes a not-a-number too), or positive and below 1e-14.
    if (x >= 1e16 || !(x > -1e16) || (x > 0.0 && x < 1e-14))
        strText = NumberText::PrintG(x);
    else if (m_nPrecision == 2 || m_nPrecision == 4 || m_nPrecision == 6)
        strText = NumberText::PrintFixed(x, m_nWidth, m_nPrecision);
    else
    {
        // Max: as many decimals as the value needs, within the digit budget.
        // The integer part as an integer (exact below 1e16), so that a value
        // between -1 and 0 has the integer part 0 and not -0: its sign belongs
        // to the fraction, and "-0" would cost the budget a digit.
        const long long ip = static_cast<long long>(x);
        const double frac = x - static_cast<double>(ip);

        const std::string t = TrimZeros(NumberText::RemoveSpaces(NumberText::PrintFixed(frac, 30, 15)));
        int dec = static_cast<int>(t.size()) - 1;
        if (dec > nMaxDecimals)
            dec = nMaxDecimals;

        const std::string u =
            TrimZeros(NumberText::RemoveSpaces(NumberText::PrintFixed(static_cast<double>(ip), 15, 6)));
        int w = static_cast<int>(u.size()) + 1;
        if (w > nDigitBudget)
            w = nDigitBudget;

        int total = w + dec;
        if (total > nDigitBudget)
        {
            total = nDigitBudget;
            dec = nDigitBudget - w;
        }
        strText = NumberText::PrintFixed(x, total, dec);
    }
    return NumberText::RemoveSpaces(strText);
}

std::string CCalculatorEngine::TrimZeros(std::string strText)
{
    const auto posPoint = strText.rfind('.');
    if (posPoint == std::string::npos)
        return strText;
    if (strText.find('e') != std::string::npos)
        return strText;
    std::size_t nEnd = strText.size();
    while (nEnd > posPoint + 1 && strText[nEnd - 1] == '0')
        --nEnd;
    if (nEnd == posPoint + 1)
        nEnd = posPoint; // every decimal was a zero: the point goes too
    strText.erase(nEnd);
    return strText;
}
