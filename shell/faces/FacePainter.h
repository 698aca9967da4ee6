#pragma once

#include <QColor>
#include <QRect>
#include <QStringView>

class QPainter;

// What of a face to draw: its letters and signs, its accelerator marks (the
// underlines), or both. Drawn apart, the two can be checked against each
// other.
enum class FaceLayers
{
    Glyphs = 1,
    Marks = 2,
    All = 3,
};

// Draws a face from its markup: "&c" underlines c, "^{...}" raises its
// contents as a superscript, "√{...}" puts them under a radical sign (an
// index right before the radical sits in its crook).
//
// The face is centred in rect with its capitals centred vertically, so that
// faces side by side share their baseline. Its letters are as large as the
// form's text, or larger in proportion to a taller rect. A face moves, and
// failing that is set smaller, only as far as it takes to keep all its ink at
// least one pixel inside rect. An underline runs below the lowest ink of the
// letters above it, with a clear pixel between them, so that a descender
// never crosses it.
void PaintFaceMarkup(QPainter& painter, const QRect& rect, QStringView markup, const QColor& ink,
                     FaceLayers layers = FaceLayers::All);
