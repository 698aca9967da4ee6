#pragma once

#include <cstdio>

// The --help text: usage, options, every key token from the key table, the
// menu tokens and examples.
void PrintHelp(std::FILE* pFile);
void PrintVersion(std::FILE* pFile);
// One line per key that can be pressed, in the key table's order: its control
// number, a tab, its token.
void PrintKeyNumbers(std::FILE* pFile);
