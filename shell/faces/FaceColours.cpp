#include "shell/faces/FaceColours.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace
{
// x to the power 1/5, by Newton's method from above, so that the compiler
// can work it out.
constexpr double FifthRoot(double x)
{
    double y = 1.0;
    for (;;)
    {
        const double y2 = y * y;
        const double next = y - (y2 * y2 * y - x) / (5.0 * y2 * y2);
        if (next >= y)
            return y;
        y = next;
    }
}

// The sRGB curve for every 8-bit value, made by the compiler: calling the
// C library's pow would bring a good part of the maths library into memory
// for this alone.
constexpr std::array<double, 256> LinearChannels()
{
    std::array<double, 256> linear{};
    for (std::size_t n = 0; n < linear.size(); ++n)
    {
        const double c = static_cast<double>(n) / 255.0;
        const double base = (c + 0.055) / 1.055;
        const double root = FifthRoot(base);
        // base^2.4 = base^2 * (base^(1/5))^2
        linear[n] = c <= 0.04045 ? c / 12.92 : base * base * root * root;
    }
    return linear;
}

constexpr std::array<double, 256> linearChannels = LinearChannels();

double LinearChannel(int nValue) { return linearChannels[static_cast<std::size_t>(nValue)]; }

// Rounding the adjusted colour to 8 bits must not pull it under the limit.
constexpr double dContrastToSpare = 0.1;
} // namespace

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) + 0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double dFirst = RelativeLuminance(first);
    const double dSecond = RelativeLuminance(second);
    return (std::max(dFirst, dSecond) + 0.05) / (std::min(dFirst, dSecond) + 0.05);
}

// The face is painted as a key of the form is, and sampled in its middle,
// where a face's ink lies; the frame and its highlights stay out.
ButtonShades MeasureButtonShades(const QPalette& palette)
{
    const QColor button = palette.color(QPalette::Button);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return {button, button};
    QStyle* pStyle = QApplication::style();
    QStyleOptionButton option;
    option.palette = palette;
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.rect = QRect(0, 0, 48, 24);
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(palette.color(QPalette::Window));
    {
        QPainter painter(&image);
        pStyle->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    }
    const QRect contents = pStyle->subElementRect(QStyle::SE_PushButtonContents, &option);
    const QRect middle =
        contents.adjusted(contents.width() / 5, contents.height() / 5, -contents.width() / 5, -contents.height() / 5);
    ButtonShades shades{button, button};
    double dDarkest = 2.0;
    double dLightest = -1.0;
    // Styles shade a face in bands, so a pixel mostly repeats the one before:
    // its luminance is worked out once.
    std::optional<QRgb> previous;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
    {
        const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = middle.left(); x <= middle.right(); ++x)
        {
            if (pRow[x] == previous)
                continue;
            previous = pRow[x];
            const QColor shade = QColor::fromRgba(pRow[x]);
            const double dLuminance = RelativeLuminance(shade);
            if (dLuminance < dDarkest)
            {
                dDarkest = dLuminance;
                shades.darkest = shade;
            }
            if (dLuminance > dLightest)
            {
                dLightest = dLuminance;
                shades.lightest = shade;
            }
        }
    }
    return shades;
}

// On a dark face the colour gets lighter until it stands out from the face's
// lightest shade; on a light face, darker against its darkest shade.
QColor ReadableOn(const QColor& preferred, const ButtonShades& shades)
{
    const bool bDarkFace = RelativeLuminance(shades.lightest) < 0.18;
    const QColor worst = bDarkFace ? shades.lightest : shades.darkest;
    const double dTarget = dReadableContrast + dContrastToSpare;
    const QColor hsl = preferred.toHsl();
    const double dHue = hsl.hslHueF();
    const double dSaturation = hsl.hslSaturationF();
    double dLightness = hsl.lightnessF();
    const double dStep = bDarkFace ? 1.0 / 255 : -1.0 / 255;
    QColor colour = preferred;
    // The ratio is the same either way round.
    // NOLINTNEXTLINE(readability-suspicious-call-argument)
    while (ContrastRatio(colour, worst) < dTarget && dLightness + dStep >= 0.0 && dLightness + dStep <= 1.0)
    {
        dLightness += dStep;
        colour =
            QColor::fromHslF(static_cast<float>(dHue), static_cast<float>(dSaturation), static_cast<float>(dLightness))
                .toRgb();
    }
    return colour;
}
