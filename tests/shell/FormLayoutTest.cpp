// The keypad form's layout: dialog units, the controls' places, the display
// field, and fitting the frame to the form.

#include "FormFixture.h"

#include "shell/dialogs/DialogUnits.h"
#include "shell/form/FormFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

using namespace Control;

class FormLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void dialogUnitsFollowTheFont();
    void formFontIsSansSerifAtEightPoints();
    void formIsItsTemplateSize();
    void controlsSitAtTheirDialogUnits_data();
    void controlsSitAtTheirDialogUnits();
    void displayFieldIsRightAlignedAndBordered();
    void keyTextTooWideIsSetSmaller();
    void keyTextsAreDrawnWhole();
    void initialUpdateShrinksTheFrameToTheForm();
    void initialUpdateNeverGrowsTheFrame();
    void formWithoutFrameStillStarts();
};

void FormLayoutTest::dialogUnitsFollowTheFont()
{
    for (const int nPoints : {8, 12})
    {
        QFont font = FormFont();
        font.setPointSize(nPoints);
        const CDialogUnits units(font);
        const QFontMetrics metrics(font);
        QCOMPARE(units.BaseHeight(), metrics.height());
        QVERIFY(units.BaseWidth() > 0);
        // Four horizontal units are a character, eight vertical ones a line.
        QCOMPARE(units.X(4), units.BaseWidth());
        QCOMPARE(units.Y(8), units.BaseHeight());
        // Halves round up: 162 units of a 7-pixel character are 283.5 pixels.
        QCOMPARE(units.X(162), (162 * units.BaseWidth() + 2) / 4);
        // Keys that touch in dialog units touch in pixels, whatever the rounding.
        const QRect left = units.Rect(6, 118, 25, 16);
        const QRect right = units.Rect(31, 118, 22, 16);
        QCOMPARE(left.right() + 1, right.left());
        QCOMPARE(units.Size(22, 16), QSize(units.X(22), units.Y(16)));
    }
    QFont small = FormFont();
    QFont large = FormFont();
    large.setPointSize(16);
    QVERIFY(CDialogUnits(large).X(100) > CDialogUnits(small).X(100));
}

void FormLayoutTest::formFontIsSansSerifAtEightPoints()
{
    const QFont font = FormFont();
    QCOMPARE(font.pointSize(), 8);
    QCOMPARE(font.styleHint(), QFont::SansSerif);
    FormWindow window;
    QCOMPARE(window.pForm->font(), font);
    QCOMPARE(window.Key(n5)->font().pointSize(), 8);
}

void FormLayoutTest::formIsItsTemplateSize()
{
    FormWindow window;
    const CDialogUnits units(window.pForm->font());
    QCOMPARE(window.pForm->size(), units.Size(162, 158));
    QCOMPARE(window.pForm->minimumSize(), window.pForm->maximumSize());
}

void FormLayoutTest::controlsSitAtTheirDialogUnits_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QRect>("units");
    QTest::newRow("= key, the wide one") << nEquals << QRect(110, 136, 48, 16);
    QTest::newRow("display") << nDisplay << QRect(7, 8, 148, 15);
    QTest::newRow("digit 1") << n1 << QRect(6, 118, 22, 16);
    QTest::newRow("MS, a short key") << nMS << QRect(110, 28, 22, 12);
    QTest::newRow("square root, 15 high") << nSqrt << QRect(110, 118, 22, 15);
    QTest::newRow("square, top left icon key") << nSquare << QRect(5, 45, 22, 12);
    QTest::newRow("deg/rad") << nDegRad << QRect(135, 62, 22, 12);
    QTest::newRow("backspace") << nBackspace << QRect(135, 81, 22, 16);
}

void FormLayoutTest::controlsSitAtTheirDialogUnits()
{
    QFETCH(int, control);
    QFETCH(QRect, units);
    FormWindow window;
    const CDialogUnits convert(window.pForm->font());
    const QWidget* pControl = control == nDisplay ? static_cast<QWidget*>(window.Display()) : window.Key(control);
    QVERIFY(pControl);
    QCOMPARE(pControl->geometry(), convert.Rect(units.x(), units.y(), units.width(), units.height()));
}

