#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/CountsAsZero.h"
#include "engine/Operations.h"
#include "keypad/LevelVisit.h"
#include "keypad/Translatable.h"
#include "keypad/WindowSystem.h"

// The rows of a level are three-slot stacks that grow at slot 0. A key that
// wants the pending operator carried out pushes the marker 5 (or the next
// operator) so that the pending one sits in slot 1, where Evaluate looks.

bool CCalculatorView::NextLevelHasMarker() const
{
    const int L = m_engine.m_nLevel;
    return L + 1 < CCalculatorEngine::nLevels && m_engine.m_nOperator[L + 1][0] == Operation::Marker;
}

void CCalculatorView::FinishPendingFunction()
{
    CCalculatorEngine& e = m_engine;
    if (e.m_bFunctionPending == 1)
    {
        if (e.m_nPendingCode != 0)
            CompletePendingFunction();
        m_window.SetDisplayText(m_strDisplay);
        e.m_bFunctionPending = 0;
    }
}

void CCalculatorView::OnAdd() { ApplyOperator(Operation::Add); }

void CCalculatorView::OnSubtract() { ApplyOperator(Operation::Subtract); }

void CCalculatorView::OnMultiply() { ApplyOperator(Operation::Multiply); }

void CCalculatorView::OnDivide() { ApplyOperator(Operation::Divide); }

void CCalculatorView::ApplyOperator(int nCode)
{
    CCalculatorEngine& e = m_engine;
    g_bOperatorLast = 1;
    RestoreStatus();
    if (e.m_bFunctionPending == 1)
    {
        FinishPendingFunction();
        e.m_nPrecedenceState = 0;
    }
    if (nCode == Operation::Add || nCode == Operation::Subtract)
        ApplyAddOrSubtract(nCode);
    else
        ApplyMultiplyOrDivide(nCode);
}

void CCalculatorView::ApplyAddOrSubtract(int nCode)
{
    CCalculatorEngine& e = m_engine;
    auto& x = e.m_dOperand;
    int& L = e.m_nLevel;

    // Right after the outermost parenthesis closed (the state is only ever
    // set at level 0, so the closed level L + 1 exists).
    if (e.m_nPrecedenceState != 0 && L + 1 < CCalculatorEngine::nLevels)
    {
        if (e.m_nPrecedenceState == 2 && e.m_bPrecedenceHold == 1 && e.m_nDeferredCount != 0)
        {
            {
                const CLevelVisit closedLevel(e, L + 1);
                e.CommitEntry();
                e.Evaluate();
            }
            e.CommitEntry();
            x[L][0] = x[L + 1][0];
            // -1 tells the next + or - that this row's value is already evaluated.
            e.PushOperator(Operation::Evaluated);
            Show(e.Evaluate());
            e.m_bPrecedenceHold = 0;
            e.m_nDeferredCount = 0;
            e.m_nPrecedenceState = 0;
        }
        else if (e.m_nDeferredCount != 0)
        {
            e.CommitEntry();
            x[L][0] = CountsAsZero(x[L + 1][0]) ? x[L + 1][1] : x[L + 1][0];
            e.PushOperator(Operation::Marker);
            Show(e.Evaluate());
            e.m_nPrecedenceState = 0;
            e.m_bPrecedenceHold = 1;
            e.m_nDeferredCount = 0;
            e.PushOperator(nCode);
        }
        else
        {
            e.PushOperator(nCode);
            e.m_nPrecedenceState = 0;
        }
        return;
    }

    if (!QueueOperator(nCode))
        return;
    Show(e.Evaluate());
    ResumeSavedIfAny(nCode);
}

void CCalculatorView::ApplyMultiplyOrDivide(int nCode)
{
    CCalculatorEngine& e = m_engine;
    auto& op = e.m_nOperator;
    auto& x = e.m_dOperand;
    int& L = e.m_nLevel;

    // Right after the outermost parenthesis closed, the operator goes to the
    // closed level, where "=" finds it in slot 1.
    if (e.m_nPrecedenceState != 0 && L + 1 < CCalculatorEngine::nLevels)
    {
        e.m_nPrecedenceState = e.m_nPrecedenceState == 1 ? 2 : 1;
        if (NextLevelHasMarker())
            e.m_bPrecedenceHold = 1;
        const CLevelVisit closedLevel(e, L + 1);
        e.PushOperator(nCode);
        e.PushOperator(nCode);
        return;
    }

    if (!QueueOperator(nCode))
        return;
    // Precedence: a + or - before this key is put aside with its left operand
    // and resumed by the next key that evaluates, after the product.
    if (e.m_bPrecedence == 1 && (op[L][1] == Operation::Add || op[L][1] == Operation::Subtract))
    {
        e.m_nSavedOperator = op[L][1];
        e.m_dSavedOperand = x[L][1];
        e.m_bResumeSaved = 1;
        e.m_nPendingCode = op[L][1];
        return;
    }
    Show(e.Evaluate());
    ResumeSavedIfAny(nCode);
}

