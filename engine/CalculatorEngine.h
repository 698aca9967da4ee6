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

    int m_nPrecedenceState;
    int m_bPrecedenceHold;
    int m_nDeferredCount;
    int m_bPrecedence;
    int m_bResumeSaved;
    double m_dExponent;
    int m_nPrecision;
    int m_nWidth;
    double m_dResult;
    int m_bParenOpen;
    int m_nLevel;
    int m_bInverse;
    int m_nPendingCode;
    double m_dSavedOperand;
    int m_bFunctionPending;
    int m_nAngleMode;
    int m_nSavedOperator;
    int m_nOperator[nLevels][nSlots];
    double m_dMemory;
    std::string m_strEntry;
    double m_dOperand[nLevels][nSlots];
};
