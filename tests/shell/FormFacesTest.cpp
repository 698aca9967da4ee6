// The faces of the keys: the starting set, the four writers (initial update,
// Show Accelerator Keys, INV, degrees/radians) and the face images themselves.

#include "FormFixture.h"

#include "../ExpectedFaces.h"

#include "shell/faces/FaceColours.h"
#include "shell/faces/FaceTable.h"
#include "shell/faces/FaceText.h"
#include "shell/form/FormFont.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

using namespace Control;

namespace
{
using namespace ExpectedFaces;

// The form's backspace key shows its template text "<--", the marks on or off.
Texts WithBackspace(Texts texts)
{
    texts[nBackspace] = "<--";
    return texts;
}
const Texts kFormTemplateTexts = WithBackspace(kTemplateTexts);
const Texts kFormMarkedTexts = WithBackspace(kMarkedTexts);

// Every key of `expected` shows that face; the report names the keys that do not.
QString FaceMismatches(const FormWindow& window, const Faces& expected)
{
    QStringList mismatches;
    for (const auto& [nControl, nIcon] : expected)
        if (window.Key(nControl)->Face() != nIcon)
            mismatches
                << QStringLiteral("%1 shows %2, not %3").arg(nControl).arg(window.Key(nControl)->Face()).arg(nIcon);
    return mismatches.join(QStringLiteral("; "));
}

QString TextMismatches(const FormWindow& window, const Texts& expected)
{
    QStringList mismatches;
    for (const auto& [nControl, strText] : expected)
        if (window.Key(nControl)->text() != QString::fromStdString(strText))
            mismatches << QStringLiteral("%1 reads \"%2\", not \"%3\"")
                              .arg(nControl)
                              .arg(window.Key(nControl)->text(), QString::fromStdString(strText));
    return mismatches.join(QStringLiteral("; "));
}

// The opaque pixels of an image, and how many of them are mostly red, mostly
// blue, or darker than mid-grey.
struct Ink
{
    explicit Ink(const QImage& image)
    {
        const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
            {
                const QColor c = QColor::fromRgba(argb.pixel(x, y));
                if (c.alpha() < 160)
                    continue;
                ++nOpaque;
                nRed += c.red() > c.green() + 60 && c.red() > c.blue() + 60;
                nBlue += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
                nDark += c.lightness() < 128;
            }
    }
    int nOpaque = 0;
    int nRed = 0;
    int nBlue = 0;
    int nDark = 0;
};

const QSize faceSize(34, 16);

// The colour most of a face's most solid pixels have: its ink (a thin face
// such as pi may have no wholly opaque pixel).
QColor InkOf(const QImage& image)
{
    std::map<QRgb, int> counts;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int nMostSolid = 1;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            nMostSolid = std::max(nMostSolid, qAlpha(argb.pixel(x, y)));
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == nMostSolid)
                ++counts[argb.pixel(x, y) | 0xff000000u];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor::fromRgb(most->first);
}

