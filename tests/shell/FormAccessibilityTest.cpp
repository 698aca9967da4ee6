// What a screen reader finds in the main window, read through Qt's
// accessibility interface: every key's name and description, names that
// follow the INV and deg/rad faces with a name-change event each time, keys
// pressed through their accessibility action, the display field and the
// status bar.

#include "FormFixture.h"
#include "MemoryProfile.h"

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/frame/MainFrame.h"

#include <QAccessible>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <memory>
#include <vector>

using namespace Control;

namespace
{
// Qt hands accessibility events on only while the platform's accessibility
// is active, which on a desktop happens when a screen reader asks for it.
// The tests switch it on themselves and catch the events on their way out.
struct NameChange
{
    // AnnouncedNames compares this pointer by address and does not follow it, so an entry may
    // outlast its widget. A later widget could be given the same address, which is one reason the
    // log is emptied between tests.
    QObject* pObject;
    // The name as it read when the event was sent. Asking the object later would give its latest
    // name and lose the steps in between.
    QString strName;
};

// The update handler Qt takes is a plain function pointer with no room for context, so the handler
// and the tests share this one log through a function static.
std::vector<NameChange>& NameChanges()
{
    static std::vector<NameChange> changes;
    return changes;
}

// Runs inside the code that renames a key, so an event sent during a click is in the log by the
// time that click returns.
void RecordEvent(QAccessibleEvent* pEvent)
{
    if (pEvent->type() != QAccessible::NameChanged)
        return;
    // An event whose object has no interface is logged with an empty name rather than dropped, so
    // an unexpected announcement still makes a list comparison fail.
    QAccessibleInterface* pInterface = pEvent->accessibleInterface();
    NameChanges().push_back({pEvent->object(), pInterface ? pInterface->text(QAccessible::Name) : QString()});
}

// Qt keeps the interface in its own cache and owns it: callers must not delete it. A null object
// gives a null interface.
QAccessibleInterface* Accessible(QObject* pObject) { return QAccessible::queryAccessibleInterface(pObject); }

// Follows the interface without a check, so the object must exist and have one. A missing key
// crashes here instead of failing a comparison.
QString Name(QObject* pObject) { return Accessible(pObject)->text(QAccessible::Name); }

// The names the events announced for one object, in order.
QStringList AnnouncedNames(QObject* pObject)
{
    // Repeats are kept, so the list shows how often a name was announced as well as which: two
    // events with the same name give two entries.
    QStringList names;
    for (const NameChange& change : NameChanges())
        if (change.pObject == pObject)
            names << change.strName;
    return names;
}

// Presses a key the way an assistive tool does, and waits for the click.
bool PressThroughAccessibility(QAbstractButton* pKey)
{
    // The action interface is null for an object that offers no actions. That and a missing press
    // action both return false, so the caller's QVERIFY reports them and nothing waits for a click
    // that cannot come.
    QAccessibleActionInterface* pActions = Accessible(pKey)->actionInterface();
    if (!pActions || !pActions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    // The spy has to exist before the action runs, or a click sent from within doAction would go
    // uncounted.
    QSignalSpy clicked(pKey, &QAbstractButton::clicked);
    pActions->doAction(QAccessibleActionInterface::pressAction());
    // The action may return before the button has clicked, so the event loop is run until the
    // click arrives. The count must be exactly one: no click by the time limit gives false.
    return QTest::qWaitFor([&clicked] { return clicked.count() == 1; });
}

// The first object of the role in the tree under the interface.
QAccessibleInterface* FindRole(QAccessibleInterface* pInterface, QAccessible::Role role)
{
    // The search goes depth first and tests the starting object too, so a parent is found before
    // its children and an earlier child's subtree before a later child. Null means no object has
    // the role.
    if (pInterface->role() == role)
        return pInterface;
    for (int i = 0; i < pInterface->childCount(); ++i)
        if (QAccessibleInterface* pFound = FindRole(pInterface->child(i), role))
            return pFound;
    return nullptr;
}

// Every name under the interface, indented by depth, as a screen reader's
// object navigation would meet them.
void WalkNames(QAccessibleInterface* pInterface, int nDepth, QStringList& lines)
{
    // A nameless object adds no line but still counts as a level: a named child of a nameless
    // object at depth 1 is at depth 2 and gets four spaces.
    const QString strName = pInterface->text(QAccessible::Name);
    if (!strName.isEmpty())
        lines << QString(nDepth * 2, u' ') + strName;
    for (int i = 0; i < pInterface->childCount(); ++i)
        WalkNames(pInterface->child(i), nDepth + 1, lines);
}
} // namespace

// The handler and the active state are set once for the whole run, while each test builds its own
// window or application, so no mode or number is carried from one test to the next.
class FormAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyKeyIsNamedAndDescribedFromTheTable();
    void keysAreNamedForAScreenReaderThatComesLater();
    void keysAreNamedForWhatTheyDo_data();
    void keysAreNamedForWhatTheyDo();
    void inverseModeRenamesTheNineKeys_data();
    void inverseModeRenamesTheNineKeys();
    void angleKeyIsNamedForTheModeItsFaceShows();
    void namesFollowTheFacesOfShowAcceleratorKeys();
    void pressingThroughAccessibilityEqualsClicking();
    void displayIsATextFieldNamedDisplayWithTheShownNumber();
    void statusPaneIsAStatusBarReadingTheMessage();
    void walkingTheTreeReadsWhatTheKeysDo();
};

