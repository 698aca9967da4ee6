#pragma once

#include <string>
#include <string_view>

// Input echoed in a message goes to a terminal: nothing of it may act as a
// control sequence there or garble the line. quibbo-keys and the desktop
// program both show arguments, tokens and environment values through this.
namespace TerminalText
{
// The text with every byte that is not printable ASCII or part of a
// printable UTF-8 character shown as \xNN, and cut between characters
// (with "...") to at most nMaxBytes of it.
std::string Printable(std::string_view text, std::size_t nMaxBytes);
} // namespace TerminalText
