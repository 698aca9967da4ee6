#include "shell/FaceText.h"

#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

namespace
{
// The font's primary face at another size. Each size is made once and kept
// for the whole run (never destroyed, so that no font outlives the
// application's fonts), so that its glyphs are rendered once too.
QRawFont ResizedFont(const QFont& font, int nPixels)
{
    struct Resized
    {
        QRawFont original;
        int nPixels;
        QRawFont resized;
    };
    static auto* const pResized = new std::vector<Resized>;
    const QRawFont original = QRawFont::fromFont(font);
    for (const Resized& known : *pResized)
        if (known.original == original && known.nPixels == nPixels)
            return known.resized;
    QRawFont resized = original;
    resized.setPixelSize(nPixels);
    pResized->push_back({original, nPixels, resized});
    return resized;
}

bool HasEveryCharacter(const QRawFont& font, const QString& strText)
{
    return font.isValid()
           && std::all_of(strText.begin(), strText.end(), [&font](QChar c) { return font.supportsCharacter(c); });
}

// Glyph by glyph, each at the advance of the one before, neither shaped nor
// kerned: a face is a few letters, digits and signs, where kerning moves a
// letter by a fraction of a pixel at most, while shaping (or reading the
// kerning table) costs more than the rest of the face's layout.
FaceText SetGlyphs(const QString& strText, const QRawFont& font)
{
    const QList<quint32> indexes = font.glyphIndexesForString(strText);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
    FaceText text;
    QList<QPointF> positions;
    QPointF pen;
    for (qsizetype n = 0; n < indexes.size(); ++n)
    {
        positions.push_back(pen);
        text.carets.push_back(pen.x());
        text.ink |= font.boundingRect(indexes[n]).translated(pen);
        pen += advances[n];
    }
    text.carets.push_back(pen.x());
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    text.glyphs.push_back(run);
    return text;
}

// As Qt lays text out, with fallback fonts for the characters the font lacks.
FaceText SetShaped(const QString& strText, const QFont& font)
{
    QTextLayout layout(strText, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();

    FaceText text;
    // The layout puts the baseline one ascent below the line's top.
    const QPointF baseline(0, line.ascent());
    for (QGlyphRun run : line.glyphRuns())
    {
        QList<QPointF> positions = run.positions();
        const QList<quint32> indexes = run.glyphIndexes();
        const QRawFont rawFont = run.rawFont();
        for (qsizetype n = 0; n < positions.size(); ++n)
        {
            positions[n] -= baseline;
            text.ink |= rawFont.boundingRect(indexes[n]).translated(positions[n]);
        }
        run.setPositions(positions);
        text.glyphs.push_back(run);
    }
    for (int n = 0; n <= strText.size(); ++n)
        text.carets.push_back(line.cursorToX(n));
    return text;
}
} // namespace

FaceText SetText(const QString& strText, const QFont& font)
{
    const QRawFont face = QRawFont::fromFont(font);
    return HasEveryCharacter(face, strText) ? SetGlyphs(strText, face) : SetShaped(strText, font);
}

FaceText SetTextAtSize(const QString& strText, const QFont& font, int nPixels)
{
    const QRawFont resized = ResizedFont(font, nPixels);
    if (HasEveryCharacter(resized, strText))
        return SetGlyphs(strText, resized);
    QFont sized = font;
    sized.setPixelSize(nPixels);
    return SetShaped(strText, sized);
}