void FormAccessibilityTest::initTestCase()
{
    // The switch is reached through Qt's private platform headers. A platform plugin may have no
    // accessibility object, and the null check stops the run there, before the tests that use the
    // pointer unchecked.
    QPlatformAccessibility* pPlatform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(pPlatform);
    // While a handler is installed, Qt passes it the events in place of the platform. It goes in
    // before the switch is turned on, so nothing sent from then on is missed.
    QAccessible::installUpdateHandler(RecordEvent);
    pPlatform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

// Qt Test calls this before each test function and before each row of a data-driven one, so a row
// does not see the events of the row before it.
void FormAccessibilityTest::init() { NameChanges().clear(); }

// Compares each button with its own table entry, so a key added to the table is covered without a
// change here. The wording itself is checked by the literal rows of keysAreNamedForWhatTheyDo.
void FormAccessibilityTest::everyKeyIsNamedAndDescribedFromTheTable()
{
    FormWindow window;
    QVERIFY(window.bActive);
    for (const KeyInfo& key : KeyTable())
    {
        if (key.kind != ControlKind::PushButton)
            continue;
        CKeyButton* pKey = window.Key(key.nControl);
        QVERIFY2(pKey, qPrintable(QString::number(key.nControl)));
        QAccessibleInterface* pInterface = Accessible(pKey);
        QVERIFY(pInterface);
        // QVERIFY2 takes a bare character pointer. Holding the bytes in a local keeps that pointer
        // valid for all the checks of this key.
        const QByteArray what = pKey->objectName().toLatin1();
        QVERIFY2(pInterface->role() == QAccessible::Button, what);
        QCOMPARE(pInterface->text(QAccessible::Name), QString::fromLatin1(key.plain.pszName));
        const QString strDescription = pInterface->text(QAccessible::Description);
        // A prefix is compared because the keyboard hint follows the table's text, as in "Digit 7,
        // adds a 7 to the number being entered. Keyboard: 7".
        QVERIFY2(strDescription.startsWith(QString::fromLatin1(key.plain.pszDescription)), what);
        // Every key but x² can be pressed from the keyboard, and says how.
        QCOMPARE(strDescription.contains(QStringLiteral(". Keyboard: ")), key.nControl != nSquare);
        QVERIFY2(pKey->toolTip().startsWith(QString::fromLatin1(key.plain.pszDescription)), what);
    }
}

// A screen reader started after the program finds the keys named for the
// faces they show by then, and hears of the changes from then on.
void FormAccessibilityTest::keysAreNamedForAScreenReaderThatComesLater()
{
    QPlatformAccessibility* pPlatform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // A failed check returns from the test at once. The guard switches accessibility back on even
    // then; without it the tests that follow would wait for events with nobody listening.
    const auto listenAgain = qScopeGuard([pPlatform] { pPlatform->setActive(true); });
    // Switched off before the window is built, so the keys are made and INV is clicked with no
    // listener. The names must then come from the state of the keys and not from events sent
    // earlier.
    pPlatform->setActive(false);
    FormWindow window;
    QVERIFY(window.bActive);
    window.Click(nInv);

    // No key is clicked between switching on and reading the names, so they have to be right
    // without another change of face. Equals and Change sign stand for the keys INV leaves alone.
    pPlatform->setActive(true);
    QCOMPARE(Name(window.Key(nSin)), QStringLiteral("Arc sine"));
    QCOMPARE(Name(window.Key(nEquals)), QStringLiteral("Equals"));
    QCOMPARE(Accessible(window.Key(nSign))->text(QAccessible::Description),
             QStringLiteral("Sign change, changes the sign of the displayed value. Keyboard: F9"));
    // Drops whatever switching on may have sent, so the last check sees the second INV click
    // alone: one event, "Sine".
    NameChanges().clear();
    window.Click(nInv);
    QCOMPARE(Name(window.Key(nSin)), QStringLiteral("Sine"));
    QCOMPARE(AnnouncedNames(window.Key(nSin)), QStringList{QStringLiteral("Sine")});
}

// The expected texts are written out rather than taken from the table, so a wrong entry in the
// table shows up here. Each description is the full string, keyboard hint included.
void FormAccessibilityTest::keysAreNamedForWhatTheyDo_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    QTest::newRow("%") << nPercent << "Percent"
                       << "%, takes the percentage of the value displayed. Keyboard: P";
    QTest::newRow("pi") << nPi << "Pi"
                        << "Pi, the constant Pi, equals 3.14159265358979. Keyboard: I";
    QTest::newRow("log") << nLog << "Common logarithm"
                         << "log (base 10), takes the base 10 logarithm of the value in the display. Keyboard: G";
    QTest::newRow("ln") << nLn << "Natural logarithm"
                        << "natural log, takes the natural logarithm (base e) of the displayed value. Keyboard: L";
    QTest::newRow("MS") << nMS << "Memory store"
                        << "Memory Store, stores displayed value. Keyboard: S";
    QTest::newRow("SqRt") << nSqrt << "Square root"
                          << "Square Root, takes the square root of displayed value. Keyboard: Q";
    QTest::newRow("INV") << nInv << "Inverse mode"
                         << "INV, changes select function keys to inverse function mode. Keyboard: V";
    QTest::newRow("x squared, no keyboard key") << nSquare << "Square"
                                                << "Square, squares the value displayed";
    // A key with two ways to press it lists both in one hint, joined with "or".
    QTest::newRow("(")
        << nOpen << "Open parenthesis"
        << "left (open) parentheses, indicates the start of a parenthesis enclosed subcalculation. Keyboard: ( or Shift+9";
    QTest::newRow("+/-") << nSign << "Change sign"
                         << "Sign change, changes the sign of the displayed value. Keyboard: F9";
    QTest::newRow("7") << n7 << "Digit 7"
                       << "Digit 7, adds a 7 to the number being entered. Keyboard: 7";
    QTest::newRow("=") << nEquals << "Equals"
                       << "Equals, shows the results of the current calculation. Keyboard: =";
    QTest::newRow("<--") << nBackspace << "Backspace"
                         << "Backspace, deletes the last character typed. Keyboard: Backspace";
}

