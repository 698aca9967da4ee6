#include "engine/CalculatorEngine.h"

#include "engine/NumberText.h"
#include "engine/Operations.h"

namespace
{
// The display text of an outcome, the same for both evaluations.
std::string ResultText(const CCalculatorEngine& engine, const Operation::Result& result)
{
    switch (result.outcome)
    {
    case Operation::Outcome::Nothing:
        return "";
    case Operation::Outcome::DomainError:
        return "Error";
    case Operation::Outcome::Scientific:
        return NumberText::PrintE(result.r);
    case Operation::Outcome::Value:
        break;
    }
    return CCalculatorEngine::TrimZeros(engine.FormatValue(result.r));
}

bool HasValue(const Operation::Result& result)
{
    return result.outcome == Operation::Outcome::Value || result.outcome == Operation::Outcome::Scientific;
}
} // namespace

std::string CCalculatorEngine::Evaluate()
{
    const int L = m_nLevel;
    const int c = m_nOperator[L][1];
    const double x = m_dOperand[L][0];
    const Operation::Operands operands{x, m_dOperand[L][1], x, m_dExponent};
    const Operation::Result result = Operation::Apply(c, operands, m_bInverse, m_nAngleMode);

    std::string strText = ResultText(*this, result);
    if (!HasValue(result))
        return strText;
    ClearEntry();
    m_dOperand[L][0] = result.r;
    // The result as shown, so the sign key can tell the display still shows
    // it; the "%e" text of scientific notation leaves the last one.
    if (result.outcome == Operation::Outcome::Value)
        m_dResult = ParseValue(strText);
    return strText;
}

std::string CCalculatorEngine::EvaluateFunction(int nCode, double x, double y)
{
    const Operation::Operands operands{x, y, y, x};
    const Operation::Result result = Operation::Apply(nCode, operands, m_bInverse, m_nAngleMode);
    if (result.outcome == Operation::Outcome::Scientific)
        ClearEntry();
    return ResultText(*this, result);
}
