/*
 * Puts stored settings into an engine, runs key handlers on the view, and assembles a session
 * without a screen.
 */
#include "keypad/CalculatorSession.h"

#include "keypad/KeyTable.h"

StoredSettings StoredSettings::Defaults()
{
    const CCalculatorEngine engine;
    return {engine.m_bPrecedence, engine.m_nPrecision};
}

CCalculatorEngine& CCalculatorSession::ApplySettings(CCalculatorEngine& engine, const StoredSettings& settings)
{
    engine.m_bPrecedence = settings.bPrecedence;
    engine.m_nPrecision = settings.nPrecision;
    return engine;
}

// pfnHandler must not be null: calling through a null member pointer is undefined.
void CCalculatorSession::Press(const KeyInfo& key) { (m_view.*key.pfnHandler)(); }

CHeadlessSession::CHeadlessSession(const StoredSettings& settings)
    : m_engine(), m_window(), m_session(CCalculatorSession::ApplySettings(m_engine, settings), m_window)
{
    m_window.Attach(&m_session.View());
    m_session.Start();
}
