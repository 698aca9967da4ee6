// The About and Help Info dialogs, opened from the menu and F1 as a user
// would, and the Help Info face button's cycle.

#include "MemoryProfile.h"
#include "ModalDriver.h"

#include "keypad/CommandTable.h"
#include "keypad/KeyTable.h"
#include "shell/CalculatorApp.h"
#include "shell/ProgramInfo.h"
#include "shell/dialogs/AboutDlg.h"
#include "shell/dialogs/DialogUnits.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/FormFont.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <memory>

namespace
{
// Turns a size in dialog units into pixels with the form's font, so the expected sizes below
// follow whatever font the test machine supplies instead of being fixed pixel counts.
QSize DialogSize(int cx, int cy) { return CDialogUnits(FormFont()).Size(cx, cy); }

// How much taller than its box in dialog units a text needs to be in the
// dialog's font; the dialog grows by that. Where the font's line is taller
// than its rounded height (Windows fonts with fractional metrics), a line
// needs a pixel more than an 8-unit box.
int Growth(const QLabel& label, const QRect& box)
{
    // A text that fits counts as 0, never as negative growth: a need of 14 pixels in a box of 13
    // gives 1, a need of 12 gives 0.
    return std::max(0, label.heightForWidth(box.width()) - box.height());
}
} // namespace

// Qt Test runs init() and cleanup() around each test slot, so a test starts with a new app and
// main frame. Opening a modal dialog blocks the call that opens it, so the tests first queue
// handlers on a CModalDriver, one per expected dialog, then open the dialog, then check Done().
// Tests that build CHelpInfoDlg themselves never run it modally and need no driver.
class DialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutShowsNameVersionAndAddress();
    void aboutClosesWithEnterAndEscape();
    void helpInfoTextsAndShape();
    void helpInfoStartsWithTheEqualsFaceAndNoText();
    void faceButtonCyclesThroughTheKeyFunctions();
    void eachOpeningStartsAgain();
    void enterPressesTheFocusedButtonOrCloses();
    void f1OpensHelpInfoFromTheMainWindowAndOverDialogs();

private:
    // One profile serves all tests of the run; only the app is rebuilt. It is declared before
    // m_pApp, so it is also destroyed after it.
    CMemoryProfile m_profile;
    std::unique_ptr<CCalculatorApp> m_pApp;
    // Not owned here. init() takes it from the current app, so it must not be used once cleanup()
    // has run.
    CMainFrame* m_pFrame = nullptr;
};

// If a check in here fails, Qt Test skips the test slot, so the tests can use m_pFrame without
// checking it.
void DialogsTest::init()
{
    m_pApp = std::make_unique<CCalculatorApp>(m_profile);
    QVERIFY(m_pApp->InitInstance());
    m_pFrame = m_pApp->MainFrame();
    // Activation arrives asynchronously. Without the wait, focus and key presses in a test could
    // come before the window is ready for them.
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
}

// Drops the app now. Left to the next init(), the new app would be constructed while the old one
// still existed, because make_unique runs before the assignment releases the old object.
void DialogsTest::cleanup() { m_pApp.reset(); }

