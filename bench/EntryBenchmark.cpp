#include "keypad/CalculatorSession.h"
#include "keypad/KeyTokens.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace
{
// Times a number typed key by key: C, the keys that start it, then
// state.range(0) presses of one key. `typed` reads what the typing made, so
// that the optimiser keeps it.
void TimeTyping(benchmark::State& state, std::initializer_list<const KeyInfo*> start, const KeyInfo& repeated,
                std::size_t (*typed)(const CHeadlessSession&))
{
    const KeyInfo& clear = *KeyTokens::Find("C");
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    for (auto _ : state)
    {
        session.Press(clear);
        for (const KeyInfo* pKey : start)
            session.Press(*pKey);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            session.Press(repeated);
        benchmark::DoNotOptimize(typed(session));
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::size_t EntryLength(const CHeadlessSession& session) { return session.Engine().m_strEntry.size(); }

std::size_t DisplayLength(const CHeadlessSession& session) { return session.Window().GetDisplayText().size(); }

// A number typed key by key, state.range(0) digits long: the cost of a digit
// must not grow with the number before it.
void BM_TypedNumber(benchmark::State& state) { TimeTyping(state, {}, KeyTokens::DigitKey('7'), EntryLength); }
BENCHMARK(BM_TypedNumber)->RangeMultiplier(2)->Range(62'500, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();

// The exponent of scientific notation typed key by key: 1, e.000, then
// state.range(0) digits.
void BM_TypedExponent(benchmark::State& state)
{
    TimeTyping(state, {&KeyTokens::DigitKey('1'), KeyTokens::Find("e.000")}, KeyTokens::DigitKey('7'), DisplayLength);
}
BENCHMARK(BM_TypedExponent)->RangeMultiplier(2)->Range(10'000, 160'000)->Unit(benchmark::kMillisecond)->Complexity();

// An exponent with a fraction, 1, e.000, 2, the point, then state.range(0)
// nines: its value is read from the whole text at each key (the display
// limit bounds the cost).
void BM_TypedExponentFraction(benchmark::State& state)
{
    TimeTyping(
        state,
        {&KeyTokens::DigitKey('1'), KeyTokens::Find("e.000"), &KeyTokens::DigitKey('2'), &KeyTokens::DigitKey('.')},
        KeyTokens::DigitKey('9'), DisplayLength);
}
BENCHMARK(BM_TypedExponentFraction)
    ->RangeMultiplier(2)
    ->Range(4'096, 32'768)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
} // namespace
