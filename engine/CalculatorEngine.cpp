/*
 * Holds the starting state and the basic stack, entry and reset operations of the calculator. The
 * stack operations touch only the row of m_nLevel, which is used unchecked as an index and so must
 * stay within 0 to 2.
 */
#include "engine/CalculatorEngine.h"

#include "engine/NumberText.h"

CCalculatorEngine::CCalculatorEngine()
    : m_nPrecedenceState(0),
      m_bPrecedenceHold(0),
      m_nDeferredCount(0),
      m_bPrecedence(1),
      m_bResumeSaved(0),
      m_dExponent(0.0),
      m_nPrecision(14),
      m_nWidth(15),
      m_dResult(0.0),
      m_bParenOpen(0),
      m_nLevel(0),
      m_bInverse(0),
      m_nPendingCode(0),
      m_dSavedOperand(0.0),
      m_bFunctionPending(0),
      m_nAngleMode(1),
      m_nSavedOperator(0),
      m_nFunctionOperator(0),
      m_nOperator{},
      m_dMemory(0.0),
      m_strEntry(),
      m_dOperand{}
{
}

CCalculatorEngine::~CCalculatorEngine() = default;

void CCalculatorEngine::ShiftOperands()
{
    // The oldest slot is filled first, as the other order would copy one value into every slot. A
    // row of 7, 3, 1 becomes 0, 7, 3.
    double* row = m_dOperand[m_nLevel];
    row[2] = row[1];
    row[1] = row[0];
    row[0] = 0.0;
}

void CCalculatorEngine::ShiftOperators()
{
    int* row = m_nOperator[m_nLevel];
    row[2] = row[1];
    row[1] = row[0];
    row[0] = 0;
}

void CCalculatorEngine::PushOperator(int nCode)
{
    ShiftOperators();
    m_nOperator[m_nLevel][0] = nCode;
}

double CCalculatorEngine::ParseValue(const std::string& strText) { return NumberText::Parse(strText); }

double CCalculatorEngine::EntryValue() const { return ParseValue(m_strEntry); }

void CCalculatorEngine::ClearEntry() { m_strEntry.clear(); }

void CCalculatorEngine::CommitEntry()
{
    // The shift leaves slot 0 free for the new value, and the entry is cleared only after it has
    // been read.
    ShiftOperands();
    m_dOperand[m_nLevel][0] = EntryValue();
    ClearEntry();
}

void CCalculatorEngine::CommitExponent() { m_dExponent = EntryValue(); }

void CCalculatorEngine::SetMemory(double dValue) { m_dMemory = dValue; }

double CCalculatorEngine::GetMemory() const { return m_dMemory; }

void CCalculatorEngine::ClearFlags()
{
    m_bFunctionPending = 0;
    m_nPendingCode = 0;
    m_bParenOpen = 0;
    m_nDeferredCount = 0;
    m_bPrecedenceHold = 0;
    m_nPrecedenceState = 0;
}

void CCalculatorEngine::Reset()
{
    // Every level is wiped, not just the current one. Memory, precision, angle mode, INV and the
    // order of precedence setting keep their values.
    for (int nLevel = 0; nLevel < nLevels; ++nLevel)
    {
        for (int nSlot = 0; nSlot < nSlots; ++nSlot)
        {
            m_dOperand[nLevel][nSlot] = 0.0;
            m_nOperator[nLevel][nSlot] = 0;
        }
    }
    ClearEntry();
    m_dResult = 0.0;
    m_nLevel = 0;
    ClearFlags();
}