void FormAccessibilityTest::keysAreNamedForWhatTheyDo()
{
    QFETCH(int, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    FormWindow window;
    QAccessibleInterface* pInterface = Accessible(window.Key(control));
    QCOMPARE(pInterface->text(QAccessible::Name), name);
    QCOMPARE(pInterface->text(QAccessible::Description), description);
}

// Nine rows, INV itself among them, since its own face changes too. The last column is the start
// of the description and leaves out any keyboard hint, so the test compares it as a prefix.
void FormAccessibilityTest::inverseModeRenamesTheNineKeys_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QString>("plainName");
    QTest::addColumn<QString>("inverseName");
    QTest::addColumn<QString>("inverseDescription");

    QTest::newRow("INV") << nInv << "Inverse mode"
                         << "Inverse mode on"
                         << "INV (red), changes select function keys back to normal function mode";
    QTest::newRow("log") << nLog << "Common logarithm"
                         << "Ten to the x"
                         << "inverse log (base 10), displays 1 x 10 to the x power";
    QTest::newRow("ln") << nLn << "Natural logarithm"
                        << "e to the x"
                        << "inverse natural log, takes e raised to the x power";
    QTest::newRow("sin") << nSin << "Sine"
                         << "Arc sine"
                         << "inverse sin, takes the inverse sine of the value displayed";
    QTest::newRow("cos") << nCos << "Cosine"
                         << "Arc cosine"
                         << "inverse cos, takes the inverse cosine of the value displayed";
    QTest::newRow("tan") << nTan << "Tangent"
                         << "Arc tangent"
                         << "inverse tan, takes the inverse tangent of the value displayed";
    // In inverse mode this key has the same name as the separate Square root key, so the two are
    // told apart by control number and not by name.
    QTest::newRow("x squared") << nSquare << "Square"
                               << "Square root"
                               << "inverse square (square root), takes the square root of the displayed value";
    QTest::newRow("y to the x")
        << nPower << "y to the x"
        << "x-th root of y"
        << "inverse exponent (root), calculates xth root of y, the number displayed when this key is "
           "pressed is base (y), the second number entered is the xth root";
    QTest::newRow("e.000") << nSci << "Scientific notation"
                           << "Fixed notation"
                           << "floating point format, converts scientific notation to floating point notation";
}

