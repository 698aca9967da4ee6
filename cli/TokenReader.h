#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A token, or a piece of one too long to hold whole.
struct TokenPiece
{
    // Valid until the next call of Next.
    std::string_view text;
    // The piece starts a token; the piece ends it.
    bool bFirst = true;
    bool bLast = true;
};

// Splits text on white space into tokens, either from a string held in memory
// or streamed from a file in chunks. What is held stays bounded whatever the
// input: a token longer than nLongestPiece comes in pieces, so that it can be
// judged while it streams.
class CTokenReader
{
public:
    static constexpr std::size_t nLongestPiece = std::size_t{64} * 1024;

    // Tokens of the KEY arguments, joined with spaces; each comes whole.
    explicit CTokenReader(const std::vector<std::string>& args);
    // Tokens read from pFile until its end.
    explicit CTokenReader(std::FILE* pFile);

    // The next token or piece of one; false at the end.
    bool Next(TokenPiece& piece);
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
    // The last piece handed out did not end its token.
    bool m_bInToken = false;
};
