#include "shell/Faces.h"

#include "shell/FormFont.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <vector>

// The resources live in the static shell library, whose registration the
// linker keeps only when something names it.
static void RegisterResources() { Q_INIT_RESOURCE(quibbo); }

namespace
{
enum class Ink
{
    Text, // the palette's button text: black on a light theme
    DarkRed,
    Red,
    Blue,
};

// A face's contents in a small markup: "&c" underlines c, "^{...}" raises
// its contents as a superscript, "√{...}" puts them under a radical sign
// (an index right before the radical sits in its crook).
struct FaceInfo
{
    int nIcon;
    Ink ink;
    const char16_t* pszMarkup;
    const char* pszName;
};

// clang-format off
const FaceInfo s_faces[] = {
    {132, Ink::DarkRed, u"MS",        "memory store"},
    {133, Ink::DarkRed, u"MR",        "memory recall"},
    {134, Ink::DarkRed, u"M&S",       "memory store"},
    {135, Ink::DarkRed, u"M&R",       "memory recall"},
    {136, Ink::Text,    u"√{x}",      "square root"},
    {137, Ink::Text,    u"S&qRt",     "square root"},
    {138, Ink::Text,    u"x^{2}",     "x squared"},
    {139, Ink::Text,    u"e^{.000}",  "scientific notation"},
    {140, Ink::Text,    u"y^{x}",     "y to the x"},
    {141, Ink::Blue,    u"π",         "pi"},
    {142, Ink::Text,    u"deg",       "degrees"},
    {143, Ink::Text,    u"rad",       "radians"},
    {144, Ink::Text,    u"inv",       "inverse"},
    {145, Ink::Red,     u"inv",       "inverse on"},
    {146, Ink::Text,    u"log",       "log"},
    {147, Ink::Red,     u"10^{x}",    "ten to the x"},
    {148, Ink::Text,    u"ln",        "ln"},
    {149, Ink::Red,     u"e^{x}",     "e to the x"},
    {150, Ink::Text,    u"sin",       "sine"},
    {151, Ink::Red,     u"sin^{−1}",  "arc sine"},
    {152, Ink::Text,    u"cos",       "cosine"},
    {153, Ink::Red,     u"cos^{−1}",  "arc cosine"},
    {154, Ink::Text,    u"tan",       "tangent"},
    {155, Ink::Red,     u"tan^{−1}",  "arc tangent"},
    {156, Ink::Red,     u"x.xx",      "fixed notation"},
    {157, Ink::Text,    u"(",         "open parenthesis"},
    {158, Ink::Text,    u")",         "close parenthesis"},
    {159, Ink::Red,     u"^{x}√{y}",  "x-th root of y"},
    {160, Ink::Red,     u"√{x}",      "square root of x"},
    {161, Ink::Text,    u"1/x",       "reciprocal"},
    {162, Ink::Text,    u"Clear",     "Clear"},
    {163, Ink::Text,    u"%",         "percent"},
    {164, Ink::Text,    u"=",         "equals"},
    {166, Ink::Text,    u"p&i",       "pi"},
    {167, Ink::Text,    u"lo&g",      "log"},
    {168, Ink::Text,    u"&ln",       "ln"},
    {169, Ink::Text,    u"si&n",      "sine"},
    {170, Ink::Text,    u"c&os",      "cosine"},
    {171, Ink::Text,    u"&tan",      "tangent"},
    {172, Ink::Text,    u"&deg",      "degrees"},
    {173, Ink::Text,    u"squ&are",   "x squared"},
    {174, Ink::Text,    u"&e^{.000}", "scientific notation"},
    {175, Ink::Text,    u"&y^{x}",    "y to the x"},
    {176, Ink::Text,    u"in&v",      "inverse"},
    {177, Ink::Text,    u"&(",        "open parenthesis"},
    {178, Ink::Text,    u"&)",        "close parenthesis"},
};
// clang-format on

constexpr int nApplicationIcon = 128;

const FaceInfo* FindFace(int nIcon)
{
    const auto it = std::find_if(std::begin(s_faces), std::end(s_faces), [nIcon](const FaceInfo& face) { return face.nIcon == nIcon; });
    return it == std::end(s_faces) ? nullptr : &*it;
}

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

std::vector<Element> ParseMarkup(QStringView markup)
{
    std::vector<Element> elements;
    qsizetype i = 0;
    while (i < markup.size())
    {
        const bool bGroup = (markup[i] == u'^' || markup[i] == u'√') && i + 1 < markup.size() && markup[i + 1] == u'{';
        if (bGroup)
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
        while (nNext < markup.size() && !((markup[nNext] == u'^' || markup[nNext] == u'√') && nNext + 1 < markup.size() && markup[nNext + 1] == u'{'))
            ++nNext;
        Element element{Part::Plain, QString(), -1};
        AppendMarked(element, markup.mid(i, nNext - i));
        elements.push_back(element);
        i = nNext;
    }
    return elements;
}

// Proportions of a face, in units of the base font's pixel size. The font
// fills two thirds of the face's height, which leaves room above the capitals
// for a superscript and below the baseline for descenders.
constexpr double dFontPerHeight = 0.66;
constexpr double dSuperscriptSize = 0.70;
constexpr double dSuperscriptRise = 0.42;
constexpr double dSuperscriptGap = 0.04;

struct FaceFonts
{
    explicit FaceFonts(double dHeight)
        : nSize(std::max(4, static_cast<int>(std::lround(dHeight * dFontPerHeight)))), base(SizedFont(nSize)),
          superscript(SizedFont(std::max(3, static_cast<int>(std::lround(nSize * dSuperscriptSize))))), baseMetrics(base),
          superscriptMetrics(superscript)
    {
    }