void FormAccessibilityTest::inverseModeRenamesTheNineKeys()
{
    QFETCH(int, control);
    QFETCH(QString, plainName);
    QFETCH(QString, inverseName);
    QFETCH(QString, inverseDescription);
    FormWindow window;
    // Building the window may have sent name changes. They are cleared so that the exact lists
    // below count from the first INV click.
    NameChanges().clear();
    CKeyButton* pKey = window.Key(control);
    QCOMPARE(Name(pKey), plainName);

    window.Click(nInv);
    QCOMPARE(Name(pKey), inverseName);
    QVERIFY(Accessible(pKey)->text(QAccessible::Description).startsWith(inverseDescription));
    // Equality with a one-entry list checks two things: the change was announced, and it was
    // announced once. A key renamed twice by one click would fail.
    QCOMPARE(AnnouncedNames(pKey), QStringList{inverseName});

    window.Click(nInv);
    QCOMPARE(Name(pKey), plainName);
    // The log is not cleared between the clicks, so both events are there in order. For log that
    // is "Ten to the x", then "Common logarithm".
    QCOMPARE(AnnouncedNames(pKey), (QStringList{inverseName, plainName}));

    // Keys that INV leaves alone are not announced.
    for (const int nOther : {nSqrt, nPi, nDegRad, nPlus, nMS})
        QVERIFY2(AnnouncedNames(window.Key(nOther)).isEmpty(), qPrintable(Name(window.Key(nOther))));
}

