#include "cli/TokenReader.h"

#include "cli/AsciiText.h"

#include <cstring>

namespace
{
constexpr std::size_t nChunkSize = std::size_t{64} * 1024;
}

CTokenReader::CTokenReader(const std::vector<std::string>& args)
{
    for (const std::string& arg : args)
    {
        m_buffer.insert(m_buffer.end(), arg.begin(), arg.end());
        m_buffer.push_back(' ');
    }
    m_nEnd = m_buffer.size();
    m_bEof = true;
}

CTokenReader::CTokenReader(std::FILE* pFile) : m_pFile(pFile), m_buffer(nChunkSize) {}

bool CTokenReader::Refill()
{
    if (m_bEof)
        return false;
    // Keep the unconsumed bytes (the start of a token cut by the chunk end),
    // moved to the front; grow only when one token fills the whole buffer.
    const std::size_t nKept = m_nEnd - m_nBegin;
    if (m_nBegin > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_nBegin, nKept);
    m_nBegin = 0;
    m_nEnd = nKept;
    if (m_buffer.size() - nKept < nChunkSize / 2)
        m_buffer.resize(m_buffer.size() * 2);

    const std::size_t nRead = std::fread(m_buffer.data() + m_nEnd, 1, m_buffer.size() - m_nEnd, m_pFile);
    m_nEnd += nRead;
    if (nRead == 0)
    {
        m_bEof = true;
        m_bReadFailed = std::ferror(m_pFile) != 0;
    }
    return nRead > 0;
}

bool CTokenReader::Next(std::string_view& token)
{
    for (;;)
    {
        while (m_nBegin < m_nEnd && AsciiText::IsSpace(m_buffer[m_nBegin]))
            ++m_nBegin;
        if (m_nBegin < m_nEnd)
            break;
        if (!Refill())
            return false;
    }

    std::size_t nStop = m_nBegin;
    for (;;)
    {
        while (nStop < m_nEnd && !AsciiText::IsSpace(m_buffer[nStop]))
            ++nStop;
        if (nStop < m_nEnd || m_bEof)
            break;
        // The token may go on in the next chunk.
        const std::size_t nScanned = nStop - m_nBegin;
        const bool bMore = Refill();
        nStop = m_nBegin + nScanned;
        if (!bMore)
            break;
    }

    token = std::string_view(m_buffer.data() + m_nBegin, nStop - m_nBegin);
    m_nBegin = nStop;
    return true;
}
