#pragma once

#include <string>

// The calculator record: everything a calculation in progress needs, and the
// primitive operations the key handlers build on. The key handlers read and
// write the fields directly; that is why they are public.
//
// Each parenthesis level has a three-slot operand row and a three-slot
// operator row. Both grow at slot 0 (the newest) and never pop: pushing moves
// slot 1 to slot 2 and slot 0 to slot 1, and whatever sat in slot 2 is lost.
// The keys push the evaluation marker 5 (or the next operator) before they
// evaluate, so the operator to carry out always sits in slot 1.
class CCalculatorEngine
{
public:
    static constexpr int nLevels = 3;
    static constexpr int nSlots = 3;

    CCalculatorEngine();
    virtual ~CCalculatorEngine();

    CCalculatorEngine(const CCalculatorEngine&) = default;
    CCalculatorEngine& operator=(const CCalculatorEngine&) = default;

    // Stack primitives on the current level m_nLevel.
    void ShiftOperands();
    void ShiftOperators();
    void PushOperator(int nCode);

    // Text to number: the leading decimal number of the text, 0.0 when none.
    static double ParseValue(const std::string& strText);
    double EntryValue() const;
    void ClearEntry();
    void CommitEntry();
    void CommitExponent();

    void SetMemory(double dValue);
    double GetMemory() const;

    void ClearFlags();
    void Reset();

    // Carries out the operator in slot 1 of the current level.
    std::string Evaluate();
    // Evaluates one code on explicit operands; writes no result anywhere.
    std::string EvaluateFunction(int nCode, double x, double y);

    std::string FormatValue(double x) const;
    static std::string TrimZeros(std::string strText);

    // Precedence bookkeeping right after the outermost ")": 0, 1 or 2.
    int m_nPrecedenceState;
    // Precedence bookkeeping: 1 once an operator follows the outermost ")".
    int m_bPrecedenceHold;
    // Operators of outer levels deferred until a parenthesis' value is known.
    int m_nDeferredCount;
    // Use Order of Precedence: 1 = * and / before + and -; stored in the profile.
    int m_bPrecedence;
    // 1 = the put-aside operator and operand resume after the next evaluation.
    int m_bResumeSaved;
    // The second operand of y^x and of scientific notation (CommitExponent).
    double m_dExponent;
    // Decimals of results: 2, 4 or 6; 14, like any other value, means Max.
    int m_nPrecision;
    // The field width of the display formats; never changed.
    int m_nWidth;
    // The last result as read back from its display text, for the +/- key.
    double m_dResult;
    // 1 while a parenthesis level is open.
    int m_bParenOpen;
    // The current parenthesis level, 0 to 2: the row the primitives work on.
    int m_nLevel;
    // INV mode: 1 = on; y^x then takes a root.
    int m_bInverse;
    // The operation waiting to be completed: y^x, scientific notation or an
    // operator put aside by the precedence rule; 0 = none.
    int m_nPendingCode;
    // The operand put aside while an operation is deferred.
    double m_dSavedOperand;
    // 1 = the next key finishes a function key's or a two-operand function's work.
    int m_bFunctionPending;
    // 1 = degrees, 0 = radians.
    int m_nAngleMode;
    // The operator code put aside while an operation is deferred.
    int m_nSavedOperator;
    // The operator pending when y^x or scientific notation was keyed; done on completion.
    int m_nFunctionOperator;
    // Operator codes by level and slot; slot 0 is the newest.
    int m_nOperator[nLevels][nSlots];
    // The memory register of MS and MR.
    double m_dMemory;
    // The number being typed (or put there by MR, pi or a paste); empty when none.
    std::string m_strEntry;
    // Operands by level and slot: slot 0 is the current value, slot 1 the left
    // operand of a binary operator.
    double m_dOperand[nLevels][nSlots];
};
