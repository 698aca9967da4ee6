#include "keypad/CalculatorSession.h"
#include "keypad/KeyTokens.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// A calculation as a user keys it: digits, operators, functions in both INV
// modes and both angle units, parentheses, memory, and Clear at the end so
// that repeating it keeps the numbers in range. scripts/bench-keys-stdin.sh
// streams the same keys through quibbo-keys.
constexpr const char* pszMixedKeys = "12 + 34 * 5 = sqrt MS C ( 7 - 2 ) / 3 = INV sin INV 45 cos MR + 1.5 x^2 = "
                                     "2 y^x 3 = pi * 2 = 1/x log deg/rad 30 tan deg/rad 9 +/- % <-- C";

std::vector<const KeyInfo*> KeySequence(const std::string& text)
{
    std::vector<const KeyInfo*> keys;
    std::istringstream stream(text);
    for (std::string token; stream >> token;)
    {
        if (KeyTokens::IsDigitRun(token))
            for (const char c : token)
                keys.push_back(&KeyTokens::DigitKey(c));
        else
            keys.push_back(KeyTokens::Find(token));
    }
    return keys;
}

// Keys per second through the view and the recording window.
void BM_MixedKeys(benchmark::State& state)
{
    const std::vector<const KeyInfo*> keys = KeySequence(pszMixedKeys);
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    for (auto _ : state)
        for (const KeyInfo* pKey : keys)
            session.Press(*pKey);
    benchmark::DoNotOptimize(session.Window().GetDisplayText());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(keys.size()));
}
BENCHMARK(BM_MixedKeys);

// One key on an entry a megabyte long (pasted while the display has the
// focus): what a key costs when it walks or copies the whole entry.
void KeyOnPastedMegabyte(benchmark::State& state, const char* pszToken)
{
    const KeyInfo& key = *KeyTokens::Find(pszToken);
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    session.Window().FocusDisplay(true);
    session.Window().EditDisplay(std::string(std::size_t{1} << 20, '9'));
    for (auto _ : state)
        session.Press(key);
    state.SetItemsProcessed(state.iterations());
}
void BM_DigitOnPastedMegabyte(benchmark::State& state) { KeyOnPastedMegabyte(state, "1"); }
void BM_SignOnPastedMegabyte(benchmark::State& state) { KeyOnPastedMegabyte(state, "+/-"); }
BENCHMARK(BM_DigitOnPastedMegabyte);
BENCHMARK(BM_SignOnPastedMegabyte);
} // namespace
