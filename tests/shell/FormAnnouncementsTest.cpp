// What the screen reader is told after each key, beside what it reads by
// itself: the value a key computed, a mode it switched, a new status
// message; nothing for the keys that type the number. Caught as the
// accessibility events leave the program, with the platform's accessibility
// switched on as a screen reader switches it on.

#include "FormFixture.h"
#include "MemoryProfile.h"

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/accessibility/Announcer.h"
#include "shell/dialogs/HelpInfoDlg.h"
#include "shell/frame/MainFrame.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Control;

namespace
{
// Shared by the handler and the tests, since Qt's handler is a plain function pointer that cannot
// carry a list of its own.
QStringList& Announcements()
{
    static QStringList announcements;
    return announcements;
}

// An announcement is an announcement event where Qt has one, and otherwise a
// notification object appearing with the text as its name.
void RecordAnnouncement(QAccessibleEvent* pEvent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The event type is tested first because it is what makes the cast to the announcement event
    // valid.
    if (pEvent->type() == QAccessible::Announcement)
        Announcements() << static_cast<QAccessibleAnnouncementEvent*>(pEvent)->message();
#else
    // Windows and other widgets send show events too, so the role is what picks out an
    // announcement. The interface may be null and is tested before its role is read.
    if (pEvent->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* pInterface = pEvent->accessibleInterface();
    if (pInterface && pInterface->role() == QAccessible::Notification)
        Announcements() << pInterface->text(QAccessible::Name);
#endif
}

// Follows the platform's accessibility pointer without a check. initTestCase verifies it first,
// and Qt Test runs no test function if that fails.
void SetScreenReaderListening(bool bListening)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(bListening);
}

QAccessibleInterface* Accessible(QObject* pObject) { return QAccessible::queryAccessibleInterface(pObject); }

// What each key of the sequence announced: "" for nothing, a list joined
// with " | " where a key announced more than once.
QStringList AnnouncedPerKey(FormWindow& window, const QList<int>& controls)
{
    QStringList perKey;
    for (const int nControl : controls)
    {
        // Clearing before each click ties an announcement to its key. It must arrive before Click
        // returns; a later one would be lost or counted for the next key.
        Announcements().clear();
        window.Click(nControl);
        // The separator tells two cases apart: "a | b" is two announcements, while "a, b" is one
        // announcement with two parts. The rows that expect a comma therefore require a single
        // one.
        perKey << Announcements().join(QStringLiteral(" | "));
    }
    return perKey;
}
} // namespace

class FormAnnouncementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void keysAnnounceWhatTheyComputeOnce_data();
    void keysAnnounceWhatTheyComputeOnce();
    void resolutionAnnouncesTheNewPrecision();
    void announcementIsAnInvisibleNotificationInTheStatusBar();
    void nothingIsAnnouncedWhileNoScreenReaderListens();
    void displayReadsAsOneRunOfText();
    void editsThroughTheTextInterfaceAreTheUsersOwn();
    void helpInfoButtonSaysWhatItDoesAndReadsEachKeyFunction();
};

void FormAnnouncementTest::initTestCase()
{
    QVERIFY(QGuiApplicationPrivate::platformIntegration()->accessibility());
    QAccessible::installUpdateHandler(RecordAnnouncement);
    SetScreenReaderListening(true);
    // The tests switch on the platform, while the program asks Announcer. This makes sure the two
    // agree before any test relies on it.
    QVERIFY(Announcer::Listening());
}

void FormAnnouncementTest::init()
{
    // Switched on again each time because the test without a screen reader leaves it off, and so
    // that the tests can run in any order.
    SetScreenReaderListening(true);
    Announcements().clear();
}