    static QFont SizedFont(int nPixels)
    {
        QFont font = FormFont();
        font.setPixelSize(nPixels);
        return font;
    }

    int nSize;
    QFont base;
    QFont superscript;
    QFontMetricsF baseMetrics;
    QFontMetricsF superscriptMetrics;
};

// Draws (when pPainter is set) or only measures a run of text with its
// baseline at y; returns its advance.
double RunText(QPainter* pPainter, const Element& element, const QFont& font, const QFontMetricsF& metrics, double x, double y)
{
    if (!pPainter)
        return metrics.horizontalAdvance(element.strText);
    const QString& strText = element.strText;
    const qsizetype nMark = element.nUnderline;
    if (nMark < 0)
    {
        pPainter->setFont(font);
        pPainter->drawText(QPointF(x, y), strText);
        return metrics.horizontalAdvance(strText);
    }
    QFont underlined = font;
    underlined.setUnderline(true);
    const QString strBefore = strText.left(nMark);
    const QString strMarked = strText.mid(nMark, 1);
    const QString strAfter = strText.mid(nMark + 1);
    double dX = x;
    pPainter->setFont(font);
    pPainter->drawText(QPointF(dX, y), strBefore);
    dX += metrics.horizontalAdvance(strBefore);
    pPainter->setFont(underlined);
    pPainter->drawText(QPointF(dX, y), strMarked);
    dX += metrics.horizontalAdvance(strMarked);
    pPainter->setFont(font);
    pPainter->drawText(QPointF(dX, y), strAfter);
    dX += metrics.horizontalAdvance(strAfter);
    return dX - x;
}

// A radical sign: a short rising stroke, a steep one down to the baseline, a
// long one up, and the bar over the radicand.
double RunRadical(QPainter* pPainter, const Element& element, const FaceFonts& fonts, double x, double y)
{
    const double s = fonts.nSize;
    const double dBody = x + 0.56 * s;
    const double dInner = fonts.baseMetrics.horizontalAdvance(element.strText);
    const double dEnd = dBody + dInner + 0.06 * s;
    if (pPainter)
    {
        const double dStroke = pPainter->pen().widthF();
        // The bar lands on whole pixels, so that it stays one sharp line.
        const double dTop = std::floor(y - fonts.baseMetrics.xHeight() - 0.22 * s) + dStroke / 2;
        QPainterPath path;
        path.moveTo(x, y - 0.30 * s);
        path.lineTo(x + 0.10 * s, y - 0.36 * s);
        path.lineTo(x + 0.27 * s, y + 0.02 * s);
        path.lineTo(x + 0.50 * s, dTop);
        path.lineTo(dEnd, dTop);
        pPainter->drawPath(path);
        RunText(pPainter, element, fonts.base, fonts.baseMetrics, dBody, y);
    }
    return dEnd - x;
}

// Lays the elements out from x along the baseline y; returns the width.
double RunFace(QPainter* pPainter, const std::vector<Element>& elements, const FaceFonts& fonts, double x, double y)
{
    const double s = fonts.nSize;
    const double dStart = x;
    for (size_t n = 0; n < elements.size(); ++n)
    {
        const Element& element = elements[n];
        switch (element.part)
        {
        case Part::Plain:
            x += RunText(pPainter, element, fonts.base, fonts.baseMetrics, x, y);
            break;
        case Part::Superscript:
            x += dSuperscriptGap * s;
            x += RunText(pPainter, element, fonts.superscript, fonts.superscriptMetrics, x, y - dSuperscriptRise * s);
            break;
        case Part::Radical:
            // An index (the x of the x-th root) sits over the short stroke.
            if (n > 0 && elements[n - 1].part == Part::Superscript)
                x -= 0.18 * s;
            x += RunRadical(pPainter, element, fonts, x, y);
            break;
        }
    }
    return x - dStart;
}

// Draws the face centred in rect, with the capitals centred vertically so
// that faces side by side share their baseline; a face too wide for the rect
// is scaled down as a whole.
void PaintFace(QPainter& painter, const QRect& rect, const FaceInfo& face, const QColor& ink)
{
    const std::vector<Element> elements = ParseMarkup(face.pszMarkup);
    const FaceFonts fonts(rect.height());
    const double dWidth = RunFace(nullptr, elements, fonts, 0, 0);
    // A little air on either side of a face that fills the width.
    const double dRoom = rect.width() * 0.94;
    const double dScale = dWidth > dRoom ? dRoom / dWidth : 1.0;
    const double dCentreX = rect.x() + rect.width() / 2.0;
    const double dCentreY = rect.y() + rect.height() / 2.0;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Whole-pixel origin: unscaled text stays as sharp as the form's own.
    painter.translate(std::round(dCentreX - dWidth * dScale / 2), std::round(dCentreY + fonts.baseMetrics.capHeight() * dScale / 2));
    painter.scale(dScale, dScale);
    painter.setPen(QPen(ink, std::max(1.0, fonts.nSize / 11.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    RunFace(&painter, elements, fonts, 0, 0);
    painter.restore();
}

QColor InkColour(Ink ink, QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    if (mode == QIcon::Disabled)
        return palette.color(QPalette::Disabled, QPalette::ButtonText);
    // On a dark button the colours are lightened to stay readable.
    const bool bDark = palette.color(QPalette::Button).lightness() < 128;
    switch (ink)
    {
    case Ink::DarkRed:
        return bDark ? QColor(0xe5, 0x73, 0x73) : QColor(0x80, 0x00, 0x00);
    case Ink::Red:
        return bDark ? QColor(0xff, 0x52, 0x52) : QColor(0xd0, 0x00, 0x00);
    case Ink::Blue:
        return bDark ? QColor(0x82, 0xaa, 0xff) : QColor(0x00, 0x00, 0xd0);
    case Ink::Text:
        break;
    }
    return palette.color(QPalette::Normal, QPalette::ButtonText);
}

// Pixmaps of the same face at the same size and colour are drawn once.
template <class Draw> QPixmap CachedPixmap(const QString& strKey, const QSize& size, Draw draw)
{
    QPixmap pixmap;
    if (QPixmapCache::find(strKey, &pixmap))
        return pixmap;
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        draw(painter, QRect(QPoint(0, 0), size));
    }
    QPixmapCache::insert(strKey, pixmap);
    return pixmap;
}

class CFaceEngine final : public QIconEngine
{
public:
    explicit CFaceEngine(const FaceInfo& face) : m_face(face) {}

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        PaintFace(*pPainter, rect, m_face, InkColour(m_face.ink, mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        const QColor ink = InkColour(m_face.ink, mode);
        const QString strKey = QStringLiteral("quibbo-face-%1-%2x%3-%4")
                                   .arg(m_face.nIcon)
                                   .arg(size.width())
                                   .arg(size.height())
                                   .arg(ink.rgba(), 8, 16, QLatin1Char('0'));
        return CachedPixmap(strKey, size, [&](QPainter& painter, const QRect& rect) { PaintFace(painter, rect, m_face, ink); });
    }

    QIconEngine* clone() const override { return new CFaceEngine(m_face); }
    QString key() const override { return QStringLiteral("quibbo-face"); }

private:
    const FaceInfo& m_face;
};

// The application icon is the SVG the desktop integration installs as well.
class CApplicationIconEngine final : public QIconEngine
{
public:
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Renderer().render(pPainter, rect);
    }

    // The sizes a window system asks for; without them it would render every
    // size it might use, up to 128 pixels, when the icon is set.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return QPixmap();
        const QString strKey = QStringLiteral("quibbo-application-icon-%1x%2").arg(size.width()).arg(size.height());
        return CachedPixmap(strKey, size, [&](QPainter& painter, const QRect& rect) { paint(&painter, rect, mode, state); });
    }

    QIconEngine* clone() const override { return new CApplicationIconEngine; }
    QString key() const override { return QStringLiteral("quibbo-application-icon"); }

private:
    // Parsed once and kept for the whole run (never destroyed, so it cannot
    // outlive the application object it was made under).
    static QSvgRenderer& Renderer()
    {
        static QSvgRenderer* const pRenderer =
            (RegisterResources(), new QSvgRenderer(QStringLiteral(":/icons/com.example.QuibboScientific.svg")));
        return *pRenderer;
    }
};
} // namespace

QIcon FaceIcon(int nIcon)
{
    if (nIcon == nApplicationIcon)
        return QIcon(new CApplicationIconEngine);
    if (const FaceInfo* pFace = FindFace(nIcon))
        return QIcon(new CFaceEngine(*pFace));
    return QIcon();
}

int FaceHeight(const QFont& font)
{
    return static_cast<int>(std::ceil(QFontInfo(font).pixelSize() / dFontPerHeight));
}

QString FaceName(int nIcon)
{
    if (nIcon == nApplicationIcon)
        return QStringLiteral("Quibbo Scientific");
    const FaceInfo* pFace = FindFace(nIcon);
    return pFace ? QString::fromLatin1(pFace->pszName) : QString();
}
