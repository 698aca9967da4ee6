#include "engine/CalculatorEngine.h"

#include "engine/NumberText.h"
#include "engine/Operations.h"

std::string CCalculatorEngine::Evaluate()
{
    const int L = m_nLevel;
    const int c = m_nOperator[L][1];
    const double x = m_dOperand[L][0];
    const Operation::Operands operands{x, m_dOperand[L][1], x, m_dExponent};
    const Operation::Result result = Operation::Apply(c, operands, m_bInverse, m_nAngleMode);

    switch (result.outcome)
    {
    case Operation::Outcome::Nothing:
        return "";
    case Operation::Outcome::DomainError:
        return "Error";
    case Operation::Outcome::Scientific:
    {
        std::string strText = NumberText::PrintE(result.r);
        ClearEntry();
        m_dOperand[L][0] = result.r;
        return strText;
    }
    case Operation::Outcome::Value:
        break;
    }

    std::string strText = TrimZeros(FormatValue(result.r));
    ClearEntry();
    m_dOperand[L][0] = result.r;
    // The result as shown, so the sign key can tell the display still shows it.
    m_dResult = ParseValue(strText);
    return strText;
}

std::string CCalculatorEngine::EvaluateFunction(int nCode, double x, double y)
{
    const Operation::Operands operands{x, y, y, x};
    const Operation::Result result = Operation::Apply(nCode, operands, m_bInverse, m_nAngleMode);

    switch (result.outcome)
    {
    case Operation::Outcome::Nothing:
        return "";
    case Operation::Outcome::DomainError:
        return "Error";
    case Operation::Outcome::Scientific:
        ClearEntry();
        return NumberText::PrintE(result.r);
    case Operation::Outcome::Value:
        break;
    }
    return TrimZeros(FormatValue(result.r));
}
