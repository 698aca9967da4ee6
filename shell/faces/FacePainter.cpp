#include "shell/faces/FacePainter.h"

#include "shell/faces/FaceTable.h"
#include "shell/faces/FaceText.h"
#include "shell/form/FormFont.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
enum class Part
{
    Plain,
    Superscript,
    Radical,
};

struct Element
{
    Part part;
    QString strText;
    qsizetype nUnderline; // index in strText, -1 for none
};

void AppendMarked(Element& element, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == u'&' && i + 1 < text.size())
        {
            ++i;
            element.nUnderline = element.strText.size();
        }
        element.strText += text[i];
    }
}

bool OpensGroup(QStringView markup, qsizetype i)
{
    return (markup[i] == u'^' || markup[i] == u'√') && i + 1 < markup.size() && markup[i + 1] == u'{';
}

std::vector<Element> ParseMarkup(QStringView markup)
{
    std::vector<Element> elements;
    qsizetype i = 0;
    while (i < markup.size())
    {
        if (OpensGroup(markup, i))
        {
            const qsizetype nClose = markup.indexOf(u'}', i + 2);
            const qsizetype nEnd = nClose < 0 ? markup.size() : nClose;
            Element element{markup[i] == u'^' ? Part::Superscript : Part::Radical, QString(), -1};
            AppendMarked(element, markup.mid(i + 2, nEnd - i - 2));
            elements.push_back(element);
            i = nEnd + 1;
            continue;
        }
        qsizetype nNext = i;
        while (nNext < markup.size() && !OpensGroup(markup, nNext))
            ++nNext;
        Element element{Part::Plain, QString(), -1};
        AppendMarked(element, markup.mid(i, nNext - i));
        elements.push_back(element);
        i = nNext;
    }
    return elements;
}

// Proportions of a face, in units of the base font's pixel size. The font
// starts at two thirds of the face's height, which leaves room above the
// capitals for a superscript and below the baseline for descenders.
constexpr double dFontPerHeight = 0.66;
constexpr double dSuperscriptSize = 0.70;
constexpr double dSuperscriptRise = 0.42;
constexpr double dSuperscriptGap = 0.04;
constexpr int nSmallestFont = 4;

// Ink is kept this far inside the face's rectangle: one clear pixel.
constexpr int nMargin = 1;

// The faces' letters come from the form font's own face at each size they
// need, without loading a font.
struct FaceFonts
{
    FaceFonts(const QRawFont& form, int nPixels)
        : nSize(nPixels),
          base(FaceAtSize(form, nPixels)),
          superscript(FaceAtSize(form, std::max(3, static_cast<int>(std::lround(nPixels * dSuperscriptSize)))))
    {
    }

    int nSize;
    QRawFont base;
    QRawFont superscript;
};

struct GlyphRun
{
    QGlyphRun glyphs;
    QPointF origin;
};

// A letter to underline: the span of its advance.
struct Mark
{
    double dLeft;
    double dRight;
};

// A face laid out around its baseline at y = 0, starting at x = 0.
struct FaceLayout
{
    std::vector<GlyphRun> runs;
    QPainterPath strokes; // radical signs, drawn with the pen
    double dPen = 1.0;
    std::vector<Mark> marks;
    double dCapHeight = 0.0;
    double dUnderlinePos = 1.0;
    double dLineWidth = 1.0;
    QRectF outline; // where the ink may fall: glyph boxes and strokes
};

class CFaceBuilder
{
public:
    explicit CFaceBuilder(const FaceFonts& fonts) : m_fonts(fonts)
    {
        m_layout.dPen = std::max(1.0, fonts.nSize / 11.0);
        m_layout.dCapHeight = fonts.base.capHeight();
        m_layout.dUnderlinePos = fonts.base.underlinePosition();
        m_layout.dLineWidth = fonts.base.lineThickness();
    }

    FaceLayout Build(const std::vector<Element>& elements)
    {
        const double s = m_fonts.nSize;
        double x = 0;
        for (size_t n = 0; n < elements.size(); ++n)
        {
            const Element& element = elements[n];
            switch (element.part)
            {
            case Part::Plain:
                x += AddText(element, SetText(element.strText, m_fonts.base), x, 0);
                break;
            case Part::Superscript:
                x += dSuperscriptGap * s;
                x += AddText(element, SetText(element.strText, m_fonts.superscript), x, -dSuperscriptRise * s);
                break;
            case Part::Radical:
                // An index (the x of the x-th root) sits over the short stroke.
                if (n > 0 && elements[n - 1].part == Part::Superscript)
                    x -= 0.18 * s;
                x += AddRadical(element, x);
                break;
            }
        }
        return m_layout;
    }

private:
    // Places a run of text with its baseline at y; returns its advance.
    double AddText(const Element& element, const FaceText& text, double x, double y)
    {
        const QPointF origin(x, y);
        for (const QGlyphRun& glyphs : text.glyphs)
            m_layout.runs.push_back({glyphs, origin});
        m_layout.outline |= text.ink.translated(origin);
        if (element.nUnderline >= 0)
        {
            const auto nMarked = static_cast<size_t>(element.nUnderline);
            m_layout.marks.push_back({x + text.carets[nMarked], x + text.carets[nMarked + 1]});
        }
        return text.Advance();
    }

