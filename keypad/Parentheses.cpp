#include "keypad/CalculatorView.h"

#include "engine/CalculatorEngine.h"
#include "engine/CountsAsZero.h"
#include "engine/Operations.h"
#include "keypad/LevelVisit.h"
#include "keypad/Translatable.h"
#include "keypad/WindowSystem.h"

#include <climits>

// Each parenthesis level has its own rows; m_nLevel says which one the keys
// work on. The bookkeeping: m_bParenOpen while a level is open,
// m_nDeferredCount for operators of outer levels waiting for a parenthesis'
// value, m_nPrecedenceState (1 or 2, level 0 only) right after the outermost
// ")" and m_bPrecedenceHold once an operator follows it.

void CCalculatorView::OnOpenParen()
{
    CCalculatorEngine& e = m_engine;
    auto& op = e.m_nOperator;
    auto& x = e.m_dOperand;
    int& L = e.m_nLevel;

    // A "(" that does not follow an operator key begins a new calculation.
    if (g_bOperatorLast == 0 && e.m_bParenOpen == 0)
        OnClearKey();
    e.m_nPrecedenceState = 0;
    e.m_bPrecedenceHold = 0;
    if (L == 2)
        return;
    L = L + 1;
    e.m_bParenOpen = 1;
    // Reopening level 2 over and over raises the count without bound; it
    // stops at the int limit instead of overflowing.
    if (op[L - 1][0] != 0 && e.m_nDeferredCount < INT_MAX)
        e.m_nDeferredCount = e.m_nDeferredCount + 1;
    if (!CountsAsZero(x[L][0]) && !CountsAsZero(x[L - 1][0]) && x[L][0] == x[L - 1][0])
        e.m_nDeferredCount = 1;
    RestoreStatus();
    m_window.SetStatusText(L == 1 ? "(" : "((");
    g_bOperatorLast = 0;
}

void CCalculatorView::OnCloseParen()
{
    CCalculatorEngine& e = m_engine;
    auto& op = e.m_nOperator;
    auto& x = e.m_dOperand;
    int& L = e.m_nLevel;

    if (L == 0)
        return;
    RestoreStatus();
    if (L == 1)
    {
        if (e.m_bFunctionPending == 1)
        {
            FinishPendingFunction();
            L = 0;
            e.m_bParenOpen = 0;
            e.m_nPrecedenceState = 1;
            if (op[0][0] == 0)
            {
                e.CommitEntry();
                x[0][0] = x[1][0];
            }
            else
            {
                // The operator waiting at level 0 is finished by "=".
                e.m_nDeferredCount = 1;
                m_window.SetStatusText(QUIBBO_TRANSLATE_NOOP("Status", "Result pending, hit = key"));
                return;
            }
        }
        else
        {
            // The typed number is not committed when an outer operator's
            // operands are already in place.
            if (e.m_nDeferredCount != 0 && e.m_bPrecedenceHold == 0 && !CountsAsZero(x[1][1]) && CountsAsZero(x[0][0]))
                e.m_nDeferredCount = 0;
            else if (e.m_nDeferredCount > 1 && e.m_bPrecedenceHold == 0)
                e.m_nDeferredCount = e.m_nDeferredCount - 1;
            else
                e.CommitEntry();
            EvaluateClosingLevel();
            L = 0;
            e.m_bParenOpen = 0;
            e.m_nPrecedenceState = 1;
            e.m_bPrecedenceHold = 0;
            if (e.m_nDeferredCount != 0)
            {
                // The parenthesis' value stays in x[1][0] until "=".
                m_window.SetStatusText(QUIBBO_TRANSLATE_NOOP("Status", "Result pending, hit = key"));
                if (e.m_nDeferredCount > 1)
                    e.m_nDeferredCount = e.m_nDeferredCount - 1;
                return;
            }
            x[0][0] = x[1][0];
        }
    }
    else // L == 2
    {
        if (e.m_bFunctionPending == 1)
        {
            FinishPendingFunction();
            L = 1;
            e.m_bParenOpen = 1;
            e.CommitEntry();
            x[1][0] = x[2][0];
            e.m_nDeferredCount = 1;
        }
        else
        {
            e.CommitEntry();
            EvaluateClosingLevel();
            L = 1;
            e.CommitEntry();
            x[1][0] = x[2][0];
        }
    }
    m_window.SetStatusText(L == 1 ? "()" : "");
}

void CCalculatorView::CompleteAfterParen()
{
    CCalculatorEngine& e = m_engine;
    auto& op = e.m_nOperator;
    auto& x = e.m_dOperand;

    // Runs at level 0; level 1 is the level just closed.
    if (e.m_bPrecedenceHold == 1 && e.m_nDeferredCount != 0)
    {
        // An operator typed after the parenthesis, and one of level 0 waiting
        // before it.
        {
            const CLevelVisit closedLevel(e, 1);
            e.m_bPrecedenceHold = 0;
            e.CommitEntry();
            Show(e.Evaluate());
        }
        e.CommitEntry();
        x[0][0] = x[1][0];
        e.m_nDeferredCount = 0;
        e.m_bParenOpen = 0;
        e.PushOperator(Operation::Marker);
        Show(e.Evaluate());
    }
    else if (e.m_nPrecedenceState != 0 && e.m_bPrecedenceHold == 1)
    {
        // An operator typed after the parenthesis, nothing waiting at level 0.
        {
            const CLevelVisit closedLevel(e, 1);
            e.m_bPrecedenceHold = 0;
            e.CommitEntry();
            Show(e.Evaluate());
        }
        x[0][0] = x[1][0];
        e.m_bParenOpen = 0;
        e.PushOperator(Operation::Marker);
        Show(e.Evaluate());
    }
    else if (e.m_nDeferredCount != 0 && e.m_nPrecedenceState != 0 && CountsAsZero(x[1][0]))
    {
        e.m_nPrecedenceState = 0;
        e.m_nDeferredCount = 0;
        e.CommitEntry();
        e.PushOperator(Operation::Marker);
        x[0][0] = x[1][1];
        Show(e.Evaluate());
    }
    else
    {
        if (e.m_nDeferredCount != 0 && e.m_bPrecedenceHold == 0)
        {
            e.CommitEntry();
            x[0][0] = x[1][0];
            e.m_nDeferredCount = 0;
            if (op[0][0] == 0)
                op[0][0] = op[1][2];
        }
        e.m_bParenOpen = 0;
        e.PushOperator(Operation::Marker);
        Show(e.Evaluate());
    }
}

// Carries out the pending operator of the level being closed, then the + or
// - the precedence rule put aside on it, and shows the value.
void CCalculatorView::EvaluateClosingLevel()
{
    CCalculatorEngine& e = m_engine;
    e.PushOperator(Operation::Marker);
    Note(e.Evaluate());
    ResumeSavedIfAny(0);
    m_window.SetDisplayText(m_strDisplay);
}