void DialogsTest::aboutShowsNameVersionAndAddress()
{
    // The handler copies what it sees into these locals, so the comparisons after trigger() don't
    // touch the dialog, which may be gone by then.
    QStringList texts;
    QString strCaption;
    QSize size;
    int nGrowth = 0;
    bool bIcon = false;
    bool bModal = false;
    QWidget* pParent = nullptr;
    CModalDriver driver;
    // A failing QVERIFY in a handler returns from the lambda only, not from the test. The lines
    // after trigger() still run and see whatever was collected up to that point.
    driver.Then([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CAboutDlg*>(pModal);
        QVERIFY2(pDialog, "expected About");
        strCaption = pDialog->windowTitle();
        texts = pDialog->ControlTexts();
        size = pDialog->size();
        bModal = pDialog->isModal();
        pParent = pDialog->parentWidget();
        const CDialogUnits units(pDialog->font());
        for (QLabel* pLabel : pDialog->findChildren<QLabel*>())
        {
            // One label with a pixmap is enough; text labels return a null one.
            bIcon = bIcon || !pLabel->pixmap().isNull();
            // Only these two labels may make the dialog taller, and their growth adds up: one
            // pixel each makes the expected height two pixels more.
            if (pLabel->text() == QStringLiteral("Quibbo Scientific Version 1.1"))
                nGrowth += Growth(*pLabel, units.Rect(36, 14, 92, 9));
            else if (pLabel->text() == QString::fromLatin1(szMakerAddress))
                nGrowth += Growth(*pLabel, units.Rect(44, 37, 81, 8));
        }
        // The click ends the modal dialog, and that lets the trigger() below return.
        auto* pOk = qobject_cast<QPushButton*>(pDialog->Control(1));
        QVERIFY(pOk && pOk->isDefault());
        pOk->click();
    });
    m_pFrame->CommandAction(ID_APP_ABOUT)->trigger();
    QVERIFY(driver.Done());

    QCOMPARE(strCaption, QStringLiteral("About Quibbo Calc"));
    QVERIFY(texts.contains(QStringLiteral("Quibbo Scientific Version 1.1")));
    QVERIFY(texts.contains(QStringLiteral("OK")));
    QVERIFY(texts.contains(QString::fromLatin1(szMakerAddress)));
    QVERIFY(QString::fromLatin1(szMakerAddress).contains(QStringLiteral(".example.")));
    QVERIFY(bIcon);
    QVERIFY(bModal);
    QCOMPARE(pParent, m_pFrame);
    // Growth goes into the height alone; the width must match the 185 units exactly.
    QCOMPARE(size, DialogSize(185, 55) + QSize(0, nGrowth));
}

void DialogsTest::aboutClosesWithEnterAndEscape()
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
    {
        // A new driver for each key, so Done() speaks for this key's dialog and not for the
        // previous one.
        CModalDriver driver;
        driver.Then([key](QWidget* pModal) { QTest::keyClick(pModal, key); });
        m_pFrame->OnCommand(ID_APP_ABOUT);
        QVERIFY(driver.Done());
        QVERIFY(!QApplication::activeModalWidget());
    }
}

void DialogsTest::helpInfoTextsAndShape()
{
    // Built on the stack and never shown: texts, size and flags are already settled by the
    // constructor. It goes out of scope before cleanup(), and so before the app.
    CHelpInfoDlg dlg(m_pFrame);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Help Info"));
    // As wide as the template; taller where a text needs more lines than its
    // box holds (the layout test checks how much).
    QCOMPARE(dlg.width(), DialogSize(234, 268).width());
    QVERIFY(dlg.height() >= DialogSize(234, 268).height());
    QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    const QStringList texts = dlg.ControlTexts();
    // Compared character by character, including double spaces and the trailing space in some
    // texts. Order is not checked, and further texts in the dialog would not fail the test.
    const QString expected[] = {
        QStringLiteral("Cancel"),
        QStringLiteral("Operation Info:"),
        QStringLiteral("To Backspace press <-- calculator key or use Backspace keyboard key."),
        QStringLiteral("To view accelerator keys, select View Accelerator  Keys under Help Menu."),
        QStringLiteral("Right-click the display to enable display edit functions (copy, paste, cut, delete)."),
        QStringLiteral("Key Functions - Press button to cycle through key functions "),
        QStringLiteral(
            "Due to 32-bit IEEE Floating Point format the maximum number is 1.798 e+308, the minimum  number is 2.225 e-308. "),
        QStringLiteral(
            "Calculation results have a maximum of 15 significant digits.  Results requiring more than 15 digits are either "
            "rounded-off or converted to Scientific Notation."),
        QStringLiteral("Parenthesis ( ) support 2 levels of subcalculations."),
        QStringLiteral(
            "Decimal point resolution can be fixed at 2, 4, or 6 places by selecting \"Settings ->Resolution\" on the menu."),
        QStringLiteral(
            "Quibbo Scientific can performs calculations with or without order of precedence.  With \"Use Order of Precedence\" "
            "turned off, operations are performed in the order received.  When turned on, * and / operations have precedence "
            "over + and - ."),
        QStringLiteral("Additional help info is at ") + QString::fromLatin1(szMakerAddress),
    };
    for (const QString& strText : expected)
        QVERIFY2(texts.contains(strText), qPrintable(strText));

    // The face button lies inside the group box and is not covered by it.
    QWidget* pFace = dlg.Control(1041);
    QVERIFY(pFace);
    // childAt() returns the topmost child at a point, so a group box stacked above the button
    // would be returned in its place.
    QCOMPARE(dlg.childAt(pFace->geometry().center()), pFace);
    // Every text is shown as it is, not as markup: "<--" stays.
    for (QLabel* pLabel : dlg.findChildren<QLabel*>())
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
}

