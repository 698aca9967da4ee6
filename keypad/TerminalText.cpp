#include "keypad/TerminalText.h"

#include "keypad/Utf8Text.h"

namespace TerminalText
{
namespace
{
// Characters that control a terminal or move, join or hide text: the C1
// controls (0x9b alone starts a control sequence), line and paragraph
// separators, the direction marks, embeddings, overrides and isolates, the
// invisible joiners and the byte order mark, and the noncharacters.
bool IsPrintable(char32_t code)
{
    if (code < 0x20 || code == 0x7f || (code >= 0x80 && code < 0xa0))
        return false;
    if (code == 0x061c || (code >= 0x200b && code <= 0x200f) || (code >= 0x2028 && code <= 0x202e)
        || (code >= 0x2060 && code <= 0x206f) || code == 0xfeff || (code >= 0xfff9 && code <= 0xfffb))
        return false;
    if ((code >= 0xfdd0 && code <= 0xfdef) || (code & 0xfffe) == 0xfffe)
        return false;
    return true;
}
} // namespace

std::string Printable(std::string_view text, std::size_t nMaxBytes)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    std::size_t nPos = 0;
    while (nPos < text.size())
    {
        const Utf8Text::Character character = Utf8Text::First(text.substr(nPos));
        const bool bShown = character.nBytes != 0 && IsPrintable(character.code);
        const std::size_t nBytes = bShown ? character.nBytes : 1;
        if (nPos + nBytes > nMaxBytes)
            break;
        if (bShown)
            result.append(text.substr(nPos, nBytes));
        else
        {
            const auto c = static_cast<unsigned char>(text[nPos]);
            result += "\\x";
            result += hex[c >> 4];
            result += hex[c & 15];
        }
        nPos += nBytes;
    }
    if (nPos < text.size())
        result += "...";
    return result;
}
} // namespace TerminalText