// Colour difference by CIEDE2000, which weighs differences as people see
// them (plain L*a*b* distance overrates differences between saturated reds).
// About 2 is the least difference noticed side by side; small coloured
// letters need far more to be told apart at a glance.
double ColourDistance(const QColor& first, const QColor& second)
{
    const auto lab = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        const double r = linear(colour.redF());
        const double g = linear(colour.greenF());
        const double b = linear(colour.blueF());
        const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double fx = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
        const double fy = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
        const double fz = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
        return std::array<double, 3>{116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
    };
    constexpr double pi = 3.14159265358979323846;
    const auto radians = [](double dDegrees) { return dDegrees * pi / 180; };
    const auto hue = [](double b, double a) {
        const double h = std::atan2(b, a) * 180 / pi;
        return h < 0 ? h + 360 : h;
    };
    const auto [L1, a1, b1] = lab(first);
    const auto [L2, a2, b2] = lab(second);
    const double Cmean = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double G = 0.5 * (1 - std::sqrt(std::pow(Cmean, 7) / (std::pow(Cmean, 7) + std::pow(25.0, 7))));
    const double a1p = (1 + G) * a1;
    const double a2p = (1 + G) * a2;
    const double C1p = std::hypot(a1p, b1);
    const double C2p = std::hypot(a2p, b2);
    const double h1p = hue(b1, a1p);
    const double h2p = hue(b2, a2p);
    double dh = h2p - h1p;
    if (C1p * C2p == 0)
        dh = 0;
    else if (dh > 180)
        dh -= 360;
    else if (dh < -180)
        dh += 360;
    const double dLp = L2 - L1;
    const double dCp = C2p - C1p;
    const double dHp = 2 * std::sqrt(C1p * C2p) * std::sin(radians(dh / 2));
    const double Lmean = (L1 + L2) / 2;
    const double Cpmean = (C1p + C2p) / 2;
    double hmean = h1p + h2p;
    if (C1p * C2p != 0)
        hmean = std::abs(h1p - h2p) <= 180 ? (h1p + h2p) / 2
                                           : (h1p + h2p < 360 ? (h1p + h2p + 360) / 2 : (h1p + h2p - 360) / 2);
    const double T = 1 - 0.17 * std::cos(radians(hmean - 30)) + 0.24 * std::cos(radians(2 * hmean))
                     + 0.32 * std::cos(radians(3 * hmean + 6)) - 0.20 * std::cos(radians(4 * hmean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hmean - 275) / 25, 2));
    const double RC = 2 * std::sqrt(std::pow(Cpmean, 7) / (std::pow(Cpmean, 7) + std::pow(25.0, 7)));
    const double SL = 1 + 0.015 * std::pow(Lmean - 50, 2) / std::sqrt(20 + std::pow(Lmean - 50, 2));
    const double SC = 1 + 0.045 * Cpmean;
    const double SH = 1 + 0.015 * Cpmean * T;
    const double RT = -std::sin(radians(2 * dTheta)) * RC;
    return std::sqrt(std::pow(dLp / SL, 2) + std::pow(dCp / SC, 2) + std::pow(dHp / SH, 2)
                     + RT * (dCp / SC) * (dHp / SH));
}

// The darkest and lightest shade in the middle of a key's face, as painted.
std::pair<QColor, QColor> PaintedShades(CKeyButton* pKey)
{
    const int nFace = pKey->Face();
    pKey->SetFace(0);
    const QImage image = pKey->grab().toImage();
    pKey->SetFace(nFace);
    QStyleOptionButton option;
    option.initFrom(pKey);
    const QRect contents = pKey->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pKey);
    const QRect middle =
        contents.adjusted(contents.width() / 5, contents.height() / 5, -contents.width() / 5, -contents.height() / 5);
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
        {
            const QColor shade = image.pixelColor(x, y);
            if (RelativeLuminance(shade) < RelativeLuminance(darkest))
                darkest = shade;
            if (RelativeLuminance(shade) > RelativeLuminance(lightest))
                lightest = shade;
        }
    return {darkest, lightest};
}
} // namespace

class FormFacesTest : public QObject
{
    Q_OBJECT

private slots:
    void startingFacesAfterInitialUpdate();
    void inverseKeySwitchesNineFaces();
    void angleKeyNamesTheMode();
    void showAcceleratorKeysOnAndOff();
    void inverseWhileMarksShownDropsTheirMarks();
    void marksInRadiansShowDegrees();
    void newDocumentRestoresStartingFacesOnly();
    void iconKeyShowsOnlyItsIcon();

    void everyFaceIsDrawn_data();
    void everyFaceIsDrawn();
    void facesHaveTheirColours();
    void markedFaceUnderlinesALetter();
    void plainFacesFollowTheTheme();
    void contrastIsMeasuredAsTheGuidelinesDo();
    void colourDistanceTellsTheRedsApart();
    void faceColoursReadAndDifferOnLightAndDarkButtons_data();
    void faceColoursReadAndDifferOnLightAndDarkButtons();
    void facesAreDrawnAtDevicePixelsAndReused();
    void facesAreAsLargeOnEveryKey();
    void resizedFaceDrawsAsAFontOfItsSize_data();
    void resizedFaceDrawsAsAFontOfItsSize();
    void applicationIconAtEverySize();
};

