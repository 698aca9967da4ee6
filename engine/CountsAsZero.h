#pragma once

#include <cmath>

// The calculator's test of a value against 0: a not-a-number counts as 0 too,
// so "x is 0" holds for it and "x is not 0" does not. The operator, equals,
// parenthesis and memory keys test their operands this way, and the
// reciprocal of such a value is 0.
inline bool CountsAsZero(double x) { return x == 0.0 || std::isnan(x); }
