/*
 * Copies text for display, writing control bytes as hex escapes: a newline becomes \x0a.
 */
#include "cli/AsciiText.h"

namespace AsciiText
{
std::string Printable(std::string_view text, std::size_t nMaxBytes)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string result;
    for (std::size_t i = 0; i < text.size() && i < nMaxBytes; ++i)
    {
        // Where char is signed, bytes from 0x80 up would otherwise be negative and pass the
        // control-character test.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f)
        {
            result += "\\x";
            result += hex[c >> 4];
            result += hex[c & 15];
        }
        else
            result += static_cast<char>(c);
    }
    if (text.size() > nMaxBytes)
        result += "...";
    return result;
}
} // namespace AsciiText
