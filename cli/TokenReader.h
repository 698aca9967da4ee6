#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Splits text on white space into tokens, either from a string held in memory
// or streamed from a file in chunks, so that a long key stream is never held
// whole. Only the token being read is kept.
class CTokenReader
{
public:
    // Tokens of the KEY arguments, joined with spaces.
    explicit CTokenReader(const std::vector<std::string>& args);
    // Tokens read from pFile until its end.
    explicit CTokenReader(std::FILE* pFile);

    // The next token, valid until the next call; false at the end.
    bool Next(std::string_view& token);
    // Whether reading the file failed (as opposed to reaching its end).
    bool ReadFailed() const { return m_bReadFailed; }

private:
    // Reads more of the file after the kept bytes; false when nothing came.
    bool Refill();

    std::FILE* m_pFile = nullptr;
    std::vector<char> m_buffer;
    std::size_t m_nBegin = 0; // first byte not yet consumed
    std::size_t m_nEnd = 0;   // end of the bytes read
    bool m_bEof = false;
    bool m_bReadFailed = false;
};
