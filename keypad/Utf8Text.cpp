/*
 * Decodes UTF-8 strictly, one character at a time, and builds the counting and cutting of text on
 * that. First is the only decoder; the other functions rely on its verdict and take a byte it
 * rejects as a unit of its own, so malformed input neither stops them nor makes them disagree.
 */
#include "keypad/Utf8Text.h"

namespace Utf8Text
{
namespace
{
constexpr bool IsContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }
} // namespace

Character First(std::string_view text)
{
    if (text.empty())
        return {0, 0};
    const auto c = static_cast<unsigned char>(text[0]);
    if (c < 0x80)
        return {1, c};
    std::size_t nBytes = 0;
    char32_t code = 0;
    // The least value that needs this many bytes. A smaller result is an overlong form, such as
    // 0xc0 0x80 for 0, and is refused below.
    char32_t nSmallest = 0;
    if ((c & 0xe0) == 0xc0)
    {
        nBytes = 2;
        code = c & 0x1f;
        nSmallest = 0x80;
    }
    else if ((c & 0xf0) == 0xe0)
    {
        nBytes = 3;
        code = c & 0x0f;
        nSmallest = 0x800;
    }
    else if ((c & 0xf8) == 0xf0)
    {
        nBytes = 4;
        code = c & 0x07;
        nSmallest = 0x10000;
    }
    else
        return {0, 0};
    if (text.size() < nBytes)
        return {0, 0};
    for (std::size_t i = 1; i < nBytes; ++i)
    {
        const auto next = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(next))
            return {0, 0};
        // Each continuation byte adds six low bits: 0xe2 0x82 0xac gives 0x2, then 0x82, then
        // 0x20ac.
        code = (code << 6) | (next & 0x3f);
    }
    if (code < nSmallest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return {0, 0};
    return {nBytes, code};
}

std::size_t LastCharacterStart(std::string_view text)
{
    if (text.empty())
        return 0;
    // A character is at most four bytes: its lead byte is among the last four.
    std::size_t nStart = text.size() - 1;
    while (nStart > 0 && text.size() - nStart < 4 && IsContinuation(static_cast<unsigned char>(text[nStart])))
        --nStart;
    // The character must reach exactly to the end of the text. For "a" followed by a stray 0x80
    // the walk stops at "a", whose length 1 is not 2, so the stray byte at 1 is the last
    // character.
    if (First(text.substr(nStart)).nBytes == text.size() - nStart)
        return nStart;
    return text.size() - 1;
}

namespace
{
// The bytes of the character at the start of the text and the code units it
// takes on the display.
struct Step
{
    std::size_t nBytes;
    std::size_t nUnits;
};

Step StepAt(std::string_view text)
{
    const Character character = First(text);
    // A rejected byte still advances by one, or the loops below would never end.
    return {character.nBytes == 0 ? 1 : character.nBytes, character.code > 0xffff ? std::size_t{2} : std::size_t{1}};
}
} // namespace

std::size_t Utf16Units(std::string_view text)
{
    std::size_t nUnits = 0;
    for (std::size_t nPos = 0; nPos < text.size();)
    {
        const Step step = StepAt(text.substr(nPos));
        nUnits += step.nUnits;
        nPos += step.nBytes;
    }
    return nUnits;
}

std::string_view Prefix(std::string_view text, std::size_t nUnits)
{
    // Every character takes at least one byte per code unit.
    if (text.size() <= nUnits)
        return text;
    std::size_t nPos = 0;
    std::size_t nUsed = 0;
    while (nPos < text.size())
    {
        const Step step = StepAt(text.substr(nPos));
        // A character of two units is never split: with one unit left it is dropped whole.
        if (nUsed + step.nUnits > nUnits)
            break;
        nUsed += step.nUnits;
        nPos += step.nBytes;
    }
    return text.substr(0, nPos);
}
} // namespace Utf8Text
