#pragma once

#include <cstdio>

// The --help text: usage, options, every key token from the key table, the
// menu tokens and examples.
void PrintHelp(std::FILE* pFile);
void PrintVersion(std::FILE* pFile);