void FormFacesTest::startingFacesAfterInitialUpdate()
{
    FormWindow window;
    QCOMPARE(FaceMismatches(window, kStartingFaces), QString());
    QCOMPARE(TextMismatches(window, kFormTemplateTexts), QString());
    QCOMPARE(window.DisplayText(), QStringLiteral("0"));
    QVERIFY(!window.pForm->AcceleratorsShown());
    // Text keys show no icon.
    QCOMPARE(window.Key(nEquals)->Face(), 0);
    QVERIFY(window.Key(nEquals)->icon().isNull());
}

void FormFacesTest::inverseKeySwitchesNineFaces()
{
    FormWindow window;
    window.Click(nInv);
    QCOMPARE(FaceMismatches(window, With(kStartingFaces, kInverseFaces)), QString());
    window.Click(nInv);
    QCOMPARE(FaceMismatches(window, kStartingFaces), QString());
}

void FormFacesTest::angleKeyNamesTheMode()
{
    FormWindow window;
    window.Click(nDegRad);
    QCOMPARE(window.Key(nDegRad)->Face(), Icon::nRadians);
    window.Click(nDegRad);
    QCOMPARE(window.Key(nDegRad)->Face(), Icon::nDegrees);
}

void FormFacesTest::showAcceleratorKeysOnAndOff()
{
    FormWindow window;
    window.Click({n4, n2});
    const QString strStatus = window.statusLine.GetPaneText0();

    window.pForm->OnShowAcceleratorKeys();
    QVERIFY(window.pForm->AcceleratorsShown());
    QCOMPARE(FaceMismatches(window, kMarkedFaces), QString());
    QCOMPARE(TextMismatches(window, kFormMarkedTexts), QString());

    window.pForm->OnShowAcceleratorKeys();
    QVERIFY(!window.pForm->AcceleratorsShown());
    QCOMPARE(FaceMismatches(window, kStartingFaces), QString());
    QCOMPARE(TextMismatches(window, kFormTemplateTexts), QString());

    QCOMPARE(window.DisplayText(), QStringLiteral("42"));
    QCOMPARE(window.statusLine.GetPaneText0(), strStatus);
}

void FormFacesTest::inverseWhileMarksShownDropsTheirMarks()
{
    FormWindow window;
    window.pForm->OnShowAcceleratorKeys();
    window.Click(nInv);
    QCOMPARE(FaceMismatches(window, With(kMarkedFaces, kInverseFaces)), QString());
    window.Click(nInv);
    QCOMPARE(FaceMismatches(window, With(kMarkedFaces, Only(kStartingFaces, kInverseFaces))), QString());
    QCOMPARE(TextMismatches(window, kFormMarkedTexts), QString());
}

void FormFacesTest::marksInRadiansShowDegrees()
{
    FormWindow window;
    window.Click({nDegRad, nInv});
    window.pForm->OnShowAcceleratorKeys();
    QCOMPARE(FaceMismatches(window, kMarkedFaces), QString());
    // The engine stays in radians and INV mode whatever the faces say.
    QCOMPARE(window.engine.m_nAngleMode, 0);
    QCOMPARE(window.engine.m_bInverse, 1);
    window.Click(nDegRad);
    QCOMPARE(window.Key(nDegRad)->Face(), Icon::nDegrees);
    QCOMPARE(window.engine.m_nAngleMode, 1);
}

void FormFacesTest::newDocumentRestoresStartingFacesOnly()
{
    FormWindow window;
    window.Click({n7, nInv, nDegRad});
    window.pForm->OnShowAcceleratorKeys();

    window.pForm->OnInitialUpdate(); // as after Ctrl+N
    QCOMPARE(FaceMismatches(window, kStartingFaces), QString());
    QCOMPARE(TextMismatches(window, kFormMarkedTexts), QString());
    QVERIFY(window.pForm->AcceleratorsShown());
    QCOMPARE(window.DisplayText(), QStringLiteral("0"));
    QCOMPARE(window.engine.m_bInverse, 1);
    QCOMPARE(window.engine.m_nAngleMode, 0);

    window.pForm->OnShowAcceleratorKeys();
    QVERIFY(!window.pForm->AcceleratorsShown());
    QCOMPARE(TextMismatches(window, kFormTemplateTexts), QString());
    QCOMPARE(FaceMismatches(window, kStartingFaces), QString());
}

