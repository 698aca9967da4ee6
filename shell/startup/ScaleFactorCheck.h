#pragma once

#include <QString>

// Whether the scale factors the user set for Qt (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS) leave a window that can be shown. Qt takes any
// number it can read there, zero, a negative one, NaN or 1e9 included, and
// then shows no window at all; a number is refused unless it is from
// nLowestScaleFactor to nHighestScaleFactor. What Qt cannot read as a number
// it ignores, and so does this check.
inline constexpr double nLowestScaleFactor = 0.1;
inline constexpr double nHighestScaleFactor = 10;

// An empty string when the scale factors can be used; otherwise why not, one
// line without the program's name.
QString ScaleFactorProblem();
