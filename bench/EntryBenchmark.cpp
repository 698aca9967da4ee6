#include "keypad/CalculatorSession.h"
#include "keypad/KeyTokens.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
// A number typed key by key, state.range(0) digits long: the cost of a digit
// must not grow with the number before it.
void BM_TypedNumber(benchmark::State& state)
{
    const KeyInfo& seven = KeyTokens::DigitKey('7');
    const KeyInfo& clear = *KeyTokens::Find("C");
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    for (auto _ : state)
    {
        session.Press(clear);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            session.Press(seven);
        benchmark::DoNotOptimize(session.Engine().m_strEntry.size());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TypedNumber)->RangeMultiplier(2)->Range(62'500, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity();

// The exponent of scientific notation typed key by key: 1, e.000, then
// state.range(0) digits.
void BM_TypedExponent(benchmark::State& state)
{
    const KeyInfo& one = KeyTokens::DigitKey('1');
    const KeyInfo& seven = KeyTokens::DigitKey('7');
    const KeyInfo& scientific = *KeyTokens::Find("e.000");
    const KeyInfo& clear = *KeyTokens::Find("C");
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    for (auto _ : state)
    {
        session.Press(clear);
        session.Press(one);
        session.Press(scientific);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            session.Press(seven);
        benchmark::DoNotOptimize(session.Window().GetDisplayText().size());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TypedExponent)->RangeMultiplier(2)->Range(10'000, 160'000)->Unit(benchmark::kMillisecond)->Complexity();
// An exponent with a fraction, 1, e.000, 2, the point, then state.range(0)
// nines: its value is read from the whole text at each key (the display
// limit bounds the cost).
void BM_TypedExponentFraction(benchmark::State& state)
{
    const KeyInfo& one = KeyTokens::DigitKey('1');
    const KeyInfo& two = KeyTokens::DigitKey('2');
    const KeyInfo& nine = KeyTokens::DigitKey('9');
    const KeyInfo& point = KeyTokens::DigitKey('.');
    const KeyInfo& scientific = *KeyTokens::Find("e.000");
    const KeyInfo& clear = *KeyTokens::Find("C");
    CHeadlessSession session({.bPrecedence = 1, .nPrecision = 14});
    for (auto _ : state)
    {
        session.Press(clear);
        session.Press(one);
        session.Press(scientific);
        session.Press(two);
        session.Press(point);
        for (std::int64_t i = 0; i < state.range(0); ++i)
            session.Press(nine);
        benchmark::DoNotOptimize(session.Window().GetDisplayText().size());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TypedExponentFraction)
    ->RangeMultiplier(2)
    ->Range(4'096, 32'768)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
} // namespace