void DialogsTest::helpInfoStartsWithTheEqualsFaceAndNoText()
{
    CHelpInfoDlg dlg(m_pFrame);
    // -1 means no press yet. It lies one before the first entry, so the first press moves to 0.
    QCOMPARE(dlg.m_nKeyIndex, -1);
    // The first entry has face 164 too, so the first press leaves the face as it is and changes
    // only the index and the text.
    QCOMPARE(dlg.m_nKeyFace, 164);
    QVERIFY(!dlg.m_btnKeyFace->icon().isNull());
    QCOMPARE(dlg.m_editKeyText->toPlainText(), QString());
    QVERIFY(dlg.m_editKeyText->isReadOnly());
}

void DialogsTest::faceButtonCyclesThroughTheKeyFunctions()
{
    // The texts are Help Info's, word for word, wherever the key table keeps
    // them: a key description edited for the keys must not change them.
    struct KeyFunction
    {
        int nIcon;
        QString strText;
    };
    // The order is part of the test: entry n is what press n + 1 must show. The face numbers are
    // not sorted and skip some values, so they can't be worked out from the index.
    const KeyFunction expected[] = {
        {164, QStringLiteral("Equals, shows the results of the current calculation")},
        {132, QStringLiteral("Memory Store, stores displayed value")},
        {133, QStringLiteral("Memory Recall, recalls value stored in memory")},
        {136, QStringLiteral("Square Root, takes the square root of displayed value")},
        {161, QStringLiteral("Inverse of x, takes the inverse of the displayed value")},
        {162, QStringLiteral("Clear, clears the display, operands, and functions")},
        {163, QStringLiteral("%, takes the percentage of the value displayed")},
        {138, QStringLiteral("Square, squares the value displayed")},
        {139, QStringLiteral("Scientific Notation, displays value using Scientific Notation")},
        {140,
         QStringLiteral(
             "Exponent Function, y to the x power, the number displayed when this key is pressed is base (y), the second number entered is the exponent (x)")},
        {141, QStringLiteral("Pi, the constant Pi, equals 3.14159265358979")},
        {142, QStringLiteral("degrees, angular unit is set to degrees")},
        {143, QStringLiteral("radians, angular unit is set to radians")},
        {144, QStringLiteral("INV, changes select function keys to inverse function mode")},
        {145, QStringLiteral("INV (red), changes select function keys back to normal function mode")},
        {146, QStringLiteral("log (base 10), takes the base 10 logarithm of the value in the display")},
        {147, QStringLiteral("inverse log (base 10), displays 1 x 10 to the x power")},
        {148, QStringLiteral("natural log, takes the natural logarithm (base e) of the displayed value")},
        {149, QStringLiteral("inverse natural log, takes e raised to the x power")},
        {150, QStringLiteral("sin, takes the sine of the value displayed")},
        {151, QStringLiteral("inverse sin, takes the inverse sine of the value displayed")},
        {152, QStringLiteral("cos, takes the cosine of the value displayed")},
        {153, QStringLiteral("inverse cos, takes the inverse cosine of the value displayed")},
        {154, QStringLiteral("tan, takes the tangent of the value displayed")},
        {155, QStringLiteral("inverse tan, takes the inverse tangent of the value displayed")},
        {156, QStringLiteral("floating point format, converts scientific notation to floating point notation")},
        {157, QStringLiteral("left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation")},
        {158, QStringLiteral("right (close) parenthesis, indicates the end of  a parenthesis enclosed subcalculation")},
        {159,
         QStringLiteral(
             "inverse exponent (root), calculates xth root of y, the number displayed when this key is pressed is base (y), the second number entered is the xth root")},
        {160, QStringLiteral("inverse square (square root), takes the square root of the displayed value")},
    };
    CHelpInfoDlg dlg(m_pFrame);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Checked before the loop, since a table of another length would start over at another press.
    QCOMPARE(HelpKeyFunctions().size(), std::size(expected));

    for (std::size_t nPress = 0; nPress < std::size(expected); ++nPress)
    {
        QTest::mouseClick(dlg.m_btnKeyFace, Qt::LeftButton);
        // The index trails the press count by one: the first press gives 0 and the thirtieth gives
        // 29.
        QCOMPARE(dlg.m_nKeyIndex, static_cast<int>(nPress));
        QCOMPARE(dlg.m_nKeyFace, expected[nPress].nIcon);
        QCOMPARE(dlg.m_editKeyText->toPlainText(), expected[nPress].strText);
        QVERIFY(!dlg.m_btnKeyFace->icon().isNull());
    }
    QCOMPARE(dlg.m_nKeyFace, 160);

    // The thirty-first press starts again at "=".
    QTest::mouseClick(dlg.m_btnKeyFace, Qt::LeftButton);
    // From 29 the index goes to 0, not back to -1: the empty starting state is not part of the
    // cycle.
    QCOMPARE(dlg.m_nKeyIndex, 0);
    QCOMPARE(dlg.m_nKeyFace, 164);
    QCOMPARE(dlg.m_editKeyText->toPlainText(), QStringLiteral("Equals, shows the results of the current calculation"));
}

