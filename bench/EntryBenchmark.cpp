#include "cli/KeySession.h"
#include "cli/KeyTokens.h"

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
    CKeySession session(14, true);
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
    CKeySession session(14, true);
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
} // namespace