void FormLayoutTest::displayFieldIsRightAlignedAndBordered()
{
    FormWindow window;
    CFormDisplay* pDisplay = window.Display();
    QVERIFY(pDisplay->alignment() & Qt::AlignRight);
    QVERIFY(pDisplay->hasFrame());
    QVERIFY(!pDisplay->isReadOnly());
    QVERIFY(pDisplay->focusPolicy() & Qt::TabFocus);
    // Every control of the table is a tab stop; there is no control 1002.
    int nControls = 0;
    for (const QWidget* pChild : window.pForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        ++nControls;
        QVERIFY(pChild->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE(nControls, static_cast<int>(KeyTable().size()));
    QCOMPARE(window.Key(1002), nullptr);
}

// In a font wider than the one the layout was made for, a key's text is
// drawn a little smaller rather than cut off; a text that fits keeps the
// form's font.
void FormLayoutTest::keyTextTooWideIsSetSmaller()
{
    FormWindow window;
    CKeyButton* pKey = window.Key(nClear);
    pKey->grab();
    QCOMPARE(pKey->font(), window.pForm->font());

    QFont wide = window.pForm->font();
    wide.setPointSize(wide.pointSize() * 2);
    window.pForm->setFont(wide);
    window.pForm->SetKeyText(nClear, "Clear");
    pKey->grab();
    QVERIFY(pKey->font().pointSizeF() < wide.pointSizeF());
    QVERIFY(pKey->font().pointSizeF() >= 5.0);
    QVERIFY(QFontMetrics(pKey->font()).horizontalAdvance(QStringLiteral("Clear")) < pKey->width());
}

// The smallest rectangle holding every pixel that differs between the two
// images, in logical pixels.
static QRect Changed(const QImage& before, const QImage& after)
{
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    const qreal dScale = after.devicePixelRatio();
    return QRectF(changed.x() / dScale, changed.y() / dScale, changed.width() / dScale, changed.height() / dScale)
        .toAlignedRect();
}

// What a key's text puts on the key, with the text fitted to the form's
// font.
static QRect TextInk(FormWindow& window, CKeyButton* pKey)
{
    const std::string strText = pKey->text().toStdString();
    window.pForm->SetKeyText(pKey->Key().nControl, "");
    const QImage bare = pKey->grab().toImage();
    window.pForm->SetKeyText(pKey->Key().nControl, strText);
    return Changed(bare, pKey->grab().toImage());
}

// The text's ink in the font, drawn on its own with room all round.
static QRect FreeInk(const QFont& font, const QString& strText, qreal dScale)
{
    const QFontMetrics metrics(font);
    QImage image(QSize(metrics.horizontalAdvance(strText), metrics.height()) * 2 * dScale,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dScale);
    image.fill(Qt::white);
    const QImage blank = image;
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(metrics.horizontalAdvance(strText) / 2, metrics.height()), strText);
    painter.end();
    return Changed(blank, image);
}

// Every text key shows its whole text, in the form's font and in one set
// smaller to fit: none of it is cut off inside the key's frame, however
// much room the style keeps around a button's words.
void FormLayoutTest::keyTextsAreDrawnWhole()
{
    FormWindow window;
    QFont wide = window.pForm->font();
    wide.setPointSize(wide.pointSize() * 2);
    for (const QFont& font : {window.pForm->font(), wide})
    {
        window.pForm->setFont(font);
        for (CKeyButton* pKey : window.pForm->findChildren<CKeyButton*>())
        {
            if (pKey->Key().face != FaceKind::Text)
                continue;
            const QString strText = QString(pKey->text()).remove(u'&');
            const QRect ink = TextInk(window, pKey);
            const QRect whole = FreeInk(pKey->font(), strText, pKey->devicePixelRatioF());
            // Drawn at another fraction of a pixel, the same text's ink may
            // come out a pixel wider or narrower.
            QVERIFY2(ink.width() + 1 >= whole.width(),
                     qPrintable(QStringLiteral("\"%1\" at %2 pt: %3 of %4 pixels shown")
                                    .arg(strText)
                                    .arg(pKey->font().pointSizeF())
                                    .arg(ink.width())
                                    .arg(whole.width())));
        }
    }
}

void FormLayoutTest::initialUpdateShrinksTheFrameToTheForm()
{
    FormWindow window; // starts at 640 x 480 and fits before it is shown
    const QSize form = window.pForm->size();
    const int nStatusHeight = window.frame.statusBar()->sizeHint().height();
    QCOMPARE(window.frame.width(), form.width());
    QCOMPARE(window.frame.height(), form.height() + nStatusHeight);
    QCOMPARE(window.pForm->geometry().topLeft(), QPoint(0, 0));

    // Larger again in one dimension only: that one shrinks back.
    window.frame.resize(form.width() + 100, window.frame.height());
    QTRY_COMPARE(window.frame.width(), form.width() + 100);
    window.pForm->OnInitialUpdate();
    QTRY_COMPARE(window.frame.width(), form.width());
    QCOMPARE(window.frame.height(), form.height() + nStatusHeight);
}

void FormLayoutTest::initialUpdateNeverGrowsTheFrame()
{
    CCalculatorEngine engine;
    CFakeStatusLine statusLine;
    QMainWindow frame;
    CCalculatorForm* pForm = new CCalculatorForm(engine, statusLine, &frame);
    frame.setCentralWidget(pForm);
    frame.statusBar();
    // A frame allowed to be smaller than its layout would like.
    frame.setMinimumSize(1, 1);
    const QSize form = pForm->size();

    frame.resize(form.width() - 50, form.height() - 50);
    pForm->OnInitialUpdate();
    QCOMPARE(frame.size(), QSize(form.width() - 50, form.height() - 50));

    // Wider than the form but too short: the width fits, the height stays.
    frame.resize(form.width() + 80, form.height() - 50);
    pForm->OnInitialUpdate();
    QCOMPARE(frame.size(), QSize(form.width(), form.height() - 50));
}

void FormLayoutTest::formWithoutFrameStillStarts()
{
    CCalculatorEngine engine;
    CFakeStatusLine statusLine;
    CCalculatorForm form(engine, statusLine);
    const QSize size = form.size();
    form.OnInitialUpdate();
    QCOMPARE(form.size(), size);
    QCOMPARE(form.Key(nSin)->Face(), 150);
    QCOMPARE(form.Display()->text(), QStringLiteral("0"));
}

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