void DialogsTest::eachOpeningStartsAgain()
{
    // Gets one text from each pass of the loop, so a handler that stops early shows up at the end
    // as a missing entry.
    QStringList firstTexts;
    for (int nOpening = 0; nOpening < 2; ++nOpening)
    {
        CModalDriver driver;
        driver.Then([&firstTexts](QWidget* pModal) {
            auto* pDialog = qobject_cast<CHelpInfoDlg*>(pModal);
            QVERIFY2(pDialog, "expected Help Info");
            for (int nPress = 0; nPress < 3; ++nPress)
                QTest::mouseClick(pDialog->m_btnKeyFace, Qt::LeftButton);
            // Three presses from -1 go through 0 and 1 to 2, which leaves a position that the next
            // opening could wrongly inherit.
            QCOMPARE(pDialog->m_nKeyIndex, 2);
            pDialog->reject();
        });
        driver.Then([&firstTexts](QWidget* pModal) {
            auto* pDialog = qobject_cast<CHelpInfoDlg*>(pModal);
            QVERIFY(pDialog);
            // The previous opening was left at index 2, so an empty text here shows that nothing
            // was carried over.
            QCOMPARE(pDialog->m_editKeyText->toPlainText(), QString());
            QTest::mouseClick(pDialog->m_btnKeyFace, Qt::LeftButton);
            firstTexts << pDialog->m_editKeyText->toPlainText();
            pDialog->reject();
        });
        // Each trigger() returns only after its handler has rejected the dialog, so the first call
        // meets the first handler and the second call the second.
        m_pFrame->CommandAction(ID_HELP_INFO)->trigger();
        m_pFrame->CommandAction(ID_HELP_INFO)->trigger();
        QVERIFY(driver.Done());
    }
    QCOMPARE(firstTexts, QStringList(2, QStringLiteral("Equals, shows the results of the current calculation")));
}

