/*
 * Turns the key table into a lookup from token to key row. The first lookup builds one index from
 * the rows' tokens and aliases, lower-cased, and later lookups share it unchanged. It holds
 * pointers to the rows, not copies, so the table must stay in place while the program runs.
 */
#include "keypad/KeyTokens.h"

#include "keypad/AsciiText.h"
#include "keypad/KeyTable.h"

#include <array>
#include <string>
#include <vector>

namespace
{
// Most tokens in a key stream are one character long; they are found by
// their byte, the longer ones by a short search.
struct TokenIndex
{
    std::array<const KeyInfo*, 256> single{};
    std::vector<std::pair<std::string, const KeyInfo*>> longer;
    std::size_t nLongest = 0;
};

void AddToken(TokenIndex& index, std::string_view token, const KeyInfo& key)
{
    std::string lower(token);
    for (char& c : lower)
        c = AsciiText::ToLower(c);
    // A one-character token listed twice goes to the later row; a longer one to the earlier, since
    // Find stops at its first match.
    if (lower.size() == 1)
        index.single[static_cast<unsigned char>(lower[0])] = &key;
    else
        index.longer.emplace_back(lower, &key);
    if (lower.size() > index.nLongest)
        index.nLongest = lower.size();
}

TokenIndex BuildIndex()
{
    TokenIndex index;
    for (const KeyInfo& key : KeyTable())
    {
        // Skipping a row drops its aliases too, so a key found here has a handler to call.
        if (key.pszToken == nullptr || *key.pszToken == '\0' || key.pfnHandler == nullptr)
            continue;
        AddToken(index, key.pszToken, key);
        const std::string_view aliases = key.pszAliases ? key.pszAliases : "";
        std::size_t nStart = 0;
        while (nStart < aliases.size())
        {
            std::size_t nStop = aliases.find(' ', nStart);
            if (nStop == std::string_view::npos)
                nStop = aliases.size();
            // Doubled spaces give an empty piece, which is skipped: in "a  bc" the pass at 2 stops
            // at 2, and the next takes "bc" from 3.
            if (nStop > nStart)
                AddToken(index, aliases.substr(nStart, nStop - nStart), key);
            nStart = nStop + 1;
        }
    }
    return index;
}

// Built on first use, so that --help and --version start no slower.
const TokenIndex& Index()
{
    static const TokenIndex index = BuildIndex();
    return index;
}
} // namespace

namespace KeyTokens
{
const KeyInfo* Find(std::string_view token)
{
    const TokenIndex& index = Index();
    if (token.size() == 1)
        return index.single[static_cast<unsigned char>(AsciiText::ToLower(token[0]))];
    if (token.empty() || token.size() > index.nLongest)
        return nullptr;
    for (const auto& [name, pKey] : index.longer)
        if (AsciiText::EqualsNoCase(name, token))
            return pKey;
    return nullptr;
}

bool IsDigitRun(std::string_view token)
{
    if (token.empty())
        return false;
    // Points are not counted, so "1.2.3" and "." pass as well.
    for (const char c : token)
        if ((c < '0' || c > '9') && c != '.')
            return false;
    return true;
}

// Call it only with characters IsDigitRun accepts: a byte without a key has a null entry here.
const KeyInfo& DigitKey(char c) { return *Index().single[static_cast<unsigned char>(c)]; }
} // namespace KeyTokens
