// Where the faces put their ink, at the scale factor the test runs at (CTest
// runs it at 1, 1.25, 1.5 and 2): every face clear of its rectangle's edge
// and inside its key's frame, and every underline clear of the
// letters.

#include "FormFixture.h"

#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/faces/FacePainter.h"
#include "shell/faces/FaceTable.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <set>
#include <vector>

namespace
{
// Every face number, 132 to 178.
std::vector<int> AllFaces()
{
    std::vector<int> faces;
    for (int nIcon = 132; nIcon <= 178; ++nIcon)
        if (!FaceIcon(nIcon).isNull())
            faces.push_back(nIcon);
    return faces;
}

// Any trace of ink counts, however faint.
bool Inked(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) > 0; }

// The smallest rectangle holding every inked pixel; empty when none is.
QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Inked(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Clear pixels between the ink and the nearest edge of the image.
int ClearMargin(const QImage& image)
{
    const QRect ink = InkBounds(image);
    return std::min({ink.left(), ink.top(), image.width() - 1 - ink.right(), image.height() - 1 - ink.bottom()});
}

// The logical sizes the program shows faces at: each icon key's, and the
// Help Info face button's.
std::set<std::pair<int, int>> FaceSizes(const FormWindow& window)
{
    std::set<std::pair<int, int>> sizes;
    for (const CKeyButton* pKey : window.pForm->findChildren<CKeyButton*>())
        if (pKey->Face() != 0)
            sizes.insert({pKey->iconSize().width(), pKey->iconSize().height()});
    CHelpInfoDlg dialog;
    sizes.insert({dialog.m_btnKeyFace->iconSize().width(), dialog.m_btnKeyFace->iconSize().height()});
    return sizes;
}

QImage FaceLayerImage(int nIcon, const QSize& deviceSize, FaceLayers layers)
{
    QImage image(deviceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintFaceMarkup(painter, image.rect(), FaceMarkup(nIcon), Qt::black, layers);
    return image;
}

// Whether an underline pixel lies on, or next to (diagonals included), a
// pixel of the letters.
QString Touches(const QImage& glyphs, const QImage& marks)
{
    for (int y = 0; y < marks.height(); ++y)
        for (int x = 0; x < marks.width(); ++x)
        {
            if (!Inked(marks, x, y))
                continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                {
                    const int gx = x + dx;
                    const int gy = y + dy;
                    if (glyphs.rect().contains(gx, gy) && Inked(glyphs, gx, gy))
                        return QStringLiteral("underline at %1,%2 touches ink at %3,%4").arg(x).arg(y).arg(gx).arg(gy);
                }
        }
    return QString();
}

// The rows of clear pixels between an underline and the lowest letter ink
// above it.
int GapAboveUnderline(const QImage& glyphs, const QImage& marks)
{
    int nGap = marks.height();
    for (int x = 0; x < marks.width(); ++x)
    {
        int nTop = -1;
        for (int y = 0; y < marks.height() && nTop < 0; ++y)
            if (Inked(marks, x, y))
                nTop = y;
        if (nTop < 0)
            continue;
        for (int y = nTop - 1; y >= 0; --y)
            if (Inked(glyphs, x, y))
            {
                nGap = std::min(nGap, nTop - 1 - y);
                break;
            }
    }
    return nGap;
}
} // namespace

class FaceInkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void facesKeepClearOfTheirEdges();
    void underlinesKeepClearOfTheLetters();
    void layersMakeUpTheFace();
    void facesStayInsideTheButtonsFrame();

private:
    qreal m_dScale = 1.0;
};

// The scale asked for is the one in force, or the test would check scale 1
// four times.
void FaceInkTest::initTestCase()
{
    m_dScale = qApp->devicePixelRatio();
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty())
        QCOMPARE(m_dScale, scale.toDouble());
    qInfo("device pixel ratio %g", m_dScale);
}

// Drawn as the style asks for it: the key's icon size at the screen's device
// pixel ratio.
void FaceInkTest::facesKeepClearOfTheirEdges()
{
    FormWindow window;
    QStringList failures;
    int nLeast = 1000;
    for (const auto& [nWidth, nHeight] : FaceSizes(window))
    {
        for (const int nIcon : AllFaces())
        {
            const QImage image = FaceIcon(nIcon).pixmap(QSize(nWidth, nHeight), m_dScale).toImage();
            QVERIFY2(!InkBounds(image).isEmpty(), qPrintable(QString::number(nIcon)));
            const int nMargin = ClearMargin(image);
            nLeast = std::min(nLeast, nMargin);
            if (nMargin < 1)
                failures << QStringLiteral("face %1 at %2x%3: ink %4 in a %5x%6 image")
                                .arg(nIcon)
                                .arg(nWidth)
                                .arg(nHeight)
                                .arg(QStringLiteral("%1,%2 %3x%4")
                                         .arg(InkBounds(image).x())
                                         .arg(InkBounds(image).y())
                                         .arg(InkBounds(image).width())
                                         .arg(InkBounds(image).height()))
                                .arg(image.width())
                                .arg(image.height());
        }
    }
    qInfo("least clear margin: %d device pixels", nLeast);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
}

