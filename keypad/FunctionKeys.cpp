#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/Operations.h"
#include "keypad/WindowSystem.h"

// A function key is a postfix operator: it queues its code above the pending
// operator, evaluates it on the current value, then completes the pending
// operator at once with the function's value. The display keeps the
// function's value while m_strDisplay holds the completed one, and
// m_bFunctionPending makes the next key show m_strDisplay.
void CCalculatorView::OnFunctionKey(int nCode)
{
    CCalculatorEngine& e = m_engine;
    const int L = e.m_nLevel;

    RestoreStatus();
    if (e.m_bFunctionPending == 1)
    {
        // A power or scientific notation waits for its exponent: the function
        // applies to the exponent being typed.
        if (e.m_nPendingCode != 0)
        {
            const double dTyped = e.EntryValue();
            const std::string s = e.EvaluateFunction(nCode, dTyped, 0.0);
            Note(s);
            e.m_strEntry = s;
            m_window.SetDisplayText(m_strDisplay);
            e.m_bFunctionPending = 1;
            return;
        }
        m_window.SetDisplayText(m_strDisplay);
        e.m_bFunctionPending = 0;
    }
    if (m_strDisplay.empty())
        return;
    e.m_nSavedOperator = e.m_nOperator[L][0];
    e.PushOperator(nCode);
    e.PushOperator(e.m_nSavedOperator);
    e.CommitEntry();
    if (e.m_nDeferredCount != 0 && e.m_nPrecedenceState != 0)
    {
        // The outermost parenthesis has just closed with an operation
        // deferred across it: the function applies to the parenthesis' value.
        e.m_dOperand[0][0] = e.m_dOperand[1][0];
        Show(e.Evaluate());
        e.PushOperator(e.m_nSavedOperator);
        e.PushOperator(Operation::Marker);
        Note(e.Evaluate());
        e.m_bFunctionPending = 1;
        e.m_nPrecedenceState = 0;
        return;
    }
    // Nothing typed, or 0 typed: the function takes the value before it. A
    // plain comparison, unlike the operator and parenthesis keys: here a
    // not-a-number is not taken for 0 (the value was just committed from the
    // entry, which never parses as one).
    if (e.m_dOperand[L][0] == 0.0)
        e.m_dOperand[L][0] = e.m_dOperand[L][1];
    Show(e.Evaluate());
    // Inside a parenthesis whose value an outer operator waits for, with
    // nothing pending on its own level: nothing to complete, but ")" must
    // still take the function's value as the level's value.
    if (L != 0 && e.m_bParenOpen == 1 && e.m_nDeferredCount != 0 && e.m_nSavedOperator == 0)
    {
        e.m_bFunctionPending = 1;
        return;
    }
    e.PushOperator(e.m_nSavedOperator);
    e.PushOperator(Operation::Marker);
    Note(e.Evaluate());
    e.m_bFunctionPending = 1;
}

void CCalculatorView::OnReciprocal() { OnFunctionKey(Operation::Reciprocal); }

void CCalculatorView::OnSquareRoot() { OnFunctionKey(Operation::SquareRoot); }

void CCalculatorView::OnSquare() { OnFunctionKey(m_engine.m_bInverse ? Operation::SquareRoot : Operation::Square); }

void CCalculatorView::OnPercent()
{
    OnFunctionKey(Operation::Percent);
    // Percent shows the completed value at once. The pending flag stays: ")"
    // and a waiting exponent still need to know a function's value came last.
    m_window.SetDisplayText(m_strDisplay);
}

void CCalculatorView::OnLog() { OnFunctionKey(m_engine.m_bInverse ? Operation::TenToX : Operation::Log10); }

void CCalculatorView::OnLn() { OnFunctionKey(m_engine.m_bInverse ? Operation::EToX : Operation::LogE); }

void CCalculatorView::OnSin() { OnFunctionKey(m_engine.m_bInverse ? Operation::ArcSine : Operation::Sine); }

void CCalculatorView::OnCos() { OnFunctionKey(m_engine.m_bInverse ? Operation::ArcCosine : Operation::Cosine); }

void CCalculatorView::OnTan() { OnFunctionKey(m_engine.m_bInverse ? Operation::ArcTangent : Operation::Tangent); }

void CCalculatorView::OnPower()
{
    CCalculatorEngine& e = m_engine;
    RestoreStatus();
    // The value on display, typically a result, becomes the base.
    if (m_strDisplay != e.m_strEntry)
        e.m_strEntry = m_strDisplay;
    QueueTwoOperandFunction(Operation::Power);
}

void CCalculatorView::QueueTwoOperandFunction(int nCode)
{
    CCalculatorEngine& e = m_engine;
    const int L = e.m_nLevel;
    FinishPendingFunction();
    // Its own record of the pending operator: a + or - the precedence rule
    // put aside stays where it is.
    e.m_nFunctionOperator = e.m_nOperator[L][0];
    e.PushOperator(nCode);
    e.PushOperator(e.m_nFunctionOperator);
    if (e.m_strEntry.empty())
        return;
    e.CommitEntry();
    e.m_bFunctionPending = 1;
    e.m_nPendingCode = nCode;
}

void CCalculatorView::OnPi()
{
    CCalculatorEngine& e = m_engine;
    RestoreStatus();
    FinishPendingFunction();
    // The untrimmed text at the current precision: that is the value used later.
    e.m_strEntry = e.FormatValue(Operation::dAngleConstant);
    m_strDisplay = e.m_strEntry;
    m_window.SetDisplayText(m_strDisplay);
}
