#pragma once

#include <QGlyphRun>
#include <QRawFont>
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

// A font's primary face at a pixel size, made from the face the font has
// loaded already: loading a font of a new size would match the system's font
// configuration again, the slow part of loading a font.
QRawFont FaceAtSize(const QRawFont& face, int nPixels);

// Sets text in the face, glyph by glyph. Text the face lacks a character
// for is laid out as Qt does, with fallback fonts.
FaceText SetText(const QString& strText, const QRawFont& face);
