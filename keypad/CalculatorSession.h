#pragma once

#include "engine/CalculatorEngine.h"
#include "keypad/CalculatorView.h"
#include "keypad/HeadlessWindow.h"

struct KeyInfo;

// The two settings the profile keeps for a calculation, read in this order.
struct StoredSettings
{
    // Use Order of Precedence; only 1 counts as on.
    int bPrecedence;
    // Settings, Resolution: decimals of results.
    int nPrecision;

    // What a new engine holds: the values of an empty profile.
    static StoredSettings Defaults();
};

// One calculating session: the engine, the view's key handlers and the window
// they show on. The desktop program, quibbo-keys, the tests and the fuzzer
// all set one up in this order:
//   1. the engine, with the stored settings applied (ApplySettings);
//   2. the view, on the engine and the window (the constructor);
//   3. the window told of the view, if it reports the user's edits of the
//      display (CHeadlessWindow::Attach; the desktop form builds its display
//      on the view);
//   4. the view's initial update (Start), which a new document repeats.
class CCalculatorSession
{
public:
    CCalculatorSession(CCalculatorEngine& engine, IWindowSystem& window) : m_engine(engine), m_view(engine, window) {}
    CCalculatorSession(const CCalculatorSession&) = delete;
    CCalculatorSession& operator=(const CCalculatorSession&) = delete;

    // Precedence first, then precision: the order the profile is read in.
    // Returns the engine, for the view to be built on next.
    static CCalculatorEngine& ApplySettings(CCalculatorEngine& engine, const StoredSettings& settings);
    // The view's initial update: starting faces, "0" on display.
    void Start() { m_view.OnInitialUpdate(); }

    void Press(const KeyInfo& key);

    CCalculatorEngine& Engine() { return m_engine; }
    const CCalculatorEngine& Engine() const { return m_engine; }
    CCalculatorView& View() { return m_view; }
    const CCalculatorView& View() const { return m_view; }

private:
    CCalculatorEngine& m_engine;
    CCalculatorView m_view;
};

// A session on a window without a screen, set up in the order above: what
// quibbo-keys, the tests, the fuzzer and the benchmarks calculate on.
class CHeadlessSession
{
public:
    explicit CHeadlessSession(const StoredSettings& settings = StoredSettings::Defaults());
    CHeadlessSession(const CHeadlessSession&) = delete;
    CHeadlessSession& operator=(const CHeadlessSession&) = delete;

    void Press(const KeyInfo& key) { m_session.Press(key); }

    CCalculatorSession& Session() { return m_session; }
    CCalculatorEngine& Engine() { return m_engine; }
    const CCalculatorEngine& Engine() const { return m_engine; }
    CCalculatorView& View() { return m_session.View(); }
    const CCalculatorView& View() const { return m_session.View(); }
    CHeadlessWindow& Window() { return m_window; }
    const CHeadlessWindow& Window() const { return m_window; }

private:
    CCalculatorEngine m_engine;
    CHeadlessWindow m_window;
    CCalculatorSession m_session;
};