void FormAccessibilityTest::angleKeyIsNamedForTheModeItsFaceShows()
{
    FormWindow window;
    NameChanges().clear();
    CKeyButton* pKey = window.Key(nDegRad);
    QCOMPARE(Name(pKey), QStringLiteral("Degrees"));
    window.Click(nDegRad);
    // The engine's mode is checked beside the name, so the name is tied to the real setting: 0
    // goes with "Radians".
    QCOMPARE(window.engine.m_nAngleMode, 0);
    QCOMPARE(Name(pKey), QStringLiteral("Radians"));
    window.Click(nDegRad);
    QCOMPARE(Name(pKey), QStringLiteral("Degrees"));
    QCOMPARE(AnnouncedNames(pKey), (QStringList{QStringLiteral("Radians"), QStringLiteral("Degrees")}));
    // The description says what the key does in either mode.
    QVERIFY(Accessible(pKey)->text(QAccessible::Description).startsWith(QStringLiteral("degrees/radians, switches")));
}

// Show Accelerator Keys puts the plain meanings' faces on every key whatever
// the modes: the names go with the faces, so nothing is said that is not shown.
void FormAccessibilityTest::namesFollowTheFacesOfShowAcceleratorKeys()
{
    FormWindow window;
    NameChanges().clear();
    window.pForm->OnShowAcceleratorKeys();
    // Key may give null for an entry that is not a key button, and such entries are passed over.
    // The announcements may be none or several, as long as none gives another name.
    for (const KeyInfo& key : KeyTable())
        if (CKeyButton* pKey = window.Key(key.nControl))
        {
            // Qt announces a text key whose text changes, under its same name.
            const QString strName = QString::fromLatin1(key.plain.pszName);
            QCOMPARE(Name(pKey), strName);
            for (const QString& strAnnounced : AnnouncedNames(pKey))
                QCOMPARE(strAnnounced, strName);
        }
    NameChanges().clear();

    // Both modes are switched first, so the second call has faces to put back. From the plain
    // state alone it could not be seen to override anything.
    window.Click({nInv, nDegRad});
    QCOMPARE(Name(window.Key(nSin)), QStringLiteral("Arc sine"));
    QCOMPARE(Name(window.Key(nDegRad)), QStringLiteral("Radians"));
    window.pForm->OnShowAcceleratorKeys();
    // The engine is still in inverse mode while the key reads "Sine". The name follows the face
    // shown, not the engine's state.
    QCOMPARE(window.engine.m_bInverse, 1);
    QCOMPARE(Name(window.Key(nSin)), QStringLiteral("Sine"));
    QCOMPARE(Name(window.Key(nDegRad)), QStringLiteral("Degrees"));
    QCOMPARE(AnnouncedNames(window.Key(nSin)), (QStringList{QStringLiteral("Arc sine"), QStringLiteral("Sine")}));
}

// Every key of the table in turn, after a number: what the action does is
// what the click does, step by step.
void FormAccessibilityTest::pressingThroughAccessibilityEqualsClicking()
{
    // The first two keys type 12, so the function keys that follow have a number to work on.
    // Entries without a handler are left out, as there is nothing to compare for them.
    std::vector<int> controls = {n1, n2};
    for (const KeyInfo& key : KeyTable())
        if (key.pfnHandler)
            controls.push_back(key.nControl);

    // A fingerprint is taken after every key, not just at the end, so a difference that a later
    // key would wipe out is still caught, and its place in the list tells which key caused it.
    QStringList pressed;
    {
        FormWindow window;
        QVERIFY(window.bActive);
        for (const int nControl : controls)
        {
            QVERIFY2(PressThroughAccessibility(window.Key(nControl)), qPrintable(Name(window.Key(nControl))));
            pressed << window.Fingerprint();
        }
    }
    QStringList clicked;
    {
        // A fresh window, made after the first one is gone, so both runs start from the same state
        // and neither can influence the other.
        FormWindow window;
        for (const int nControl : controls)
        {
            window.Click(nControl);
            clicked << window.Fingerprint();
        }
    }
    QCOMPARE(pressed, clicked);

    // The calculation a screen-reader user tried.
    FormWindow window;
    for (const int nControl : {n7, nPlus, n8, nEquals})
        QVERIFY(PressThroughAccessibility(window.Key(nControl)));
    QCOMPARE(window.DisplayText(), QStringLiteral("15"));
}

