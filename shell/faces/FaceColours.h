#pragma once

#include <QColor>

class QPalette;

// Contrast as the accessibility guidelines measure it: relative luminance
// from 0 (black) to 1 (white), and the ratio (L1 + 0.05) / (L2 + 0.05) of the
// lighter to the darker colour, from 1 to 21.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The darkest and lightest shade that the current style paints inside a push
// button's face with this palette (a style may shade the face, so it is
// measured rather than taken from the palette). Without a widget style, the
// palette's button colour.
struct ButtonShades
{
    QColor darkest;
    QColor lightest;
};
ButtonShades MeasureButtonShades(const QPalette& palette);

// Face text must stand out at least this much from every shade of the face.
inline constexpr double dReadableContrast = 4.5;

// The colour nearest to `preferred` (same hue and saturation, lightness moved
// away from the button) that reaches dReadableContrast with a little to spare
// against every shade of the button's face.
QColor ReadableOn(const QColor& preferred, const ButtonShades& shades);
