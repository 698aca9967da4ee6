#include "shell/FaceText.h"

#include <QTextLayout>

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

FaceText SetTextAtSize(const QString& strText, const QFont& font, int nPixels)
{
    QFont sized = font;
    sized.setPixelSize(nPixels);
    return SetText(strText, sized);
}
