#include "shell/FaceText.h"

#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

FaceText SetText(const QString& strText, const QFont& font)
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
    return std::all_of(strText.begin(), strText.end(), [&font](QChar c) { return font.supportsCharacter(c); });
}
} // namespace

FaceText SetTextAtSize(const QString& strText, const QFont& font, int nPixels)
{
    const QRawFont resized = ResizedFont(font, nPixels);
    if (!resized.isValid() || !HasEveryCharacter(resized, strText))
    {
        QFont sized = font;
        sized.setPixelSize(nPixels);
        return SetText(strText, sized);
    }
    // One glyph per character at its own advance: superscripts are digits,
    // signs and single letters, which fonts do not kern, and reading the
    // kerning table would cost as much as the rest of a face's layout.
    const QList<quint32> indexes = resized.glyphIndexesForString(strText);
    const QList<QPointF> advances = resized.advancesForGlyphIndexes(indexes);
    FaceText text;
    QList<QPointF> positions;
    QPointF pen;
    for (qsizetype n = 0; n < indexes.size(); ++n)
    {
        positions.push_back(pen);
        text.carets.push_back(pen.x());
        text.ink |= resized.boundingRect(indexes[n]).translated(pen);
        pen += advances[n];
    }
    text.carets.push_back(pen.x());
    QGlyphRun run;
    run.setRawFont(resized);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    text.glyphs.push_back(run);
    return text;
}