// Each row pairs a list of keys with a list of the same length, one string for each key and empty
// where it stays silent. A key that speaks when it should not fails the row as surely as one that
// says the wrong thing.
void FormAnnouncementTest::keysAnnounceWhatTheyComputeOnce_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("announced");

    QTest::newRow("7 + 8 = says the result, not the keys typed")
        << QList<int>{n7, nPlus, n8, nEquals} << QStringList{"", "", "", "15"};
    // Minus completes 7 + 8 before it waits for its own second number, so it says 15. The plus
    // earlier had nothing to complete and is silent.
    QTest::newRow("an operator that completes the pending one says its result")
        << QList<int>{n7, nPlus, n8, nMinus} << QStringList{"", "", "", "15"};
    // The first = says 5 although the display already showed it. The second changes nothing and is
    // silent.
    QTest::newRow("a second = with nothing to do says nothing")
        << QList<int>{n5, nEquals, nEquals} << QStringList{"", "5", ""};
    QTest::newRow("9 SqRt") << QList<int>{n9, nSqrt} << QStringList{"", "3"};
    QTest::newRow("1 / 0 = is infinity") << QList<int>{n1, nDivide, n0, nEquals} << QStringList{"", "", "", "infinity"};
    QTest::newRow("-1 / 0 = is minus infinity")
        << QList<int>{n1, nSign, nDivide, n0, nEquals} << QStringList{"", "", "", "", "minus infinity"};
    QTest::newRow("square root of -2 is not a number")
        << QList<int>{n2, nSign, nSqrt} << QStringList{"", "", "not a number"};
    // Log of 0 is worded as an error, unlike the square root of a negative number or a division by
    // zero, which have words of their own.
    QTest::newRow("log 0 is an error") << QList<int>{n0, nLog} << QStringList{"", "Error"};
    QTest::newRow("point, sign and backspace are typing")
        << QList<int>{n1, nPoint, n5, nSign, nBackspace} << QStringList{"", "", "", "", ""};
    // Sign and backspace change the 6 on the display, but they count as editing keys even when the
    // number is a result.
    QTest::newRow("sign and backspace on a result say nothing either")
        << QList<int>{n2, nTimes, n3, nEquals, nSign, nBackspace} << QStringList{"", "", "", "6", "", ""};
    // 50 * 10 %: ten percent of 50 is 5, announced by the % key itself without an =.
    QTest::newRow("%") << QList<int>{n5, n0, nTimes, n1, n0, nPercent} << QStringList{"", "", "", "", "", "5"};
    QTest::newRow("pi") << QList<int>{nPi} << QStringList{"3.1415926535898"};
    QTest::newRow("Clear") << QList<int>{n5, nClear} << QStringList{"", "0"};
    QTest::newRow("MS says the value stored, MR recalls it")
        << QList<int>{n4, nMS, nClear, nMR} << QStringList{"", "4 stored in memory", "0", "4"};
    // Nothing was stored, so MR replaces the typed 4 with an empty display. It is spoken as
    // "blank", since an empty text would sound like no answer at all.
    QTest::newRow("MR of an empty memory blanks the display") << QList<int>{n4, nMR} << QStringList{"", "blank"};
    QTest::newRow("INV on and off") << QList<int>{nInv, nInv} << QStringList{"Inverse mode on", "Inverse mode off"};
    QTest::newRow("deg/rad") << QList<int>{nDegRad, nDegRad} << QStringList{"Radians", "Degrees"};
    // One key both rewrites the value and ends inverse mode. The two parts come in one
    // announcement, the value first.
    QTest::newRow("e.000 in INV mode: the fixed value, and INV ends")
        << QList<int>{n1, n2, nInv, nSci} << QStringList{"", "", "Inverse mode on", "12, Inverse mode off"};
    // 2 * (3 + 4): the closing parenthesis gives 7 with the multiplication still pending, and =
    // gives 14. The plus inside has just one number so far and says nothing.
    QTest::newRow("parentheses: the levels in words, the pending result")
        << QList<int>{n2, nTimes, nOpen, n3, nPlus, n4, nClose, nEquals}
        << QStringList{"", "", "One parenthesis open", "", "", "", "7, Result pending, hit = key", "14"};
    QTest::newRow("two levels") << QList<int>{nOpen, nOpen, n1, nClose}
                                << QStringList{"One parenthesis open", "Two parentheses open", "",
                                               "1, One parenthesis open"};
    // Plus completes 2 to the power 3. The status message already holds the 8, so the value is not
    // announced a second time beside it.
    QTest::newRow("a subresult is said once")
        << QList<int>{n2, nPower, n3, nPlus} << QStringList{"", "", "", "Subresult = 8"};
}