// What + - * / share once no parenthesis has just closed: the key's code is
// queued, and the operator before it is carried out only when a number was
// typed for it, outside a parenthesis that only collects operands.
bool CCalculatorView::QueueOperator(int nCode)
{
    CCalculatorEngine& e = m_engine;
    auto& op = e.m_nOperator;
    const int L = e.m_nLevel;

    e.PushOperator(nCode);
    // After "=": the result becomes the left operand.
    if (op[L][1] == Operation::Marker && e.m_bParenOpen == 0 && e.m_strEntry.empty())
        return false;
    // After a ")" that closed the next level, whose value is already in x[L][0].
    if (e.m_bParenOpen == 1 && e.m_strEntry.empty() && NextLevelHasMarker())
    {
        // A * or / there waits on the closed level for "=".
        if (nCode == Operation::Multiply || nCode == Operation::Divide)
            e.m_bPrecedenceHold = 1;
        return false;
    }
    // Inside a parenthesis opened after a pending operator the keys only
    // collect operands; ")" evaluates the level once.
    if (e.m_bParenOpen == 1 && e.m_nDeferredCount != 0)
    {
        if (!e.m_strEntry.empty())
            e.CommitEntry();
        return false;
    }
    if (op[L][1] == Operation::Evaluated && (nCode == Operation::Add || nCode == Operation::Subtract))
        e.PushOperator(nCode);
    // An operator right after another: the last one pressed is carried out.
    if (e.m_strEntry.empty())
        return false;
    e.CommitEntry();
    return true;
}

void CCalculatorView::OnEquals()
{
    CCalculatorEngine& e = m_engine;
    RestoreStatus();
    // While a parenthesis is open, "=" closes one level per press.
    if (e.m_bParenOpen == 1)
    {
        OnCloseParen();
        return;
    }
    if (e.m_nPrecedenceState != 0 && (e.m_nDeferredCount != 0 || e.m_bPrecedenceHold != 0))
        CompleteAfterParen();
    FinishPendingFunction();
    if (e.m_strEntry.empty())
        return;
    e.CommitEntry();
    if (e.m_nOperator[e.m_nLevel][0] != Operation::Evaluated)
        e.PushOperator(Operation::Marker);
    Show(e.Evaluate());
    e.ClearFlags();
    // A + or - put aside survives ClearFlags and even Clear: it is finished here.
    ResumeSavedIfAny(0);
}

void CCalculatorView::CompletePendingFunction()
{
    CCalculatorEngine& e = m_engine;
    e.CommitExponent();
    const std::string s = e.Evaluate();
    Note(s);
    m_strStatus = m_window.GetStatusText();
    m_window.SetStatusPattern(QUIBBO_TRANSLATE_NOOP("Status", "Subresult = %1"), s);
    if (e.m_nFunctionOperator > 0)
        e.PushOperator(e.m_nFunctionOperator);
    e.PushOperator(Operation::Marker);
    Show(e.Evaluate());
    e.m_nPendingCode = 0;
    // Like every other evaluation, this one finishes a + or - put aside.
    ResumeSavedIfAny(0);
}

void CCalculatorView::ResumeSavedIfAny(int nNext)
{
    CCalculatorEngine& e = m_engine;
    if (e.m_bResumeSaved == 1)
    {
        e.m_bResumeSaved = 0;
        ResumeSavedOperation(nNext);
    }
}

void CCalculatorView::ResumeSavedOperation(int nNext)
{
    CCalculatorEngine& e = m_engine;
    const int L = e.m_nLevel;
    if (e.m_nSavedOperator > 0)
        e.PushOperator(e.m_nSavedOperator);
    e.m_dOperand[L][1] = e.m_dSavedOperand;
    e.PushOperator(Operation::Marker);
    Show(e.Evaluate());
    if (nNext != 0)
        e.m_nOperator[L][0] = nNext;
    e.m_nPendingCode = 0;
}
