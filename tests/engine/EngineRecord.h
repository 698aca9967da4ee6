#pragma once

#include "engine/CalculatorEngine.h"

#include <string>

// Test helpers: a readable dump of every field of the calculator record, so
// that "nothing changed" is one comparison and a failure shows the field that
// moved.
namespace EngineRecord
{
// Shortest text that reads back as the same double, or inf/-inf/nan.
std::string Repr(double x);

// Every field, one per line, doubles as exact hexadecimal texts (so -0 and 0,
// or two different not-a-numbers, never compare equal by accident).
std::string Describe(const CCalculatorEngine& engine);

// Fills every field with a value different from its default and from its
// neighbours', so a change to any one of them shows.
void FillWithDistinctValues(CCalculatorEngine& engine);
} // namespace EngineRecord