// The square-root key keeps the text "SqRt" (its mnemonic) and draws only its
// face: it looks the same with the text taken away.
void FormFacesTest::iconKeyShowsOnlyItsIcon()
{
    FormWindow window;
    window.pForm->OnShowAcceleratorKeys();
    CKeyButton* pKey = window.Key(nSqrt);
    QCOMPARE(pKey->text(), QStringLiteral("S&qRt"));
    const QImage withText = pKey->grab().toImage();
    pKey->setText(QString());
    QCOMPARE(pKey->grab().toImage(), withText);

    // A text key does show its text.
    CKeyButton* pTextKey = window.Key(nClear);
    const QImage clear = pTextKey->grab().toImage();
    pTextKey->setText(QString());
    QVERIFY(pTextKey->grab().toImage() != clear);
}

void FormFacesTest::everyFaceIsDrawn_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("exists");
    QTest::newRow("application icon") << 128 << true;
    for (int nIcon = Icon::nFirst; nIcon <= Icon::nLast; ++nIcon)
        QTest::addRow("%d", nIcon) << nIcon << (nIcon != Icon::nUnused);
    for (const int nIcon : {0, 127, 129, 131, Icon::nLast + 1})
        QTest::addRow("no face %d", nIcon) << nIcon << false;
}

void FormFacesTest::everyFaceIsDrawn()
{
    QFETCH(int, icon);
    QFETCH(bool, exists);
    const QIcon face = FaceIcon(icon);
    QCOMPARE(!face.isNull(), exists);
    if (!exists)
        return;
    const QSize size = icon == 128 ? QSize(32, 32) : faceSize;
    const Ink ink(face.pixmap(size).toImage());
    QVERIFY2(ink.nOpaque >= 5, qPrintable(QStringLiteral("%1 opaque pixels").arg(ink.nOpaque)));
}

void FormFacesTest::facesHaveTheirColours()
{
    // MS and MR dark red, pi blue, the inverse faces red, the rest the text colour.
    for (const int nIcon :
         {Icon::nMS, Icon::nMR, Icon::nMarkedMS, Icon::nMarkedMR, Icon::nInvOn, Icon::nTenToX, Icon::nEToX,
          Icon::nArcSin, Icon::nArcCos, Icon::nArcTan, Icon::nFixed, Icon::nRoot, Icon::nInverseSquare})
    {
        const Ink ink(FaceIcon(nIcon).pixmap(faceSize).toImage());
        QVERIFY2(ink.nRed * 2 > ink.nOpaque, qPrintable(QString::number(nIcon)));
    }
    const Ink pi(FaceIcon(Icon::nPi).pixmap(faceSize).toImage());
    QVERIFY(pi.nBlue * 2 > pi.nOpaque);
    for (const int nIcon : {Icon::nSqrt, Icon::nSquare, Icon::nInv, Icon::nLog, Icon::nSin, Icon::nOpen,
                            Icon::nMarkedPi, Icon::nMarkedInv})
    {
        const Ink ink(FaceIcon(nIcon).pixmap(faceSize).toImage());
        QVERIFY2(ink.nRed == 0 && ink.nBlue == 0, qPrintable(QString::number(nIcon)));
    }
}

