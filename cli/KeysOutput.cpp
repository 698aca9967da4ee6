/*
 * Gathers output lines in one string and hands them to the stream in blocks. Finish only queues
 * its line, so the caller must call Flush afterwards to get it written.
 */
#include "cli/KeysOutput.h"

#include "keypad/HeadlessWindow.h"

namespace
{
constexpr std::size_t nFlushSize = std::size_t{64} * 1024;
}

CKeysOutput::CKeysOutput(std::FILE* pFile, bool bTrace) : m_pFile(pFile), m_bTrace(bTrace) {}

void CKeysOutput::TraceLine(std::string_view name, const CHeadlessWindow& window)
{
    m_strPending += name;
    m_strPending += '\t';
    m_strPending += window.GetDisplayText();
    m_strPending += '\t';
    m_strPending += window.GetStatusText();
    m_strPending += '\n';
    if (m_strPending.size() >= nFlushSize)
        Flush();
}

void CKeysOutput::Finish(const CHeadlessWindow& window)
{
    if (m_bTrace)
        return;
    m_strPending += window.GetDisplayText();
    m_strPending += '\n';
}

bool CKeysOutput::Flush()
{
    // The failure flag is never reset, and the text is dropped even after a failed write, so it
    // cannot pile up.
    if (!m_strPending.empty()
        && std::fwrite(m_strPending.data(), 1, m_strPending.size(), m_pFile) != m_strPending.size())
        m_bFailed = true;
    m_strPending.clear();
    if (std::fflush(m_pFile) != 0)
        m_bFailed = true;
    return !m_bFailed;
}
