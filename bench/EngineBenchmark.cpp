/*
 * Times the engine's number formatting and its evaluation calls directly, with no keypad or
 * window. The formatting cases share one helper and differ in precision and value; the evaluation
 * cases take their operation code from the benchmark argument. Each run builds one engine outside
 * the timed loop and reuses it for every round.
 */
#include "engine/CalculatorEngine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
void FormatAt(benchmark::State& state, int nPrecision, double x)
{
    CCalculatorEngine e;
    e.m_nPrecision = nPrecision;
    for (auto _ : state)
    {
        // Makes the compiler treat x as changed each round, so it can't fold the formatting into a
        // constant or move it out of the loop.
        benchmark::DoNotOptimize(x);
        std::string strText = CCalculatorEngine::TrimZeros(e.FormatValue(x));
        benchmark::DoNotOptimize(strText);
    }
}

void BM_FormatValue_General(benchmark::State& state) { FormatAt(state, 14, 1.5e20); }
void BM_FormatValue_Fixed(benchmark::State& state) { FormatAt(state, static_cast<int>(state.range(0)), 22.0 / 7.0); }
void BM_FormatValue_MaxLongIntegerPart(benchmark::State& state) { FormatAt(state, 14, 3000000000.123456); }
void BM_FormatValue_MaxBetweenZeroAndOne(benchmark::State& state) { FormatAt(state, 14, 1.0 / 3.0); }

BENCHMARK(BM_FormatValue_General);
BENCHMARK(BM_FormatValue_Fixed)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(BM_FormatValue_MaxLongIntegerPart);
BENCHMARK(BM_FormatValue_MaxBetweenZeroAndOne);

// Evaluate overwrites slot 0 with its result, so each round puts the operand back.
void BM_Evaluate(benchmark::State& state)
{
    CCalculatorEngine e;
    const int nCode = static_cast<int>(state.range(0));
    e.m_nOperator[0][1] = nCode;
    e.m_nOperator[0][0] = 5;
    e.m_dOperand[0][1] = 1.0;
    e.m_dExponent = 3.0;
    for (auto _ : state)
    {
        e.m_dOperand[0][0] = 3.0;
        std::string strText = e.Evaluate();
        benchmark::DoNotOptimize(strText);
    }
}
// Divide, sine in degrees, scientific notation.
BENCHMARK(BM_Evaluate)->Arg(101)->Arg(16)->Arg(24);

void BM_EvaluateFunction(benchmark::State& state)
{
    CCalculatorEngine e;
    const int nCode = static_cast<int>(state.range(0));
    // 0.5 suits all three functions: nonzero for the reciprocal, positive for the logarithm and
    // within [-1, 1] for the arc sine.
    double x = 0.5;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(x);
        std::string strText = e.EvaluateFunction(nCode, x, 0.0);
        benchmark::DoNotOptimize(strText);
    }
}
// Reciprocal, common logarithm, arc sine in degrees.
BENCHMARK(BM_EvaluateFunction)->Arg(7)->Arg(14)->Arg(21);
} // namespace
