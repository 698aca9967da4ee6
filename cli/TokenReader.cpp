#include "cli/TokenReader.h"

#include "keypad/AsciiText.h"

#include <cstring>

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

// Room for a whole piece kept from the last read and a full read after it.
CTokenReader::CTokenReader(std::FILE* pFile) : m_pFile(pFile), m_buffer(2 * nLongestPiece) {}

bool CTokenReader::Refill()
{
    if (m_bEof)
        return false;
    // Keep the unconsumed bytes (the start of a token cut by the chunk end),
    // moved to the front; they are less than a piece, so the buffer never grows.
    const std::size_t nKept = m_nEnd - m_nBegin;
    if (m_nBegin > 0)
        std::memmove(m_buffer.data(), m_buffer.data() + m_nBegin, nKept);
    m_nBegin = 0;
    m_nEnd = nKept;

    const std::size_t nRead = std::fread(m_buffer.data() + m_nEnd, 1, m_buffer.size() - m_nEnd, m_pFile);
    m_nEnd += nRead;
    if (nRead == 0)
    {
        m_bEof = true;
        m_bReadFailed = std::ferror(m_pFile) != 0;
    }
    return nRead > 0;
}

bool CTokenReader::Next(TokenPiece& piece)
{
    if (!m_bInToken)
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
    }

    std::size_t nStop = m_nBegin;
    for (;;)
    {
        while (nStop < m_nEnd && !AsciiText::IsSpace(m_buffer[nStop]))
            ++nStop;
        if (nStop < m_nEnd || m_bEof || nStop - m_nBegin >= nLongestPiece)
            break;
        // The token may go on in the next chunk.
        const std::size_t nScanned = nStop - m_nBegin;
        const bool bMore = Refill();
        nStop = m_nBegin + nScanned;
        if (!bMore)
            break;
    }

    piece.text = std::string_view(m_buffer.data() + m_nBegin, nStop - m_nBegin);
    piece.bFirst = !m_bInToken;
    piece.bLast = nStop < m_nEnd || m_bEof;
    m_bInToken = !piece.bLast;
    m_nBegin = nStop;
    return true;
}
