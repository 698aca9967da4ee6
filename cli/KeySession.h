#pragma once

#include "engine/CalculatorEngine.h"
#include "keypad/CalculatorView.h"
#include "keypad/HeadlessWindow.h"
#include "keypad/KeyTable.h"

// One calculation session on a window without a screen: the engine a new
// document would hold, the view's key handlers and the recording window,
// started as the desktop program starts them.
class CKeySession
{
public:
    // nPrecision and bPrecedence as stored profile values would set them.
    CKeySession(int nPrecision, bool bPrecedence);
    CKeySession(const CKeySession&) = delete;
    CKeySession& operator=(const CKeySession&) = delete;

    void Press(const KeyInfo& key) { (m_view.*key.pfnHandler)(); }

    CCalculatorEngine& Engine() { return m_engine; }
    CCalculatorView& View() { return m_view; }
    CHeadlessWindow& Window() { return m_window; }
    const CHeadlessWindow& Window() const { return m_window; }

private:
    CCalculatorEngine m_engine;
    CHeadlessWindow m_window;
    CCalculatorView m_view;
};