    // A radical sign: a short rising stroke, a steep one down to the
    // baseline, a long one up, and the bar over the radicand.
    double AddRadical(const Element& element, double x)
    {
        const double s = m_fonts.nSize;
        const double dBody = x + 0.56 * s;
        const FaceText radicand = SetText(element.strText, m_fonts.base);
        const double dInner = radicand.Advance();
        const double dEnd = dBody + dInner + 0.06 * s;
        // The bar lands on whole pixels, so that it stays one sharp line.
        const double dTop = std::floor(-m_fonts.base.xHeight() - 0.22 * s) + m_layout.dPen / 2;
        QPainterPath path;
        path.moveTo(x, -0.30 * s);
        path.lineTo(x + 0.10 * s, -0.36 * s);
        path.lineTo(x + 0.27 * s, 0.02 * s);
        path.lineTo(x + 0.50 * s, dTop);
        path.lineTo(dEnd, dTop);
        m_layout.strokes.addPath(path);
        m_layout.outline |= path.boundingRect().adjusted(-m_layout.dPen, -m_layout.dPen, m_layout.dPen, m_layout.dPen);
        AddText(element, radicand, dBody, 0);
        return dEnd - x;
    }

    const FaceFonts& m_fonts;
    FaceLayout m_layout;
};

void DrawGlyphs(QPainter& painter, const FaceLayout& layout, const QColor& ink)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QPen(ink, layout.dPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(layout.strokes);
    for (const GlyphRun& run : layout.runs)
        painter.drawGlyphRun(run.origin, run.glyphs);
}

// Where a face puts its ink, in device pixels around its origin (the start of
// its baseline). The letters are measured as the rasteriser draws them, with
// the hinting that moves their edges to whole pixels, so the measure is exact
// for any face drawn at a whole-pixel origin.
struct FaceInk
{
    QRect glyphs;
    std::vector<QRect> underlines;

    QRect All() const
    {
        QRect all = glyphs;
        for (const QRect& underline : underlines)
            all |= underline;
        return all;
    }
};

// An underline runs at the font's usual depth, or lower where the ink above
// it (a descender, the foot of a parenthesis) reaches further down, always
// with a clear pixel row between. The columns either side count too: ink
// diagonally next to the line would touch it as well.
QRect UnderlineBelow(const QImage& glyphs, const QPoint& origin, const Mark& mark, const FaceLayout& layout,
                     double dScale)
{
    const int nLeft = static_cast<int>(std::lround(mark.dLeft * dScale));
    const int nRight = std::max(nLeft + 1, static_cast<int>(std::lround(mark.dRight * dScale)));
    const int nThickness = std::max(1, static_cast<int>(std::lround(layout.dLineWidth * dScale)));
    int nTop = std::max(1, static_cast<int>(std::lround(layout.dUnderlinePos * dScale)));
    for (int x = nLeft - 1; x <= nRight; ++x)
    {
        if (x + origin.x() < 0 || x + origin.x() >= glyphs.width())
            continue;
        for (int y = glyphs.height() - 1; y >= 0; --y)
        {
            if (qAlpha(glyphs.pixel(x + origin.x(), y)) > 0)
            {
                nTop = std::max(nTop, y - origin.y() + 2);
                break;
            }
        }
    }
    return QRect(nLeft, nTop, nRight - nLeft, nThickness);
}

