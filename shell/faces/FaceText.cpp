#include "shell/faces/FaceText.h"

#include <QFont>
#include <QTextLayout>

#include <algorithm>

namespace
{
bool HasEveryCharacter(const QRawFont& face, const QString& strText)
{
    return face.isValid()
           && std::all_of(strText.begin(), strText.end(), [&face](QChar c) { return face.supportsCharacter(c); });
}

// Glyph by glyph, each at the advance of the one before, neither shaped nor
// kerned: a face is a few letters, digits and signs, where kerning moves a
// letter by a fraction of a pixel at most, while shaping (or reading the
// kerning table) costs more than the rest of the face's layout.
FaceText SetGlyphs(const QString& strText, const QRawFont& face)
{
    const QList<quint32> indexes = face.glyphIndexesForString(strText);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(indexes);
    FaceText text;
    QList<QPointF> positions;
    QPointF pen;
    for (qsizetype n = 0; n < indexes.size(); ++n)
    {
        positions.push_back(pen);
        text.carets.push_back(pen.x());
        text.ink |= face.boundingRect(indexes[n]).translated(pen);
        pen += advances[n];
    }
    text.carets.push_back(pen.x());
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    text.glyphs.push_back(run);
    return text;
}

// As Qt lays text out in the face's family, with fallback fonts for the
// characters the face lacks.
FaceText SetShaped(const QString& strText, const QRawFont& face)
{
    QFont font(face.familyName());
    font.setPixelSize(std::max(1, qRound(face.pixelSize())));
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
        const QRawFont runFace = run.rawFont();
        for (qsizetype n = 0; n < positions.size(); ++n)
        {
            positions[n] -= baseline;
            text.ink |= runFace.boundingRect(indexes[n]).translated(positions[n]);
        }
        run.setPositions(positions);
        text.glyphs.push_back(run);
    }
    for (int n = 0; n <= strText.size(); ++n)
        text.carets.push_back(line.cursorToX(n));
    return text;
}
} // namespace

// Each size is made once and kept for the whole run (never destroyed, so
// that no font outlives the application's fonts), so that its glyphs are
// rendered once too. A face that cannot be resized (the boxes of a platform
// without fonts) keeps its size.
QRawFont FaceAtSize(const QRawFont& face, int nPixels)
{
    if (!face.isValid() || qFuzzyCompare(face.pixelSize(), static_cast<qreal>(nPixels)))
        return face;
    struct Resized
    {
        QRawFont original;
        int nPixels;
        QRawFont resized;
    };
    static auto* const pResized = new std::vector<Resized>;
    for (const Resized& known : *pResized)
        if (known.original == face && known.nPixels == nPixels)
            return known.resized;
    QRawFont resized = face;
    resized.setPixelSize(nPixels);
    if (!resized.isValid())
        resized = face;
    pResized->push_back({face, nPixels, resized});
    return resized;
}

FaceText SetText(const QString& strText, const QRawFont& face)
{
    return HasEveryCharacter(face, strText) ? SetGlyphs(strText, face) : SetShaped(strText, face);
}
