#include "shell/Faces.h"

#include "shell/FaceColours.h"
#include "shell/FacePainter.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#if defined(Q_OS_WIN)
#include "shell/WindowsAppIcon.h"
#elif defined(QUIBBO_ICON_FROM_SVG)
#include <QSvgRenderer>
#else
#include <QImageReader>
#endif

#include <algorithm>

#if defined(QUIBBO_ICON_FROM_SVG)
// The resources live in the static shell library, whose registration the
// linker keeps only when something names it.
static void RegisterResources() { Q_INIT_RESOURCE(quibbo); }
#endif

namespace
{
enum class Ink
{
    Text,    // the palette's button text: black on a light theme
    DarkRed, // the memory keys
    Red,     // the inverse functions
    Blue,    // pi
};

// A face's contents in the painter's markup (shell/FacePainter.h).
struct FaceInfo
{
    int nIcon;
    Ink ink;
    const char16_t* pszMarkup;
};

// clang-format off
const FaceInfo s_faces[] = {
    {132, Ink::DarkRed, u"MS"},
    {133, Ink::DarkRed, u"MR"},
    {134, Ink::DarkRed, u"M&S"},
    {135, Ink::DarkRed, u"M&R"},
    {136, Ink::Text,    u"√{x}"},
    {137, Ink::Text,    u"S&qRt"},
    {138, Ink::Text,    u"x^{2}"},
    {139, Ink::Text,    u"e^{.000}"},
    {140, Ink::Text,    u"y^{x}"},
    {141, Ink::Blue,    u"π"},
    {142, Ink::Text,    u"deg"},
    {143, Ink::Text,    u"rad"},
    {144, Ink::Text,    u"inv"},
    {145, Ink::Red,     u"inv"},
    {146, Ink::Text,    u"log"},
    {147, Ink::Red,     u"10^{x}"},
    {148, Ink::Text,    u"ln"},
    {149, Ink::Red,     u"e^{x}"},
    {150, Ink::Text,    u"sin"},
    {151, Ink::Red,     u"sin^{−1}"},
    {152, Ink::Text,    u"cos"},
    {153, Ink::Red,     u"cos^{−1}"},
    {154, Ink::Text,    u"tan"},
    {155, Ink::Red,     u"tan^{−1}"},
    {156, Ink::Red,     u"x.xx"},
    {157, Ink::Text,    u"("},
    {158, Ink::Text,    u")"},
    {159, Ink::Red,     u"^{x}√{y}"},
    {160, Ink::Red,     u"√{x}"},
    {161, Ink::Text,    u"1/x"},
    {162, Ink::Text,    u"Clear"},
    {163, Ink::Text,    u"%"},
    {164, Ink::Text,    u"="},
    {166, Ink::Text,    u"p&i"},
    {167, Ink::Text,    u"lo&g"},
    {168, Ink::Text,    u"&ln"},
    {169, Ink::Text,    u"si&n"},
    {170, Ink::Text,    u"c&os"},
    {171, Ink::Text,    u"&tan"},
    {172, Ink::Text,    u"&deg"},
    {173, Ink::Text,    u"squ&are"},
    {174, Ink::Text,    u"&e^{.000}"},
    {175, Ink::Text,    u"&y^{x}"},
    {176, Ink::Text,    u"in&v"},
    {177, Ink::Text,    u"&("},
    {178, Ink::Text,    u"&)"},
};
// clang-format on

constexpr int nApplicationIcon = 128;

const FaceInfo* FindFace(int nIcon)
{
    const auto it = std::find_if(std::begin(s_faces), std::end(s_faces),
                                 [nIcon](const FaceInfo& face) { return face.nIcon == nIcon; });
    return it == std::end(s_faces) ? nullptr : &*it;
}

// Draws a face in its colour, all of it: letters and marks.
void PaintFace(QPainter& painter, const QRect& rect, const FaceInfo& face, const QColor& ink)
{
    PaintFaceMarkup(painter, rect, face.pszMarkup, ink);
}

// The button's shades are measured once for each palette and style.
const ButtonShades& CurrentButtonShades(const QPalette& palette)
{
    static qint64 nPaletteKey = -1;
    static const void* pStyle = nullptr;
    static ButtonShades shades;
    const void* pCurrentStyle =
        qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style() : nullptr;
    if (palette.cacheKey() != nPaletteKey || pCurrentStyle != pStyle)
    {
        shades = MeasureButtonShades(palette);
        nPaletteKey = palette.cacheKey();
        pStyle = pCurrentStyle;
    }
    return shades;
}

// The coloured faces keep their colour's meaning on light and dark buttons:
// dark red and red on a light face, where the darker red stands further from
// the button. On a dark face two reds light enough to read come out nearly
// alike, so the memory faces turn amber there. Either colour is then moved,
// where the theme needs it, until it reads against the button's face.
QColor InkColour(Ink ink, QIcon::Mode mode)
{
    const QPalette palette = QGuiApplication::palette();
    if (mode == QIcon::Disabled)
        return palette.color(QPalette::Disabled, QPalette::ButtonText);
    const ButtonShades& shades = CurrentButtonShades(palette);
    const bool bDark =
        RelativeLuminance(shades.lightest) < RelativeLuminance(palette.color(QPalette::Normal, QPalette::ButtonText));
    switch (ink)
    {
    case Ink::DarkRed:
        return ReadableOn(bDark ? QColor(0xff, 0xa0, 0x40) : QColor(0x80, 0x00, 0x00), shades);
    case Ink::Red:
        return ReadableOn(bDark ? QColor(0xff, 0x60, 0x60) : QColor(0xd0, 0x00, 0x00), shades);
    case Ink::Blue:
        return ReadableOn(bDark ? QColor(0x82, 0xaa, 0xff) : QColor(0x00, 0x00, 0xd0), shades);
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
        return CachedPixmap(strKey, size,
                            [&](QPainter& painter, const QRect& rect) { PaintFace(painter, rect, m_face, ink); });
    }

    QIconEngine* clone() const override { return new CFaceEngine(m_face); }
    QString key() const override { return QStringLiteral("quibbo-face"); }

private:
    const FaceInfo& m_face;
};

// The sizes a window system asks for; without them it would ask for every
// size it might use, up to 128 pixels, when the icon is set.
const QList<QSize> s_applicationIconSizes = {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};

#if defined(QUIBBO_ICON_FROM_SVG)
// The application icon is the SVG the desktop integration installs as well.
class CApplicationIconEngine final : public QIconEngine
{
public:
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        Renderer().render(pPainter, rect);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return s_applicationIconSizes; }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return QPixmap();
        const QString strKey = QStringLiteral("quibbo-application-icon-%1x%2").arg(size.width()).arg(size.height());
        return CachedPixmap(strKey, size,
                            [&](QPainter& painter, const QRect& rect) { paint(&painter, rect, mode, state); });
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
#elif !defined(Q_OS_WIN)
// The application icon as the build renders the installed SVG, at the sizes
// desktops use (":/icons/sizes/N.png"), so that no SVG renderer is loaded to
// show it. A size in between is the next larger picture scaled down; only a
// size beyond the largest is scaled up. Pictures are read when asked for, not
// kept.
class CApplicationIconEngine final : public QIconEngine
{
public:
    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        pPainter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return s_applicationIconSizes; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (size.isEmpty())
            return QPixmap();
        const QString strKey = QStringLiteral("quibbo-application-icon-%1x%2").arg(size.width()).arg(size.height());
        return CachedPixmap(strKey, size, [&](QPainter& painter, const QRect& rect) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect, Picture(std::max(size.width(), size.height())));
        });
    }

    QIconEngine* clone() const override { return new CApplicationIconEngine; }
    QString key() const override { return QStringLiteral("quibbo-application-icon"); }

private:
    static QImage Picture(int nSize)
    {
        // The sizes the build renders (shell/CMakeLists.txt), smallest first.
        static const int renderedSizes[] = {QUIBBO_ICON_SIZES};
        const int* pSize = std::find_if(std::begin(renderedSizes), std::end(renderedSizes),
                                        [nSize](int nRendered) { return nRendered >= nSize; });
        const int nPicture = pSize == std::end(renderedSizes) ? renderedSizes[std::size(renderedSizes) - 1] : *pSize;
        return QImageReader(QStringLiteral(":/icons/sizes/%1.png").arg(nPicture)).read();
    }
};
#endif
} // namespace

QIcon FaceIcon(int nIcon)
{
    if (nIcon == nApplicationIcon)
#if defined(Q_OS_WIN)
        return WindowsAppIcon();
#else
        return QIcon(new CApplicationIconEngine);
#endif
    if (const FaceInfo* pFace = FindFace(nIcon))
        return QIcon(new CFaceEngine(*pFace));
    return QIcon();
}

QString FaceMarkup(int nIcon)
{
    const FaceInfo* pFace = FindFace(nIcon);
    return pFace ? QString::fromUtf16(pFace->pszMarkup) : QString();
}