FaceInk MeasureInk(const FaceLayout& layout, double dScale)
{
    // Room for the outlines and anything the rasteriser adds around them.
    const QRectF outline(layout.outline.topLeft() * dScale, layout.outline.bottomRight() * dScale);
    const int nPad = 4;
    const QPoint origin(nPad - static_cast<int>(std::floor(std::min(0.0, outline.left()))),
                        nPad - static_cast<int>(std::floor(outline.top())));
    const QSize size(origin.x() + static_cast<int>(std::ceil(std::max(0.0, outline.right()))) + nPad,
                     origin.y() + static_cast<int>(std::ceil(std::max(0.0, outline.bottom()))) + nPad
                         + 4 * static_cast<int>(std::ceil(dScale)));
    // A platform without fonts (minimal) reports outlines of no real size,
    // gigabytes of pixels: such a face has no ink to measure.
    constexpr int nLargestFace = 4096;
    const bool bMeasurable = size.width() <= nLargestFace && size.height() <= nLargestFace;
    QImage glyphs(bMeasurable ? size : QSize(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    if (!glyphs.isNull())
    {
        QPainter painter(&glyphs);
        painter.translate(origin);
        painter.scale(dScale, dScale);
        DrawGlyphs(painter, layout, Qt::black);
    }
    FaceInk ink;
    int nLeft = glyphs.width();
    int nRight = -1;
    int nTop = glyphs.height();
    int nBottom = -1;
    for (int y = 0; y < glyphs.height(); ++y)
    {
        const auto* pRow = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x)
        {
            if (qAlpha(pRow[x]) == 0)
                continue;
            nLeft = std::min(nLeft, x);
            nRight = std::max(nRight, x);
            nTop = std::min(nTop, y);
            nBottom = std::max(nBottom, y);
        }
    }
    if (nRight >= 0)
        ink.glyphs = QRect(QPoint(nLeft, nTop) - origin, QPoint(nRight, nBottom) - origin);
    for (const Mark& mark : layout.marks)
        ink.underlines.push_back(UnderlineBelow(glyphs, origin, mark, layout, dScale));
    return ink;
}

FaceLayout LayOut(const std::vector<Element>& elements, const QRawFont& form, int nSize)
{
    const FaceFonts fonts(form, nSize);
    return CFaceBuilder(fonts).Build(elements);
}

// The whole-pixel offset that puts the span [nLow, nHigh] of ink nearest to
// dWanted within [nMin, nMax]; centred when it cannot fit at all.
int FitOffset(double dWanted, int nLow, int nHigh, int nMin, int nMax)
{
    if (nHigh - nLow > nMax - nMin)
        return (nMin + nMax - nLow - nHigh) / 2;
    return std::clamp(static_cast<int>(std::lround(dWanted)), nMin - nLow, nMax - nHigh);
}
} // namespace

void PaintFaceMarkup(QPainter& painter, const QRect& rect, QStringView markup, const QColor& ink, FaceLayers layers)
{
    const std::vector<Element> elements = ParseMarkup(markup);
    const QRect room = rect.adjusted(nMargin, nMargin, -nMargin, -nMargin);
    if (room.isEmpty())
        return;

    // Smaller type rather than a scaled drawing: whole pixel sizes keep the
    // letters as crisp as the text keys beside them. A face starts as large
    // as the text keys' letters, or larger in a taller room, and is set
    // smaller only where its ink would not fit: so faces in lower keys match
    // the others, and share their glyphs.
    const QRawFont form = QRawFont::fromFont(FormFont());
    int nSize = std::max({nSmallestFont, static_cast<int>(std::lround(rect.height() * dFontPerHeight)),
                          static_cast<int>(std::lround(form.pixelSize()))});
    FaceLayout layout = LayOut(elements, form, nSize);
    FaceInk inked = MeasureInk(layout, 1.0);
    while (nSize > nSmallestFont)
    {
        const QRect all = inked.All();
        const double dFit = std::min(static_cast<double>(room.width()) / all.width(),
                                     static_cast<double>(room.height()) / all.height());
        if (dFit >= 1.0)
            break;
        nSize = std::max(nSmallestFont, std::min(nSize - 1, static_cast<int>(std::floor(nSize * dFit))));
        layout = LayOut(elements, form, nSize);
        inked = MeasureInk(layout, 1.0);
    }
    // Only a face too big even in the smallest type is scaled down as a whole.
    double dScale = 1.0;
    if (inked.All().width() > room.width() || inked.All().height() > room.height())
    {
        dScale = std::min(static_cast<double>(room.width()) / inked.All().width(),
                          static_cast<double>(room.height()) / inked.All().height());
        inked = MeasureInk(layout, dScale);
    }

    // Centred on its ink across, capitals centred down, moved in as needed.
    const QRect all = inked.All();
    const QPointF centre = QRectF(rect).center();
    const int nX = FitOffset(centre.x() - (all.left() + all.right() + 1) / 2.0, all.left(), all.right(), room.left(),
                             room.right());
    const int nY =
        FitOffset(centre.y() + layout.dCapHeight * dScale / 2, all.top(), all.bottom(), room.top(), room.bottom());

    painter.save();
    painter.translate(nX, nY);
    if (static_cast<int>(layers) & static_cast<int>(FaceLayers::Glyphs))
    {
        painter.save();
        painter.scale(dScale, dScale);
        DrawGlyphs(painter, layout, ink);
        painter.restore();
    }
    if (static_cast<int>(layers) & static_cast<int>(FaceLayers::Marks))
    {
        for (const QRect& underline : inked.underlines)
            painter.fillRect(underline, ink);
    }
    painter.restore();
}

// The faces' size on a button (declared in FaceTable.h) follows from the same
// proportions as their drawing.
int FaceHeight(const QFont& font) { return static_cast<int>(std::ceil(QFontInfo(font).pixelSize() / dFontPerHeight)); }

QSize FaceRoom(const QSize& contents) { return contents.shrunkBy(QMargins(1, 1, 1, 1)); }
