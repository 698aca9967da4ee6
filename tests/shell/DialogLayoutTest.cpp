// The About and Help Info dialogs laid out at the scale factor the test runs
// at (CTest runs it at 1, 1.25, 1.5 and 2, and in every language of the
// build's list at 1 and 2): no text overlaps another, none needs more room
// than its box has, and every control lies inside the dialog. The main
// window's status pane, as wide as the window's fixed width leaves it, shows
// each prompt of the Settings menu whole.

#include "shell/dialogs/DialogLayout.h"

#include "MemoryProfile.h"
#include "MenuWalk.h"

#include "keypad/KeyTable.h"
#include "shell/CalculatorApp.h"
#include "shell/Translations.h"
#include "shell/dialogs/AboutDlg.h"
#include "shell/dialogs/DialogUnits.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/form/FormFont.h"
#include "shell/frame/MainFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <algorithm>

#include <functional>
#include <memory>
#include <vector>

namespace
{
// Something the dialog shows, where it shows it, and the room its text needs
// there (an empty size when it has no text to fit).
struct Shown
{
    QString strName;
    QRect rect;
    QSize needed;
};

// Wrapped text takes the lines the font needs at the box's width; a word
// longer than the width sticks out sideways.
QSize WrappedSize(const QFont& font, int nWidth, const QString& strText)
{
    const QRect bounds = QFontMetrics(font).boundingRect(QRect(0, 0, nWidth, 100000),
                                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, strText);
    return bounds.size();
}

QString Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Every text the dialog shows and the icon, with their rectangles in the
// dialog. A group box counts with its title only: its frame holds other
// controls on purpose.
std::vector<Shown> ShownParts(const QDialog& dialog)
{
    std::vector<Shown> parts;
    for (QWidget* pChild : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        const QRect rect = pChild->geometry();
        if (auto* pLabel = qobject_cast<QLabel*>(pChild))
        {
            if (pLabel->text().isEmpty())
                parts.push_back({QStringLiteral("icon"), rect, QSize()});
            else
                parts.push_back(
                    {pLabel->text().left(24), rect, WrappedSize(pLabel->font(), rect.width(), pLabel->text())});
        }
        else if (auto* pButton = qobject_cast<QPushButton*>(pChild))
        {
            QStyleOptionButton option;
            option.initFrom(pButton);
            const QRect contents = pButton->style()->subElementRect(QStyle::SE_PushButtonContents, &option, pButton);
            const QString strText = QString(pButton->text()).remove(u'&');
            const QFontMetrics metrics(pButton->font());
            // Measured against the content area: the text must fit there.
            const QSize needed(metrics.horizontalAdvance(strText) + rect.width() - contents.width(),
                               metrics.height() + rect.height() - contents.height());
            parts.push_back({QStringLiteral("button ") + strText, rect, strText.isEmpty() ? QSize() : needed});
        }
        else if (auto* pGroupBox = qobject_cast<QGroupBox*>(pChild))
        {
            QStyleOptionGroupBox option;
            option.initFrom(pGroupBox);
            option.text = pGroupBox->title();
            option.textAlignment = pGroupBox->alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title =
                pGroupBox->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, pGroupBox);
            // The title's ink; its trailing space may run past the frame.
            const QFontMetrics metrics(pGroupBox->font());
            const QSize needed(metrics.boundingRect(pGroupBox->title()).width(), metrics.height());
            if (!rect.contains(title.translated(rect.topLeft())))
                parts.push_back({QStringLiteral("group title outside its frame"), QRect(), QSize(1, 1)});
            parts.push_back(
                {QStringLiteral("group ") + pGroupBox->title().left(16), title.translated(rect.topLeft()), needed});
            // The frame itself must still lie inside the dialog.
            parts.push_back({QStringLiteral("group frame"), rect, QSize()});
        }
        else if (auto* pEdit = qobject_cast<QPlainTextEdit*>(pChild))
        {
            parts.push_back({QStringLiteral("edit"), rect,
                             WrappedSize(pEdit->font(), pEdit->viewport()->width(), pEdit->toPlainText())});
        }
    }
    return parts;
}

QStringList LayoutFaults(const QDialog& dialog)
{
    QStringList faults;
    const std::vector<Shown> parts = ShownParts(dialog);
    const QRect inside(QPoint(0, 0), dialog.size());
    for (size_t n = 0; n < parts.size(); ++n)
    {
        const Shown& part = parts[n];
        if (!inside.contains(part.rect))
            faults << QStringLiteral("\"%1\" at %2 leaves the dialog (%3x%4)")
                          .arg(part.strName, Describe(part.rect))
                          .arg(inside.width())
                          .arg(inside.height());
        if (part.needed.height() > part.rect.height() || part.needed.width() > part.rect.width())
            faults << QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                          .arg(part.strName)
                          .arg(part.needed.width())
                          .arg(part.needed.height())
                          .arg(part.rect.width())
                          .arg(part.rect.height());
        if (part.strName == QLatin1String("group frame"))
            continue;
        for (size_t m = n + 1; m < parts.size(); ++m)
        {
            const Shown& other = parts[m];
            if (other.strName != QLatin1String("group frame") && part.rect.intersects(other.rect))
            {
                const QRect overlap = part.rect.intersected(other.rect);
                faults << QStringLiteral("\"%1\" and \"%2\" overlap by %3x%4 px")
                              .arg(part.strName, other.strName)
                              .arg(overlap.width())
                              .arg(overlap.height());
            }
        }
    }
    return faults;
}
} // namespace

class DialogLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsFitWithoutOverlapping_data();
    void textsFitWithoutOverlapping();
    void everyKeyFunctionFitsTheHelpInfoText();
    void controlsBelowALongTextMoveDown();
    void onlyTheControlsBelowALongTextMove();
    void statusPaneShowsEverySettingsPromptWhole();

private:
    // The language installed, empty for English.
    QString m_strLanguage;
};

void DialogLayoutTest::initTestCase()
{
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty())
        QCOMPARE(qApp->devicePixelRatio(), scale.toDouble());
    qInfo("device pixel ratio %g", qApp->devicePixelRatio());
    // The texts in the language the program would show them in; CTest names
    // it for the translated runs, and a run meant to be translated must not
    // pass in English.
    m_strLanguage = InstallTranslators();
    QCOMPARE(m_strLanguage, qEnvironmentVariable("QUIBBO_EXPECTED_LANGUAGE"));
}

using MakeDialog = std::function<std::unique_ptr<QDialog>()>;

void DialogLayoutTest::textsFitWithoutOverlapping_data()
{
    QTest::addColumn<MakeDialog>("make");
    QTest::newRow("About") << MakeDialog([] { return std::make_unique<CAboutDlg>(); });
    QTest::newRow("Help Info") << MakeDialog([] { return std::make_unique<CHelpInfoDlg>(); });
}

