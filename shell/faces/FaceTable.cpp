#include "shell/faces/FaceTable.h"

#include "keypad/KeyTable.h"
#include "shell/faces/FaceColours.h"
#include "shell/faces/FacePainter.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#if defined(Q_OS_WIN)
#include "shell/faces/AppIcon_win.h"
#elif defined(QUIBBO_ICON_FROM_SVG)
#include <QSvgRenderer>
#else
#include <QImageReader>
#endif

#include <algorithm>
#include <optional>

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

// A face's contents in the painter's markup (shell/faces/FacePainter.h);
// nullptr for a face that shows its key's own text, which the key table
// holds (KeyText). A text key's face in Help Info is its text in the text
// colour, without a row here.
struct FaceInfo
{
    int nIcon;
    Ink ink;
    const char16_t* pszMarkup;
};

// clang-format off
const FaceInfo s_faces[] = {
    {Icon::nMS,             Ink::DarkRed, nullptr},
    {Icon::nMR,             Ink::DarkRed, nullptr},
    {Icon::nMarkedMS,       Ink::DarkRed, u"M&S"},
    {Icon::nMarkedMR,       Ink::DarkRed, u"M&R"},
    {Icon::nSqrt,           Ink::Text,    u"√{x}"},
    {Icon::nMarkedSqrt,     Ink::Text,    nullptr},
    {Icon::nSquare,         Ink::Text,    u"x^{2}"},
    {Icon::nSci,            Ink::Text,    u"e^{.000}"},
    {Icon::nPower,          Ink::Text,    u"y^{x}"},
    {Icon::nPi,             Ink::Blue,    u"π"},
    {Icon::nDegrees,        Ink::Text,    u"deg"},
    {Icon::nRadians,        Ink::Text,    u"rad"},
    {Icon::nInv,            Ink::Text,    u"inv"},
    {Icon::nInvOn,          Ink::Red,     u"inv"},
    {Icon::nLog,            Ink::Text,    u"log"},
    {Icon::nTenToX,         Ink::Red,     u"10^{x}"},
    {Icon::nLn,             Ink::Text,    u"ln"},
    {Icon::nEToX,           Ink::Red,     u"e^{x}"},
    {Icon::nSin,            Ink::Text,    u"sin"},
    {Icon::nArcSin,         Ink::Red,     u"sin^{−1}"},
    {Icon::nCos,            Ink::Text,    u"cos"},
    {Icon::nArcCos,         Ink::Red,     u"cos^{−1}"},
    {Icon::nTan,            Ink::Text,    u"tan"},
    {Icon::nArcTan,         Ink::Red,     u"tan^{−1}"},
    {Icon::nFixed,          Ink::Red,     u"x.xx"},
    {Icon::nOpen,           Ink::Text,    u"("},
    {Icon::nClose,          Ink::Text,    u")"},
    {Icon::nRoot,           Ink::Red,     u"^{x}√{y}"},
    {Icon::nInverseSquare,  Ink::Red,     u"√{x}"},
    {Icon::nMarkedPi,       Ink::Text,    u"p&i"},
    {Icon::nMarkedLog,      Ink::Text,    u"lo&g"},
    {Icon::nMarkedLn,       Ink::Text,    u"&ln"},
    {Icon::nMarkedSin,      Ink::Text,    u"si&n"},
    {Icon::nMarkedCos,      Ink::Text,    u"c&os"},
    {Icon::nMarkedTan,      Ink::Text,    u"&tan"},
    {Icon::nMarkedDegrees,  Ink::Text,    u"&deg"},
    {Icon::nMarkedSquare,   Ink::Text,    u"squ&are"},
    {Icon::nMarkedSci,      Ink::Text,    u"&e^{.000}"},
    {Icon::nMarkedPower,    Ink::Text,    u"&y^{x}"},
    {Icon::nMarkedInv,      Ink::Text,    u"in&v"},
    {Icon::nMarkedOpen,     Ink::Text,    u"&("},
    {Icon::nMarkedClose,    Ink::Text,    u"&)"},
};
// clang-format on

constexpr int nApplicationIcon = 128;

std::optional<FaceInfo> FindFace(int nIcon)
{
    const auto* const it = std::find_if(std::begin(s_faces), std::end(s_faces),
                                        [nIcon](const FaceInfo& face) { return face.nIcon == nIcon; });
    if (it != std::end(s_faces))
        return *it;
    const auto keys = KeyTable();
    if (nIcon != 0
        && std::any_of(keys.begin(), keys.end(), [nIcon](const KeyInfo& key) { return key.nHelpIcon == nIcon; }))
        return FaceInfo{nIcon, Ink::Text, nullptr};
    return std::nullopt;
}

// The text of the key that shows the face: its marked text on its marked
// face, its text on its plain face or on its face in Help Info.
QString KeyText(int nIcon)
{
    for (const KeyInfo& key : KeyTable())
    {
        if (nIcon == key.nMarkedIcon && key.pszMarkedText)
            return QString::fromLatin1(key.pszMarkedText);
        if (nIcon == key.plain.nIcon || nIcon == key.nHelpIcon)
            return QString::fromLatin1(key.pszText);
    }
    return QString();
}

QString Markup(const FaceInfo& face)
{
    return face.pszMarkup ? QString::fromUtf16(face.pszMarkup) : KeyText(face.nIcon);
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
// alike, so the memory faces turn amber there. Every colour, the button
// text's too, is then moved, where the theme needs it, until it reads against
// the button's face as the style paints it: the Windows style paints its own
// light face whatever the palette's button colour.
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
    return ReadableOn(palette.color(QPalette::Normal, QPalette::ButtonText), shades);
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
    explicit CFaceEngine(const FaceInfo& face) : m_face(face), m_strMarkup(Markup(face)) {}

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        PaintFaceMarkup(*pPainter, rect, m_strMarkup, InkColour(m_face.ink, mode));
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
        return CachedPixmap(strKey, size, [&](QPainter& painter, const QRect& rect) {
            PaintFaceMarkup(painter, rect, m_strMarkup, ink);
        });
    }

    QIconEngine* clone() const override { return new CFaceEngine(m_face); }
    QString key() const override { return QStringLiteral("quibbo-face"); }

private:
    const FaceInfo m_face;
    const QString m_strMarkup;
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
        // Not cached: the window system takes each size once.
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(QPoint(0, 0), size), Picture(std::max(size.width(), size.height())));
        }
        return pixmap;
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
        // Named, the format is not guessed by asking every image plugin.
        return QImageReader(QStringLiteral(":/icons/sizes/%1.png").arg(nPicture), "png").read();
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
    if (const std::optional<FaceInfo> face = FindFace(nIcon))
        return QIcon(new CFaceEngine(*face));
    return QIcon();
}

QString FaceMarkup(int nIcon)
{
    const std::optional<FaceInfo> face = FindFace(nIcon);
    return face ? Markup(*face) : QString();
}