void DialogsTest::enterPressesTheFocusedButtonOrCloses()
{
    CModalDriver driver;
    driver.Then([](QWidget* pModal) {
        auto* pDialog = qobject_cast<CHelpInfoDlg*>(pModal);
        QVERIFY(pDialog);
        // The face button has the focus: Enter presses it, twice.
        pDialog->m_btnKeyFace->setFocus();
        QTest::keyClick(pDialog->m_btnKeyFace, Qt::Key_Return);
        // Key_Enter with the keypad modifier is the number pad's Enter, a different key code from
        // Key_Return; both must press the button. Two presses from -1 give index 1.
        QTest::keyClick(pDialog->m_btnKeyFace, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(pDialog->m_nKeyIndex, 1);
        QVERIFY(pDialog->isVisible());
        // No push button has it: Enter closes.
        pDialog->m_editKeyText->setFocus();
        QTest::keyClick(pDialog->m_editKeyText, Qt::Key_Return);
        QVERIFY(!pDialog->isVisible());
    });
    driver.Then([](QWidget* pModal) {
        auto* pDialog = qobject_cast<CHelpInfoDlg*>(pModal);
        QVERIFY(pDialog);
        // Cancel has the focus when the dialog opens.
        QCOMPARE(QApplication::focusWidget(), pDialog->Control(2));
        // Sent to whichever widget has the focus, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!pDialog->isVisible());
    });
    m_pFrame->OnHelpInfo();
    m_pFrame->OnHelpInfo();
    QVERIFY(driver.Done());
}

void DialogsTest::f1OpensHelpInfoFromTheMainWindowAndOverDialogs()
{
    QWidget* pOuter = nullptr;
    QWidget* pInner = nullptr;
    QWidget* pInnerParent = nullptr;
    bool bOuterOpenMeanwhile = false;
    CModalDriver driver;
    // F1 in the main window.
    driver.Then([&](QWidget* pModal) {
        QVERIFY2(qobject_cast<CHelpInfoDlg*>(pModal), "F1 in the main window");
        pOuter = pModal;
        // Doesn't return until the inner Help Info has closed, so the second handler runs entirely
        // inside this line. The handlers nest here instead of following one another.
        QTest::keyClick(pModal, Qt::Key_F1);
        // Back from the inner dialog.
        QCOMPARE(QApplication::activeModalWidget(), pOuter);
        qobject_cast<QDialog*>(pModal)->reject();
    });
    // F1 inside Help Info: another one over it.
    driver.Then([&](QWidget* pModal) {
        QVERIFY2(qobject_cast<CHelpInfoDlg*>(pModal), "F1 in Help Info");
        pInner = pModal;
        pInnerParent = pModal->parentWidget();
        // Read while both dialogs exist: the outer one must stay on screen under the inner one.
        bOuterOpenMeanwhile = pOuter && pOuter->isVisible();
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    QTest::keyClick(&m_pFrame->Form(), Qt::Key_F1);
    QVERIFY(driver.Done());
    // The two dialogs are open at the same time, so different addresses prove that F1 made a
    // second dialog. The pointers are only compared here, not followed.
    QVERIFY(pInner && pInner != pOuter);
    // The inner dialog belongs to the main frame, not to the dialog that had the focus when F1 was
    // pressed.
    QCOMPARE(pInnerParent, m_pFrame);
    QVERIFY(bOuterOpenMeanwhile);

    // F1 inside About.
    bool bHelpOverAbout = false;
    CModalDriver aboutDriver;
    aboutDriver.Then([](QWidget* pModal) {
        QVERIFY(qobject_cast<CAboutDlg*>(pModal));
        QTest::keyClick(pModal, Qt::Key_F1);
        qobject_cast<QDialog*>(pModal)->reject();
    });
    aboutDriver.Then([&bHelpOverAbout](QWidget* pModal) {
        // Records the type instead of asserting it, so that whatever dialog came up is still
        // rejected and About can close.
        bHelpOverAbout = qobject_cast<CHelpInfoDlg*>(pModal) != nullptr;
        qobject_cast<QDialog*>(pModal)->reject();
    });
    m_pFrame->OnCommand(ID_APP_ABOUT);
    QVERIFY(aboutDriver.Done());
    QVERIFY(bHelpOverAbout);
}

// Supplies main() with a QApplication and runs the slots. The moc include after it is needed
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
