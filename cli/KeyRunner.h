#pragma once

#include <cstdio>

class CTokenReader;
struct KeysOptions;

// Exit statuses of quibbo-keys.
inline constexpr int nExitOk = 0;
inline constexpr int nExitFailure = 1; // reading or writing failed
inline constexpr int nExitUsage = 2;   // a bad option or an unknown token

// Presses the keys of every token on one new session and prints the result;
// stops at the first unknown token, which it reports on pErr.
int RunTokens(const KeysOptions& options, CTokenReader& reader, std::FILE* pOut, std::FILE* pErr);