void FaceInkTest::underlinesKeepClearOfTheLetters()
{
    FormWindow window;
    QStringList failures;
    int nLeast = 1000;
    int nMarked = 0;
    for (const auto& [nWidth, nHeight] : FaceSizes(window))
    {
        const QSize deviceSize = QSize(nWidth, nHeight) * m_dScale;
        for (const int nIcon : AllFaces())
        {
            if (!FaceMarkup(nIcon).contains(u'&'))
                continue;
            ++nMarked;
            const QImage glyphs = FaceLayerImage(nIcon, deviceSize, FaceLayers::Glyphs);
            const QImage marks = FaceLayerImage(nIcon, deviceSize, FaceLayers::Marks);
            QVERIFY2(!InkBounds(marks).isEmpty(), qPrintable(QStringLiteral("face %1 has no underline").arg(nIcon)));
            nLeast = std::min(nLeast, GapAboveUnderline(glyphs, marks));
            const QString strTouch = Touches(glyphs, marks);
            if (!strTouch.isEmpty())
                failures << QStringLiteral("face %1 at %2x%3: %4").arg(nIcon).arg(nWidth).arg(nHeight).arg(strTouch);
        }
    }
    QCOMPARE_GE(nMarked, 16);
    qInfo("least clear rows above an underline: %d", nLeast);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
}

// The letters and the marks drawn one after the other are the face the keys
// show, so the two checks above look at what is on screen.
void FaceInkTest::layersMakeUpTheFace()
{
    const QSize deviceSize = QSize(34, 17) * m_dScale;
    for (const int nIcon : {137, 167, 174, 175, 177})
    {
        QImage layered = FaceLayerImage(nIcon, deviceSize, FaceLayers::Glyphs);
        {
            QPainter painter(&layered);
            PaintFaceMarkup(painter, layered.rect(), FaceMarkup(nIcon), Qt::black, FaceLayers::Marks);
        }
        QCOMPARE(layered, FaceLayerImage(nIcon, deviceSize, FaceLayers::All));
        // And the icon draws the same shapes.
        const QImage icon = FaceIcon(nIcon).pixmap(deviceSize, 1.0).toImage();
        QCOMPARE(InkBounds(icon), InkBounds(layered));
    }
}

// On the button itself: the pixels that change when the face is put on lie
// inside the button's frame, a device pixel clear of it. Every
// face is tried on every icon key and on Help Info's face button. Returns the
// least margin found, or -1000 after a failure.
static int CheckFacesOnButton(QPushButton* pButton, qreal dExpectedScale, QStringList& failures)
{
    const QIcon ownFace = pButton->icon();
    QStyleOptionButton option;
    option.initFrom(pButton);
    const int nFrame = pButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, pButton);
    const QRect inside = pButton->rect().marginsRemoved(QMargins(nFrame, nFrame, nFrame, nFrame));
    pButton->setIcon(QIcon());
    const QImage bare = pButton->grab().toImage();
    const qreal dScale = bare.devicePixelRatio();
    if (dScale != dExpectedScale)
    {
        failures << QStringLiteral("%1 drawn at %2").arg(pButton->objectName()).arg(dScale);
        return -1000;
    }
    // The device pixels wholly inside the frame.
    const QRect deviceInside(
        QPoint(static_cast<int>(std::ceil(inside.left() * dScale)), static_cast<int>(std::ceil(inside.top() * dScale))),
        QPoint(static_cast<int>(std::floor((inside.right() + 1) * dScale)) - 1,
               static_cast<int>(std::floor((inside.bottom() + 1) * dScale)) - 1));
    int nLeast = 1000;
    for (const int nIcon : AllFaces())
    {
        pButton->setIcon(FaceIcon(nIcon));
        const QImage faced = pButton->grab().toImage();
        QRect changed;
        for (int y = 0; y < faced.height(); ++y)
            for (int x = 0; x < faced.width(); ++x)
                if (faced.pixel(x, y) != bare.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        if (changed.isEmpty())
        {
            failures << QStringLiteral("face %1 on %2 draws nothing").arg(nIcon).arg(pButton->objectName());
            continue;
        }
        const int nMargin =
            std::min({changed.left() - deviceInside.left(), changed.top() - deviceInside.top(),
                      deviceInside.right() - changed.right(), deviceInside.bottom() - changed.bottom()});
        nLeast = std::min(nLeast, nMargin);
        if (nMargin < 1)
            failures << QStringLiteral("face %1 on %2: ink %3,%4..%5,%6, inside the frame %7,%8..%9,%10")
                            .arg(nIcon)
                            .arg(pButton->objectName())
                            .arg(changed.left())
                            .arg(changed.top())
                            .arg(changed.right())
                            .arg(changed.bottom())
                            .arg(deviceInside.left())
                            .arg(deviceInside.top())
                            .arg(deviceInside.right())
                            .arg(deviceInside.bottom());
    }
    pButton->setIcon(ownFace);
    return nLeast;
}

void FaceInkTest::facesStayInsideTheButtonsFrame()
{
    FormWindow window;
    QStringList failures;
    int nLeast = 1000;
    for (CKeyButton* pKey : window.pForm->findChildren<CKeyButton*>())
        if (pKey->Face() != 0)
            nLeast = std::min(nLeast, CheckFacesOnButton(pKey, m_dScale, failures));
    CHelpInfoDlg dialog;
    dialog.m_btnKeyFace->setObjectName(QStringLiteral("Help Info face button"));
    nLeast = std::min(nLeast, CheckFacesOnButton(dialog.m_btnKeyFace, m_dScale, failures));
    qInfo("least clear margin inside a button's frame: %d device pixels", nLeast);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n"))));
}

QTEST_MAIN(FaceInkTest)
#include "FaceInkTest.moc"