// The marked faces are the plain ones with one letter underlined: the same
// text, plus a line under it.
void FormFacesTest::markedFaceUnderlinesALetter()
{
    const QImage plain = FaceIcon(Icon::nMS).pixmap(faceSize).toImage();
    const QImage marked = FaceIcon(Icon::nMarkedMS).pixmap(faceSize).toImage();
    const Ink plainInk(plain);
    const Ink markedInk(marked);
    QVERIFY(markedInk.nOpaque > plainInk.nOpaque);
    // "MS" and "M&S": the S gets the line, the M does not.
    const auto lowestInkRow = [](const QImage& image, int nFromX, int nToX) {
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = nFromX; x < nToX; ++x)
                if (qAlpha(image.pixel(x, y)) > 160)
                    return y;
        return -1;
    };
    const int nMid = faceSize.width() / 2;
    QCOMPARE(lowestInkRow(marked, 0, nMid - 2), lowestInkRow(plain, 0, nMid - 2));
    QVERIFY(lowestInkRow(marked, nMid + 2, faceSize.width()) > lowestInkRow(plain, nMid + 2, faceSize.width()));
}

void FormFacesTest::plainFacesFollowTheTheme()
{
    const QPalette original = QGuiApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    QGuiApplication::setPalette(dark);
    const Ink light(FaceIcon(Icon::nLog).pixmap(faceSize).toImage());
    const Ink red(FaceIcon(Icon::nTenToX).pixmap(faceSize).toImage());
    const Ink darkRed(FaceIcon(Icon::nMS).pixmap(faceSize).toImage());
    // The Windows style paints its own light face, whatever the palette's
    // button colour: there the faces stay as on a light button.
    const bool bPaintedDark = RelativeLuminance(MeasureButtonShades(dark).lightest) < 0.18;
    QGuiApplication::setPalette(original);

    // Light letters on the dark button; the coloured faces stay coloured but
    // light enough to read.
    QVERIFY(red.nRed * 2 > red.nOpaque);
    QVERIFY(darkRed.nRed * 2 > darkRed.nOpaque);
    if (bPaintedDark)
    {
        QCOMPARE(light.nDark, 0);
        QCOMPARE(red.nDark, 0);
        QCOMPARE(darkRed.nDark, 0);
    }
    else
        QVERIFY(light.nDark * 2 > light.nOpaque);

    const Ink normal(FaceIcon(Icon::nLog).pixmap(faceSize).toImage());
    QVERIFY(normal.nDark * 2 > normal.nOpaque);
}