void FormAnnouncementTest::keysAnnounceWhatTheyComputeOnce()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, announced);
    FormWindow window;
    QVERIFY(window.bActive);
    QCOMPARE(AnnouncedPerKey(window, keys), announced);
}

void FormAnnouncementTest::resolutionAnnouncesTheNewPrecision()
{
    CMemoryProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    // Starting the application may announce something. Clearing here lets the comparison demand
    // exactly one announcement from the command.
    Announcements().clear();
    app.MainFrame()->OnCommand(ID_RESOLUTION_2);
    QCOMPARE(Announcements(), QStringList{QStringLiteral("Precision = 2")});
}

void FormAnnouncementTest::announcementIsAnInvisibleNotificationInTheStatusBar()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt announces through its own event here");
#else
    FormWindow window;
    // The notification object is looked up after a result has been announced, since without an
    // announcement it need not exist.
    window.Click({n9, nSqrt});
    QWidget* pNotification = window.frame.statusBar()->findChild<QWidget*>(QStringLiteral("announcement"));
    QVERIFY(pNotification);
    QAccessibleInterface* pInterface = Accessible(pNotification);
    QCOMPARE(pInterface->role(), QAccessible::Notification);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("3"));
    // No size and no focus: the object is there for the screen reader, takes no room in the status
    // bar and is not a stop for the Tab key.
    QCOMPARE(pNotification->size(), QSize(0, 0));
    QVERIFY(pNotification->focusPolicy() == Qt::NoFocus);
    // The same result again is said again.
    Announcements().clear();
    // Clear says 0, the typed 9 is silent and the root says 3, so the object has to announce
    // itself anew each time its text is set.
    window.Click({nClear, n9, nSqrt});
    QCOMPARE(Announcements(), (QStringList{QStringLiteral("0"), QStringLiteral("3")}));
#endif
}

// No listener, no cost: nothing is sent and no notification object is made.
void FormAnnouncementTest::nothingIsAnnouncedWhileNoScreenReaderListens()
{
    // Switched off before the window exists, so nothing made during construction can count as an
    // announcement.
    SetScreenReaderListening(false);
    FormWindow window;
    window.Click({n7, nPlus, n8, nEquals, nInv, n4, nMS});
    // The keys include a result, a mode change and a memory store, each of which speaks when
    // someone listens. The 4 on the display shows that they were really carried out.
    QCOMPARE(window.DisplayText(), QStringLiteral("4"));
    QVERIFY(Announcements().isEmpty());
    QVERIFY(!window.frame.statusBar()->findChild<QWidget*>(QStringLiteral("announcement")));
}

// Qt's own line edit gives runs of no length, and a screen reader walking
// them reads the number twice, the second time short of its last digit.
void FormAnnouncementTest::displayReadsAsOneRunOfText()
{
    FormWindow window;
    window.Click({n1, n2, n3, n4});
    QAccessibleInterface* pInterface = Accessible(window.Display());
    QCOMPARE(pInterface->role(), QAccessible::EditableText);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Display"));
    QAccessibleTextInterface* pText = pInterface->textInterface();
    QVERIFY(pText);
    QCOMPARE(pText->characterCount(), 4);
    // Offset 4 is the position after the last digit, where the caret stands after typing. It must
    // report the same run, 0 to 4, as the offsets inside the number.
    for (const int nOffset : {0, 2, 3, 4})
    {
        // Starts at a value that is neither expected answer, so a call that leaves the outputs
        // untouched fails the checks.
        int nStart = -2;
        int nEnd = -2;
        pText->attributes(nOffset, &nStart, &nEnd);
        QCOMPARE(nStart, 0);
        QCOMPARE(nEnd, 4);
    }
    int nStart = 0;
    int nEnd = 0;
    QCOMPARE(pText->textAtOffset(0, QAccessible::LineBoundary, &nStart, &nEnd), QStringLiteral("1234"));
    // Offsets count from zero: in "1234" the character at 2 is "3".
    QCOMPARE(pText->textAtOffset(2, QAccessible::CharBoundary, &nStart, &nEnd), QStringLiteral("3"));

    // Selection and caret as the field has them.
    QVERIFY(window.Focus(window.Display()));
    window.Display()->selectAll();
    QCOMPARE(pText->selectionCount(), 1);
    pText->selection(0, &nStart, &nEnd);
    QCOMPARE(nStart, 0);
    QCOMPARE(nEnd, 4);
    // Setting the caret through the interface must move the field's own caret, and doing so drops
    // the selection made above.
    pText->setCursorPosition(1);
    QCOMPARE(window.Display()->cursorPosition(), 1);
    QCOMPARE(pText->selectionCount(), 0);
    QVERIFY(pText->characterRect(0).isValid());
}

