#pragma once

#include <cstddef>
#include <string_view>

// Text pasted into the display is UTF-8 and may be anything; these find its
// characters so that nothing cuts one in half.
namespace Utf8Text
{
struct Character
{
    // 0 when the bytes at the start are no character: a stray continuation
    // byte, a sequence cut short or too long for its value, a surrogate, or
    // beyond U+10FFFF.
    std::size_t nBytes;
    char32_t code;
};

// The character the text starts with (nBytes 0 for an empty text).
Character First(std::string_view text);

// Where the last character starts; a byte that belongs to no character
// counts as one on its own.
std::size_t LastCharacterStart(std::string_view text);

// The longest beginning of the text, cut between characters, that takes at
// most nUnits UTF-16 code units, as a line edit counts them: a character
// beyond U+FFFF takes two, any other character one, and so does each byte
// that belongs to no character (it shows as one replacement character).
std::string_view Prefix(std::string_view text, std::size_t nUnits);

// The UTF-16 code units the text takes, counted as Prefix counts them.
std::size_t Utf16Units(std::string_view text);
} // namespace Utf8Text
