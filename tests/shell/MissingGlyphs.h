#pragma once

// Whether a text shows a character as the missing-glyph box. The text is laid
// out as a widget draws it, in its font with Qt's fallback to the system's
// other fonts for the characters that font lacks; a glyph run that still ends
// in glyph 0 of the font it was given to, the font's ".notdef", draws the
// box. The glyphs are compared, not the characters: a font that claims a
// script but lacks a character, or a fallback that finds nothing, shows here.

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QStringList>
#include <QTextLayout>

// The text as drawn: the mnemonic marks gone ("&&" is a "&"), and tabs (a
// menu item's shortcut column) as spaces.
inline QString DrawnText(const QString& strText)
{
    QString strDrawn;
    for (qsizetype n = 0; n < strText.size(); ++n)
    {
        if (strText[n] == u'&' && n + 1 < strText.size())
            ++n;
        strDrawn += strText[n] == u'\t' ? QChar(u' ') : strText[n];
    }
    return strDrawn;
}

// The boxes in the text, one line after another; a description of each run
// that has any ("2 in Noto Sans CJK JP"), empty when there is none.
inline QStringList MissingGlyphs(const QString& strText, const QFont& font)
{
    QStringList boxes;
    for (const QString& strLine : DrawnText(strText).split(u'\n'))
    {
        QTextLayout layout(strLine, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns())
        {
            const qsizetype nBoxes = run.glyphIndexes().count(0U);
            if (nBoxes > 0)
                boxes << QStringLiteral("%1 in %2").arg(nBoxes).arg(run.rawFont().familyName());
        }
    }
    return boxes;
}

// Collects the faults of one shown text: where it is, what it says, which
// boxes it draws.
class CGlyphCheck
{
public:
    void Check(const QString& strWhere, const QString& strText, const QFont& font)
    {
        if (strText.isEmpty())
            return;
        ++m_nChecked;
        const QStringList boxes = MissingGlyphs(strText, font);
        if (!boxes.isEmpty())
            m_faults << QStringLiteral("%1 \"%2\" (%3): %4")
                            .arg(strWhere, strText.left(40), font.family(), boxes.join(QStringLiteral(", ")));
    }

    int Checked() const { return m_nChecked; }
    const QStringList& Faults() const { return m_faults; }

private:
    int m_nChecked = 0;
    QStringList m_faults;
};