// A screen reader's edit is the user's: the view takes it as the number
// being typed, as it takes a paste.
void FormAnnouncementTest::editsThroughTheTextInterfaceAreTheUsersOwn()
{
    FormWindow window;
    QAccessibleInterface* pInterface = Accessible(window.Display());
    QAccessibleEditableTextInterface* pEdit = pInterface->editableTextInterface();
    QVERIFY(pEdit);
    QVERIFY(window.Focus(window.Display()));
    // The display shows "0", and the range from 0 up to but not including 1 covers that digit, so
    // the result is "12" and not "120".
    pEdit->replaceText(0, 1, QStringLiteral("12"));
    QCOMPARE(window.DisplayText(), QStringLiteral("12"));
    // 12 + 3 = 15 shows that the engine took the edited text as its operand; a change to the
    // field's text alone would not give this sum.
    window.Click({nPlus, n3, nEquals});
    QCOMPARE(window.DisplayText(), QStringLiteral("15"));

    QVERIFY(window.Focus(window.Display()));
    // The display holds the result 15. Inserting at offset 2 makes it "157", and deleting the
    // first character leaves "57", which the sum below then uses: 57 + 3 = 60.
    pEdit->insertText(2, QStringLiteral("7"));
    pEdit->deleteText(0, 1);
    QCOMPARE(window.DisplayText(), QStringLiteral("57"));
    window.Click({nPlus, n3, nEquals});
    QCOMPARE(window.DisplayText(), QStringLiteral("60"));
}

void FormAnnouncementTest::helpInfoButtonSaysWhatItDoesAndReadsEachKeyFunction()
{
    CMemoryProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    // The dialog is a local with the main frame as its parent. Being declared after the app, it is
    // destroyed first and takes itself off the frame's list of children, which would otherwise be
    // deleted with the frame.
    CHelpInfoDlg dlg(app.MainFrame());
    dlg.show();
    QAccessibleInterface* pButton = Accessible(dlg.m_btnKeyFace);
    QCOMPARE(pButton->text(QAccessible::Name), QStringLiteral("Next key function"));
    QCOMPARE(pButton->text(QAccessible::Description),
             QStringLiteral("Key Functions - Press button to cycle through key functions"));
    QLabel* pHeading = nullptr;
    // The heading is found by its visible text, which keeps its colon, while its accessible name
    // is worded differently. Changing the label's text makes this search fail.
    for (QLabel* pLabel : dlg.findChildren<QLabel*>())
        if (pLabel->text() == QStringLiteral("Operation Info:"))
            pHeading = pLabel;
    QVERIFY(pHeading);
    QCOMPARE(Accessible(pHeading)->text(QAccessible::Name), QStringLiteral("Operation Info heading"));
    // Tab passes the key text, which a screen reader would read a line of.
    QVERIFY(!(dlg.m_editKeyText->focusPolicy() & Qt::TabFocus));

    // Opening the dialog may have announced something; the comparison below is for the two clicks
    // alone, one key function each.
    Announcements().clear();
    QTest::mouseClick(dlg.m_btnKeyFace, Qt::LeftButton);
    QTest::mouseClick(dlg.m_btnKeyFace, Qt::LeftButton);
    // The whole text, however many lines it takes in the box.
    QCOMPARE(Announcements(), (QStringList{QStringLiteral("Equals, shows the results of the current calculation"),
                                           QStringLiteral("Memory Store, stores displayed value")}));
    QCOMPARE(Announcements().constLast(), dlg.m_editKeyText->toPlainText());
}

// The .moc file included next is named after this source file, not after the class, so the two
// names differ by one letter.
QTEST_MAIN(FormAnnouncementTest)
#include "FormAnnouncementsTest.moc"
