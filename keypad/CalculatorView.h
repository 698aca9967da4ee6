#pragma once

#include "keypad/TypedNumber.h"

#include <string>
#include <string_view>

class CCalculatorEngine;
class IWindowSystem;

// Set by the binary operator keys, cleared by the number keys, Clear, "(" and
// the view's initial update; read by "(" to tell whether it follows an
// operator. One flag for the whole program.
extern int g_bOperatorLast;

// The keypad's key handlers. Each works on the document's engine and reaches
// the screen only through IWindowSystem.
class CCalculatorView
{
public:
    // The precision of Settings, Resolution, Max: up to 14 digits.
    static constexpr int nResolutionMax = 14;

    CCalculatorView(CCalculatorEngine& engine, IWindowSystem& window);

    // Start-up and the Show Accelerator Keys command.
    void OnInitialUpdate();
    void OnShowAcceleratorKeys();

    // Number entry and the display.
    void On1();
    void On2();
    void On3();
    void On4();
    void On5();
    void On6();
    void On7();
    void On8();
    void On9();
    void On0();
    void AppendDigit(const std::string& strDigits);
    void OnPointKey();
    void OnSignKey();
    void OnClearKey();
    void OnBackspaceKey();
    // Right button on the form outside its controls; returns whether the
    // press should be passed on to default processing.
    bool OnRButtonDown();
    void OnDisplaySetFocus();
    void OnDisplayKillFocus();
    void OnDisplayUpdate();

    // Binary operators, precedence and equals.
    void OnAdd();
    void OnSubtract();
    void OnMultiply();
    void OnDivide();
    // The step the four share: the operator flag, then the key's work.
    void ApplyOperator(int nCode);
    void OnEquals();
    void CompletePendingFunction();
    void ResumeSavedOperation(int nNext);

    // Parentheses.
    void OnOpenParen();
    void OnCloseParen();
    void CompleteAfterParen();

    // Memory.
    void OnMemoryStore();
    void OnMemoryRecall();

    // Scientific notation.
    void OnScientific();

    // Function keys.
    void OnFunctionKey(int nCode);
    void OnReciprocal();
    void OnSquareRoot();
    void OnSquare();
    void OnPercent();
    void OnLog();
    void OnLn();
    void OnSin();
    void OnCos();
    void OnTan();
    void OnPower();
    void OnPi();

    // Inverse and angle modes.
    void OnInverse();
    void OnAngleMode();

    // Settings, Resolution (2, 4, 6 or nResolutionMax decimals) and Use Order
    // of Precedence (switches it on or off).
    void OnResolution(int nPrecision);
    void OnUseOrderOfPrecedence();

    std::string m_strDisplay;
    std::string m_strStatus;
    int m_bDisplayFocused;
    int m_bHideAccelerators;

private:
    // Show(s): a non-empty s becomes m_strDisplay; the display shows m_strDisplay.
    void Show(const std::string& s);
    // Note(s): a non-empty s becomes m_strDisplay; the display is left alone.
    void Note(const std::string& s);
    // Puts m_strStatus back into status pane 0.
    void RestoreStatus();
    // The "%*.*g  %0.3i" text shown while an exponent is typed; nExponent is
    // the exponent text's value, truncated and saturated at the int limits.
    std::string ExponentDisplayText(int nExponent) const;
    // A digit key (or the point): the digit appended, and no operator key came last.
    void TypeDigit(const char* pszDigit);
    // Whether m_typed still describes the entry, m_strDisplay and the display.
    bool TypedNumberHolds() const;
    // Whether the entry with these digits after it still fits the display;
    // bTyping is TypedNumberHolds().
    bool DisplayHasRoomFor(std::string_view strDigits, bool bTyping) const;

    // When a two-operand function or a function key's completion waits:
    // completes a waiting power or scientific notation, shows m_strDisplay and
    // clears m_bFunctionPending.
    void FinishPendingFunction();
    // y^x and scientific notation: queues the function's code under the
    // pending operator, with the entry as its first operand (none when the
    // entry is empty); the next key that completes it takes the second.
    void QueueTwoOperandFunction(int nCode);
    void EvaluateClosingLevel();
    // The two halves of ApplyOperator.
    void ApplyAddOrSubtract(int nCode);
    void ApplyMultiplyOrDivide(int nCode);
    // The steps the two halves share: queues the key's code and commits the
    // entry; true when the operator before it is to be carried out now.
    bool QueueOperator(int nCode);
    // After an evaluation: resumes the + or - the precedence rule put aside,
    // if there is one, with nNext as the pending operator after it.
    void ResumeSavedIfAny(int nNext);
    // Whether the level above the current one has the marker in slot 0; false
    // at the top level, which has no level above.
    bool NextLevelHasMarker() const;

    CCalculatorEngine& m_engine;
    IWindowSystem& m_window;
    TypedNumber m_typed;
};
