#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QRectF>
#include <QString>

#include <vector>

// A run of a face's text set in glyphs, with its baseline at y = 0 and
// starting at x = 0. It is set once and then measured and drawn as often as
// needed.
struct FaceText
{
    std::vector<QGlyphRun> glyphs;
    // Where each character starts, and last where the run ends.
    std::vector<double> carets;
    // The glyphs' own boxes: they cover every pixel the run draws.
    QRectF ink;

    double Advance() const { return carets.back(); }
};

// Sets text in the font's primary face, glyph by glyph. Text the face lacks
// a character for is laid out as Qt does, with fallback fonts.
FaceText SetText(const QString& strText, const QFont& font);

// The same in the font at another pixel size. The glyphs come from the
// font's own loaded face made smaller, which saves matching the system's
// font configuration for the new size, the slow part of loading a font.
FaceText SetTextAtSize(const QString& strText, const QFont& font, int nPixels);