void FormAccessibilityTest::displayIsATextFieldNamedDisplayWithTheShownNumber()
{
    FormWindow window;
    QAccessibleInterface* pInterface = Accessible(window.Display());
    QCOMPARE(pInterface->role(), QAccessible::EditableText);
    QCOMPARE(pInterface->text(QAccessible::Name), QStringLiteral("Display"));
    // An exact match here, unlike the keys: the display's description is the table's text with no
    // keyboard hint after it.
    QCOMPARE(pInterface->text(QAccessible::Description), QString::fromLatin1(FindKey(nDisplay)->plain.pszDescription));
    QCOMPARE(pInterface->text(QAccessible::Value), QStringLiteral("0"));
    QVERIFY(pInterface->textInterface());

    window.Click({n1, n2, nPlus, n3, nEquals});
    // The interface was fetched before the clicks and is not fetched again, so this also shows
    // that it reads the field's current text: 12 + 3 gives 15.
    QCOMPARE(pInterface->text(QAccessible::Value), QStringLiteral("15"));
    QCOMPARE(pInterface->textInterface()->text(0, pInterface->textInterface()->characterCount()), QStringLiteral("15"));
}

void FormAccessibilityTest::statusPaneIsAStatusBarReadingTheMessage()
{
    // Declared before the app, which is given it, and so destroyed after it.
    CMemoryProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame* pFrame = app.MainFrame();
    QAccessibleInterface* pStatusBar = FindRole(Accessible(pFrame), QAccessible::StatusBar);
    QVERIFY(pStatusBar);
    // The status bar has no fixed title: its name is the message it shows, so reading the name
    // reads the message.
    QCOMPARE(pStatusBar->text(QAccessible::Name), QStringLiteral("Ready"));

    pFrame->OnCommand(ID_RESOLUTION_2);
    QCOMPARE(pStatusBar->text(QAccessible::Name), QStringLiteral("Precision = 2"));

    CCalculatorForm& form = pFrame->Form();
    // Types 2 * (3 + 4). The closing parenthesis completes the 7, but the multiplication still
    // waits for =, which is what brings up the pending message.
    for (const int nControl : {n2, nTimes, nOpen, n3, nPlus, n4, nClose})
        QTest::mouseClick(form.Key(nControl), Qt::LeftButton);
    QCOMPARE(pFrame->GetPaneText0(), QStringLiteral("Result pending, hit = key"));
    QCOMPARE(pStatusBar->text(QAccessible::Name), QStringLiteral("Result pending, hit = key"));
    // The precision command and the earlier keys may have announced messages of their own, so the
    // log is searched for this one and not compared whole.
    QVERIFY(AnnouncedNames(pStatusBar->object()).contains(QStringLiteral("Result pending, hit = key")));
}

// The keys as a screen reader's object navigation meets them, names only:
// a list of what the keys do, in tab order.
void FormAccessibilityTest::walkingTheTreeReadsWhatTheKeysDo()
{
    CMemoryProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame* pFrame = app.MainFrame();

    QStringList lines;
    WalkNames(Accessible(pFrame), 0, lines);
    // Printed for a person to read; no check depends on it. Without noquote the text would appear
    // in quotes with its line breaks escaped.
    qInfo().noquote() << "\n" + lines.join(u'\n');

    QStringList keyNames;
    QAccessibleInterface* pForm = Accessible(&pFrame->Form());
    // Direct children in child order, set against the whole table. An extra child, a missing key
    // or two keys swapped makes the lists differ.
    for (int i = 0; i < pForm->childCount(); ++i)
        keyNames << pForm->child(i)->text(QAccessible::Name);
    QStringList tableNames;
    for (const KeyInfo& key : KeyTable())
        tableNames << QString::fromLatin1(key.plain.pszName);
    QCOMPARE(keyNames, tableNames);
}

// Supplies a main() that creates the QApplication before any widget. The .moc file included after
// it is needed because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(FormAccessibilityTest)
#include "FormAccessibilityTest.moc"
