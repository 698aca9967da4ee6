#include "cli/KeySession.h"

CKeySession::CKeySession(int nPrecision, bool bPrecedence) : m_engine(), m_window(), m_view(m_engine, m_window)
{
    // As the document loads the profile: precedence first, then precision.
    m_engine.m_bPrecedence = bPrecedence ? 1 : 0;
    m_engine.m_nPrecision = nPrecision;
    m_window.Attach(&m_view);
    m_view.OnInitialUpdate();
}