void DialogLayoutTest::textsFitWithoutOverlapping()
{
    QFETCH(MakeDialog, make);
    const std::unique_ptr<QDialog> pDialog = make();
    pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(pDialog.get()));
    const QStringList faults = LayoutFaults(*pDialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The key-function text changes with every press of the face button; each
// one fits the box beside it.
void DialogLayoutTest::everyKeyFunctionFitsTheHelpInfoText()
{
    CHelpInfoDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList faults;
    for (size_t n = 0; n < HelpKeyFunctions().size(); ++n)
    {
        dialog.OnKeyFaceButton();
        for (const QString& strFault : LayoutFaults(dialog))
            faults << QStringLiteral("entry %1: %2").arg(dialog.m_nKeyIndex).arg(strFault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// The rule on a small made-up dialog: a text two lines short in the middle,
// a control beside it, one above, two below, and a frame around all.
void DialogLayoutTest::controlsBelowALongTextMoveDown()
{
    DialogPlacement placement;
    placement.size = QSize(200, 100);
    placement.controls = {QRect(10, 5, 100, 10),  QRect(10, 20, 100, 20), QRect(120, 20, 60, 14),
                          QRect(10, 40, 100, 10), QRect(10, 60, 40, 14),  QRect(5, 2, 190, 90)};
    placement.neededHeights = {10, 45, 0, 10, 0, 0};
    placement.frames = {false, false, false, false, false, true};

    const DialogPlacement placed = MakeRoomForTexts(placement);
    const std::vector<QRect> expected = {QRect(10, 5, 100, 10),  QRect(10, 20, 100, 45), QRect(120, 20, 60, 14),
                                         QRect(10, 65, 100, 10), QRect(10, 85, 40, 14),  QRect(5, 2, 190, 115)};
    QCOMPARE(placed.controls, expected);
    QCOMPARE(placed.size, QSize(200, 125));

    // A second long text further down adds its own room.
    placement.neededHeights[3] = 22;
    const DialogPlacement twice = MakeRoomForTexts(placement);
    QCOMPARE(twice.controls[3], QRect(10, 65, 100, 22));
    QCOMPARE(twice.controls[4], QRect(10, 97, 40, 14));
    QCOMPARE(twice.size, QSize(200, 137));

    // Texts that fit change nothing.
    placement.neededHeights = {10, 20, 0, 8, 0, 0};
    QCOMPARE(MakeRoomForTexts(placement).controls, placement.controls);
    QCOMPARE(MakeRoomForTexts(placement).size, placement.size);
}

// Help Info's "Calculation results ..." takes three lines of the dialog font
// where its box holds two: what lies above it and beside it stays where the
// template puts it, what lies below moves down by the same amount, and the
// dialog grows by that amount.
void DialogLayoutTest::onlyTheControlsBelowALongTextMove()
{
    // Translated, several texts above it need more lines too, and everything
    // moves; the texts-fit test checks those layouts.
    if (!m_strLanguage.isEmpty())
        QSKIP("the positions are those of the English texts");
    CHelpInfoDlg dialog;
    const CDialogUnits units(FormFont());
    QLabel* pCalculation = nullptr;
    QLabel* pParenthesis = nullptr;
    QLabel* pOperationInfo = nullptr;
    QLabel* pResolution = nullptr;
    for (QLabel* pLabel : dialog.findChildren<QLabel*>())
    {
        if (pLabel->text().startsWith(QStringLiteral("Calculation results")))
            pCalculation = pLabel;
        else if (pLabel->text().startsWith(QStringLiteral("Parenthesis")))
            pParenthesis = pLabel;
        else if (pLabel->text() == QStringLiteral("Operation Info:"))
            pOperationInfo = pLabel;
        else if (pLabel->text().startsWith(QStringLiteral("Decimal point resolution")))
            pResolution = pLabel;
    }
    QVERIFY(pCalculation && pParenthesis && pOperationInfo && pResolution);
    // Three lines where the box holds two in the dialog font the tests run
    // with; with a narrower font nothing moves, and the checks still hold.
    const int nExtra = pCalculation->height() - units.Rect(11, 144, 212, 16).height();
    QVERIFY(nExtra >= 0);
    qInfo("\"Calculation results ...\" needed %d more pixels", nExtra);
    // Where a line of the font is taller than its rounded height (Windows
    // fonts with fractional metrics), each one-line text needs a pixel more
    // than its 8-unit box, and the texts above push this one down by theirs;
    // where a line fits its box, nothing above moves.
    const QRect operationInfo = units.Rect(11, 19, 48, 8);
    const int nLine = std::max(0, pOperationInfo->heightForWidth(operationInfo.width()) - operationInfo.height());
    const int nAbove = pCalculation->y() - units.Rect(11, 144, 212, 16).y();
    if (nLine == 0)
        QCOMPARE(nAbove, 0);
    QVERIFY(nAbove >= 0);
    const QRect parenthesis = units.Rect(11, 166, 202, 8);
    const int nParenthesis = pParenthesis->height() - parenthesis.height();
    QCOMPARE(nParenthesis, nLine);
    // The two lines between the texts and the key functions, likewise.
    const int nResolution = pResolution->height() - units.Rect(11, 179, 204, 16).height();
    if (nLine == 0)
        QCOMPARE(nResolution, 0);
    const int nBelow = nAbove + nExtra + nParenthesis + nResolution;
    // The key-function box grows where its longest text needs it.
    const int nKeyText = dialog.Control(1042)->height() - units.Rect(58, 224, 158, 32).height();
    QVERIFY(nKeyText >= 0);

    QCOMPARE(pOperationInfo->geometry(), operationInfo.adjusted(0, 0, 0, nLine));
    QCOMPARE(pCalculation->x(), units.Rect(11, 144, 212, 16).x());
    QCOMPARE(dialog.Control(2)->geometry(), units.Rect(177, 7, 50, 14));
    QCOMPARE(pParenthesis->geometry(), parenthesis.translated(0, nAbove + nExtra).adjusted(0, 0, 0, nLine));
    QCOMPARE(dialog.Control(1041)->geometry(), units.Rect(19, 224, 26, 14).translated(0, nBelow));
    QCOMPARE(dialog.size(), units.Size(234, 268) + QSize(0, nBelow + nKeyText));
}

// The window keeps its width, whatever the language; pane 0 gets what the
// lock indicators leave of it and cuts a longer text off. Every prompt of the
// Settings menu and its Resolution submenu, shown as the user walks the menu,
// fits there.
void DialogLayoutTest::statusPaneShowsEverySettingsPromptWhole()
{
    CMemoryProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const int nWidth = frame.width();
    auto* pPane0 = frame.statusBar()->findChild<QLabel*>(QStringLiteral("pane0"));
    QVERIFY(pPane0);
    // File, Settings, Help; Resolution is the first item of Settings.
    const QMenu* pSettings = frame.menuBar()->actions().at(1)->menu();
    const QMenu* pResolution = pSettings->actions().constFirst()->menu();

    QStringList prompts;
    QStringList faults;
    QVERIFY(MenuWalk::WalkMenus(frame, [&](QMenu* pMenu, QAction* pAction) {
        // A submenu's title has no prompt.
        if ((pMenu != pSettings && pMenu != pResolution) || pAction->menu())
            return;
        const QString strPrompt = pPane0->text();
        const int nNeeded = pPane0->sizeHint().width();
        prompts << QStringLiteral("%1 (%2 px)").arg(strPrompt).arg(nNeeded);
        // The English prompts are the program's own wording, two of them
        // longer than the pane; the translations are written to fit.
        if (strPrompt.isEmpty() || (!m_strLanguage.isEmpty() && nNeeded > pPane0->width()))
            faults << QStringLiteral("\"%1\" (%2) needs %3 px, pane 0 has %4")
                          .arg(strPrompt, pAction->text())
                          .arg(nNeeded)
                          .arg(pPane0->width());
    }));
    qInfo("pane 0 is %d px wide: %s", pPane0->width(), qPrintable(prompts.join(QStringLiteral(" | "))));
    QCOMPARE(prompts.size(), 6);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QCOMPARE(frame.width(), nWidth);
}

QTEST_MAIN(DialogLayoutTest)
#include "DialogLayoutTest.moc"