void FormFacesTest::contrastIsMeasuredAsTheGuidelinesDo()
{
    QCOMPARE(ContrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(ContrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
    // The guidelines' own examples: #767676 is the lightest grey that reads
    // on white, #777777 just misses.
    QVERIFY(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    QVERIFY(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) < 4.5);
    // Every grey's luminance is the sRGB curve's.
    for (int n = 0; n < 256; ++n)
    {
        const double c = n / 255.0;
        const double dCurve = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        QVERIFY2(std::abs(RelativeLuminance(QColor(n, n, n)) - dCurve) < 1e-12, qPrintable(QString::number(n)));
    }
}

// The two reds that looked alike on a dark key, and the dark red and red of
// a light one, which are told apart.
void FormFacesTest::colourDistanceTellsTheRedsApart()
{
    QVERIFY(ColourDistance(QColor(0xe5, 0x73, 0x73), QColor(0xff, 0x52, 0x52)) < 10);
    QVERIFY(ColourDistance(QColor(0x80, 0x00, 0x00), QColor(0xd0, 0x00, 0x00)) > 15);
    QCOMPARE(ColourDistance(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 0.0);
}

void FormFacesTest::faceColoursReadAndDifferOnLightAndDarkButtons_data()
{
    QTest::addColumn<QColor>("button");
    QTest::addColumn<QColor>("text");
    QTest::newRow("light (the style's own)") << QColor() << QColor();
    QTest::newRow("dark 353535") << QColor(0x35, 0x35, 0x35) << QColor(0xf0, 0xf0, 0xf0);
    QTest::newRow("darker 424245") << QColor(0x42, 0x42, 0x45) << QColor(0xff, 0xff, 0xff);
    QTest::newRow("blue-grey 31363b") << QColor(0x31, 0x36, 0x3b) << QColor(0xfc, 0xfc, 0xfc);
}

// Plain, memory and inverse faces, and pi: each one's ink stands out at
// least 4.5:1 from every shade of the key's face as the style paints it, and
// each differs from the others in colour.
void FormFacesTest::faceColoursReadAndDifferOnLightAndDarkButtons()
{
    QFETCH(QColor, button);
    QFETCH(QColor, text);
    const QPalette original = QGuiApplication::palette();
    QPalette palette = original;
    if (button.isValid())
    {
        palette.setColor(QPalette::Button, button);
        palette.setColor(QPalette::ButtonText, text);
        palette.setColor(QPalette::Window, button.darker(120));
    }
    QGuiApplication::setPalette(palette);
    std::map<QString, QColor> inks;
    std::pair<QColor, QColor> shades;
    {
        FormWindow window;
        CKeyButton* pKey = window.Key(nInv);
        shades = PaintedShades(pKey);
        const QSize size = pKey->iconSize();
        inks = {{"plain", InkOf(FaceIcon(Icon::nLog).pixmap(size).toImage())},
                {"memory", InkOf(FaceIcon(Icon::nMS).pixmap(size).toImage())},
                {"inverse", InkOf(FaceIcon(Icon::nInvOn).pixmap(size).toImage())},
                {"pi", InkOf(FaceIcon(Icon::nPi).pixmap(size).toImage())}};
    }
    QGuiApplication::setPalette(original);

    qInfo("button face %s to %s", qPrintable(shades.first.name()), qPrintable(shades.second.name()));
    for (const auto& [strKind, ink] : inks)
    {
        QVERIFY2(ink.isValid(), qPrintable(strKind));
        const double dContrast = std::min(ContrastRatio(ink, shades.first), ContrastRatio(ink, shades.second));
        qInfo("%-8s %s  contrast %.2f:1 (against the palette's button colour %.2f:1)", qPrintable(strKind),
              qPrintable(ink.name()), dContrast, ContrastRatio(ink, palette.color(QPalette::Button)));
        QVERIFY2(dContrast >= 4.5, qPrintable(QStringLiteral("%1 %2: %3").arg(strKind, ink.name()).arg(dContrast)));
    }
    for (auto first = inks.begin(); first != inks.end(); ++first)
        for (auto second = std::next(first); second != inks.end(); ++second)
        {
            const double dDistance = ColourDistance(first->second, second->second);
            qInfo("%s/%s distance %.0f", qPrintable(first->first), qPrintable(second->first), dDistance);
            QVERIFY2(dDistance >= 15,
                     qPrintable(QStringLiteral("%1 and %2: %3").arg(first->first, second->first).arg(dDistance)));
        }
}

void FormFacesTest::facesAreDrawnAtDevicePixelsAndReused()
{
    const QIcon face = FaceIcon(Icon::nArcSin);
    const QPixmap doubled = face.pixmap(faceSize, 2.0);
    QCOMPARE(doubled.size(), faceSize * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // Drawn afresh on the finer grid, not the normal image enlarged.
    const QImage fine = doubled.toImage();
    const QImage coarse = face.pixmap(faceSize, 1.0).toImage().scaled(faceSize * 2);
    QVERIFY(fine != coarse);

    // Drawn once: a second request, even through another icon of the same
    // face, is the same pixmap.
    QCOMPARE(FaceIcon(Icon::nArcSin).pixmap(faceSize).cacheKey(), face.pixmap(faceSize).cacheKey());
}

// A face's letters are as large as the text keys' on every key it may
// show on, the lower keys too, wherever they fit: each of these faces puts
// the same height of ink on every key.
void FormFacesTest::facesAreAsLargeOnEveryKey()
{
    FormWindow window;
    const auto inkHeight = [](const QImage& image) {
        int nTop = image.height();
        int nBottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                {
                    nTop = std::min(nTop, y);
                    nBottom = std::max(nBottom, y);
                }
        return nBottom - nTop + 1;
    };
    for (const int nIcon : {Icon::nMS, Icon::nLog, Icon::nSin, Icon::nInv, Icon::nSquare})
    {
        std::set<int> heights;
        QStringList sizes;
        for (const auto& [nControl, nStartingIcon] : kStartingFaces)
        {
            const QSize size = window.Key(nControl)->iconSize();
            const int nHeight = inkHeight(FaceIcon(nIcon).pixmap(size).toImage());
            heights.insert(nHeight);
            sizes << QStringLiteral("%1x%2: %3").arg(size.width()).arg(size.height()).arg(nHeight);
        }
        QVERIFY2(heights.size() == 1, qPrintable(QStringLiteral("face %1, ink heights on the keys' sizes %2")
                                                     .arg(nIcon)
                                                     .arg(sizes.join(QStringLiteral(", ")))));
    }
}

void FormFacesTest::resizedFaceDrawsAsAFontOfItsSize_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("text");
    // The superscripts at the form's size, and at twice and one and a half
    // times its size (scale factors 2 and 1.5), and a face set smaller to fit.
    QTest::newRow("2 at 8") << 8 << QStringLiteral("2");
    QTest::newRow(".000 at 8") << 8 << QStringLiteral(".000");
    QTest::newRow("minus 1 at 15") << 15 << QStringLiteral("\u22121");
    QTest::newRow("x at 11") << 11 << QStringLiteral("x");
    QTest::newRow("log at 10") << 10 << QStringLiteral("log");
    QTest::newRow("sin at 22") << 22 << QStringLiteral("sin");
}

// A size that the faces take from the form font's loaded face draws the
// very pixels a font loaded at that size draws: the hinting that keeps the
// letters crisp comes along.
void FormFacesTest::resizedFaceDrawsAsAFontOfItsSize()
{
    QFETCH(int, pixels);
    QFETCH(QString, text);
    const QRawFont form = QRawFont::fromFont(FormFont());
    const QRawFont face = FaceAtSize(form, pixels);
    QCOMPARE(face.pixelSize(), pixels);
    QCOMPARE(face.familyName(), form.familyName());

    const QSize size(pixels * 4, pixels * 2);
    const QPointF origin(2, pixels * 1.5);
    QImage resized(size, QImage::Format_ARGB32_Premultiplied);
    resized.fill(Qt::transparent);
    QImage loaded = resized;
    {
        QPainter painter(&resized);
        for (const QGlyphRun& run : SetText(text, face).glyphs)
            painter.drawGlyphRun(origin, run);
    }
    {
        QPainter painter(&loaded);
        QFont font(form.familyName());
        font.setPixelSize(pixels);
        painter.setFont(font);
        painter.drawText(origin, text);
    }
    QVERIFY(Ink(loaded).nOpaque > 0);
    QCOMPARE(resized, loaded);
}

// The window icon comes at whatever size is asked for, from a picture at
// least that large where there is one: a large icon is no small one blown up.
void FormFacesTest::applicationIconAtEverySize()
{
    QIcon icon = FaceIcon(128);
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
#if defined(Q_OS_WIN)
    // On Windows the pictures are the icon resource's, as Explorer shows it:
    // 16 to 48 pixels and 256, the largest Windows asks for.
    const QSize middle(48, 48);
    QVERIFY(icon.availableSizes().contains(QSize(256, 256)));
    const int nLargest = 256;
#else
    const QSize middle(64, 64);
    const int nLargest = 512;
#endif
    QVERIFY(icon.availableSizes().contains(middle));
    for (const int nSize : {16, 20, 22, 24, 32, 40, 48, 64, 96, 128, 256, 512})
    {
        if (nSize > nLargest)
            break;
        const QImage image = icon.pixmap(QSize(nSize, nSize), 1.0).toImage();
        QCOMPARE(image.size(), QSize(nSize, nSize));
        // The calculator's body fills most of the square.
        const Ink ink(image);
        QVERIFY2(ink.nOpaque * 3 > nSize * nSize,
                 qPrintable(QStringLiteral("%1: %2 opaque").arg(nSize).arg(ink.nOpaque)));
    }
    const QImage large = icon.pixmap(QSize(256, 256), 1.0).toImage();
    const QImage enlarged = icon.pixmap(middle, 1.0).toImage().scaled(256, 256);
    QVERIFY(large.convertToFormat(QImage::Format_ARGB32) != enlarged.convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(FormFacesTest)
#include "FormFacesTest.moc"
