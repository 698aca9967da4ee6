// The keypad form's keys by mouse and keyboard: clicks, accelerators with the
// focus on a key and in the display, the framework keys that do nothing,
// dialog keys, mnemonics, the right button and the display's own edits.

#include "FormFixture.h"
#include "ShownToolTip.h"

#include "engine/CalculatorEngine.h"
#include "keypad/DisplayLimit.h"
#include "keypad/HeadlessWindow.h"

#include "shell/dialogs/DialogUnits.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <iterator>

using namespace Control;

namespace
{
// A keystroke as the rows of the keystroke tables give it: a name for the
// row, the key, its modifiers and text, and the keypad key it presses.
struct Keystroke
{
    const char* pszName;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* pszText;
    int nControl = 0;
};

// The keystroke's columns; a table adds its own after them.
void AddKeystrokeColumns()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
}
} // namespace

class FormKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void clickingEveryKeyRunsItsHandler_data();
    void clickingEveryKeyRunsItsHandler();
    void clickingAnyKeyOfTheTableIsItsHandler_data();
    void clickingAnyKeyOfTheTableIsItsHandler();
    void acceleratorPressesItsKey_data();
    void acceleratorPressesItsKey();
    void keysWithoutCommandChangeNothing_data();
    void keysWithoutCommandChangeNothing();
    void digitTypedInDisplayIsTheDigitKey();

    void firstFocusIsOnEquals();
    void tabAndShiftTabFollowTemplateOrder();
    void enterAndSpacePressTheFocusedKey();
    void enterInDisplayDoesNothing();
    void markedLettersAreMnemonicsOnlyWhileShown();

    void rightButtonOnFormIsBackspace();
    void pasteFromDisplayMenuBecomesTheEntry();
    void longPasteIsCutAsTheHeadlessWindowCutsIt_data();
    void longPasteIsCutAsTheHeadlessWindowCutsIt();
    void userEditsOfTheFocusedDisplayBecomeTheEntry();
    void keysShowTheirTooltips();
};

void FormKeysTest::clickingEveryKeyRunsItsHandler_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("display");

    QTest::newRow("digits 1 to 9 and 0") << QList<int>{n1, n2, n3, n4, n5, n6, n7, n8, n9, n0} << "1234567890";
    QTest::newRow("point") << QList<int>{n1, nPoint, n5} << "1.5";
    QTest::newRow("sign") << QList<int>{n5, nSign} << "-5";
    QTest::newRow("Clear") << QList<int>{n5, nClear} << "0";
    QTest::newRow("backspace") << QList<int>{n1, n2, nBackspace} << "1";
    QTest::newRow("+ and =") << QList<int>{n2, nPlus, n3, nEquals} << "5";
    QTest::newRow("-") << QList<int>{n7, nMinus, n2, nEquals} << "5";
    QTest::newRow("*") << QList<int>{n6, nTimes, n7, nEquals} << "42";
    QTest::newRow("/") << QList<int>{n8, nDivide, n2, nEquals} << "4";
    QTest::newRow("parentheses") << QList<int>{n2, nTimes, nOpen, n3, nPlus, n4, nClose, nEquals} << "14";
    QTest::newRow("MS, MR") << QList<int>{n5, nMS, nClear, nMR} << "5";
    QTest::newRow("scientific notation") << QList<int>{n1, nPoint, n5, nSci, n3} << "            1.5  003";
    QTest::newRow("1/x") << QList<int>{n4, nReciprocal} << "0.25";
    QTest::newRow("square root") << QList<int>{n9, nSqrt} << "3";
    QTest::newRow("square") << QList<int>{n3, nSquare} << "9";
    QTest::newRow("y^x") << QList<int>{n2, nPower, n3, nEquals} << "8";
    QTest::newRow("%") << QList<int>{n2, n0, n0, nPercent} << "2";
    QTest::newRow("pi") << QList<int>{nPi} << "3.1415926535898";
    QTest::newRow("log") << QList<int>{n1, n0, n0, nLog} << "2";
    QTest::newRow("ln") << QList<int>{n1, nLn} << "0";
    QTest::newRow("sin") << QList<int>{n3, n0, nSin} << "0.5";
    QTest::newRow("cos") << QList<int>{n6, n0, nCos} << "0.5";
    QTest::newRow("tan") << QList<int>{n4, n5, nTan} << "1";
    QTest::newRow("INV") << QList<int>{n2, nInv, nLog} << "100";
    QTest::newRow("deg/rad") << QList<int>{nDegRad, n9, n0, nSin} << "0.8939966636006";
}

void FormKeysTest::clickingEveryKeyRunsItsHandler()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, display);

    FormWindow window;
    QVERIFY(window.bActive);
    for (const int nControl : clicks)
        window.Click(nControl);
    QCOMPARE(window.DisplayText(), display);
}

// Every key of the key table, clicked after "12.5", changes what its handler
// changes when called directly: a button wired to another key's handler, or
// to none, shows.
void FormKeysTest::clickingAnyKeyOfTheTableIsItsHandler_data()
{
    QTest::addColumn<int>("control");
    for (const KeyInfo& key : KeyTable())
        if (key.pfnHandler)
            QTest::newRow(key.pszToken) << key.nControl;
}

void FormKeysTest::clickingAnyKeyOfTheTableIsItsHandler()
{
    QFETCH(int, control);
    const auto keys = {n1, n2, nPoint, n5, control};

    QString strClicked;
    {
        FormWindow window;
        QVERIFY(window.bActive);
        window.Click(keys);
        strClicked = window.Fingerprint();
    }
    FormWindow window;
    QVERIFY(window.bActive);
    window.Handle(keys);
    QCOMPARE(strClicked, window.Fingerprint());
}

// Each row is a keystroke and the key it must press. The keystroke, sent to
// the control with the focus after "( 7", must do exactly what that key's
// handler does from the same state, and something at all.
void FormKeysTest::acceleratorPressesItsKey_data()
{
    AddKeystrokeColumns();
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("inDisplay");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const Keystroke rows[] = {
        {"0", Qt::Key_0, none, "0", n0},
        {"1", Qt::Key_1, none, "1", n1},
        {"2", Qt::Key_2, none, "2", n2},
        {"3", Qt::Key_3, none, "3", n3},
        {"4", Qt::Key_4, none, "4", n4},
        {"5", Qt::Key_5, none, "5", n5},
        {"6", Qt::Key_6, none, "6", n6},
        {"7", Qt::Key_7, none, "7", n7},
        {"8", Qt::Key_8, none, "8", n8},
        {"9", Qt::Key_9, none, "9", n9},
        {"keypad 5", Qt::Key_5, keypad, "5", n5},
        {"keypad 0", Qt::Key_0, keypad, "0", n0},
        {".", Qt::Key_Period, none, ".", nPoint},
        {"keypad .", Qt::Key_Period, keypad, ".", nPoint},
        {"F9", Qt::Key_F9, none, "", nSign},
        {"C", Qt::Key_C, none, "c", nClear},
        {"Backspace", Qt::Key_Backspace, none, "\b", nBackspace},
        {"+ typed with Shift", Qt::Key_Plus, shift, "+", nPlus},
        {"keypad +", Qt::Key_Plus, keypad, "+", nPlus},
        {"-", Qt::Key_Minus, none, "-", nMinus},
        {"keypad -", Qt::Key_Minus, keypad, "-", nMinus},
        {"* typed with Shift", Qt::Key_Asterisk, shift, "*", nTimes},
        {"keypad *", Qt::Key_Asterisk, keypad, "*", nTimes},
        {"/", Qt::Key_Slash, none, "/", nDivide},
        {"keypad /", Qt::Key_Slash, keypad, "/", nDivide},
        {"=", Qt::Key_Equal, none, "=", nEquals},
        {"Shift+9", Qt::Key_9, shift, "(", nOpen},
        {"Shift+0", Qt::Key_0, shift, ")", nClose},
        {"( character", Qt::Key_ParenLeft, shift, "(", nOpen},
        {") character", Qt::Key_ParenRight, shift, ")", nClose},
        {"S", Qt::Key_S, none, "s", nMS},
        {"S with Caps Lock", Qt::Key_S, none, "S", nMS},
        {"R", Qt::Key_R, none, "r", nMR},
        {"E", Qt::Key_E, none, "e", nSci},
        {"X", Qt::Key_X, none, "x", nReciprocal},
        {"Q", Qt::Key_Q, none, "q", nSqrt},
        {"Y", Qt::Key_Y, none, "y", nPower},
        {"P", Qt::Key_P, none, "p", nPercent},
        {"I", Qt::Key_I, none, "i", nPi},
        {"G", Qt::Key_G, none, "g", nLog},
        {"L", Qt::Key_L, none, "l", nLn},
        {"N", Qt::Key_N, none, "n", nSin},
        {"O", Qt::Key_O, none, "o", nCos},
        {"T", Qt::Key_T, none, "t", nTan},
        {"V", Qt::Key_V, none, "v", nInv},
        {"D", Qt::Key_D, none, "d", nDegRad},
    };
    for (const Keystroke& row : rows)
        for (const bool bInDisplay : {false, true})
            QTest::addRow("%s, focus %s", row.pszName, bInDisplay ? "in the display" : "on a key")
                << int(row.key) << int(row.modifiers) << QString::fromLatin1(row.pszText) << row.nControl << bInDisplay;
}

void FormKeysTest::acceleratorPressesItsKey()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, control);
    QFETCH(bool, inDisplay);

    QString strBefore;
    QString strExpected;
    {
        FormWindow reference;
        QVERIFY(reference.bActive);
        QVERIFY(reference.Focus(inDisplay ? static_cast<QWidget*>(reference.Display()) : reference.Key(nEquals)));
        reference.Handle({nOpen, n7});
        strBefore = reference.Fingerprint();
        reference.Handle(control);
        strExpected = reference.Fingerprint();
    }
    QVERIFY2(strExpected != strBefore, "the key must have an effect from this state");

    FormWindow window;
    QVERIFY(window.bActive);
    QWidget* pFocus = inDisplay ? static_cast<QWidget*>(window.Display()) : window.Key(nEquals);
    QVERIFY(window.Focus(pFocus));
    window.Handle({nOpen, n7});
    QCOMPARE(window.Fingerprint(), strBefore);
    QTest::sendKeyEvent(QTest::Click, pFocus, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(window.Fingerprint(), strExpected);
}

// Framework commands without a handler, and keys that are no accelerator:
// nothing changes, neither the calculation nor the display field's text or
// the clipboard, wherever the focus is.
void FormKeysTest::keysWithoutCommandChangeNothing_data()
{
    AddKeystrokeColumns();
    QTest::addColumn<bool>("inDisplay");

    const Keystroke rows[] = {
        {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, "\x03"},
        {"Ctrl+Insert", Qt::Key_Insert, Qt::ControlModifier, ""},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, "\x18"},
        {"Shift+Delete", Qt::Key_Delete, Qt::ShiftModifier, ""},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier, "\x16"},
        {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier, ""},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
        {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, ""},
        {"F6", Qt::Key_F6, Qt::NoModifier, ""},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, ""},
        {"A (the square key has no keyboard key)", Qt::Key_A, Qt::NoModifier, "a"},
        {"Shift+C", Qt::Key_C, Qt::ShiftModifier, "C"},
        {"Ctrl+S is not S", Qt::Key_S, Qt::ControlModifier, "\x13"},
        {"Alt+1 while the marks are hidden", Qt::Key_1, Qt::AltModifier, "1"},
        {"Enter is not =", Qt::Key_Return, Qt::NoModifier, "\r"},
    };
    for (const Keystroke& row : rows)
        for (const bool bInDisplay : {false, true})
        {
            // Enter on a key presses that key; that is tested on its own.
            if (row.key == Qt::Key_Return && !bInDisplay)
                continue;
            QTest::addRow("%s, focus %s", row.pszName, bInDisplay ? "in the display" : "on a key")
                << int(row.key) << int(row.modifiers) << QString::fromLatin1(row.pszText) << bInDisplay;
        }
}

void FormKeysTest::keysWithoutCommandChangeNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(bool, inDisplay);

    FormWindow window;
    QVERIFY(window.bActive);
    QWidget* pFocus = inDisplay ? static_cast<QWidget*>(window.Display()) : window.Key(nEquals);
    QVERIFY(window.Focus(pFocus));
    window.Handle({n1, n2, n3});
    // A selection for copy and cut to take, and something for paste to give.
    window.Display()->setSelection(1, 1);
    QApplication::clipboard()->setText(QStringLiteral("99"));
    const QString strBefore = window.Fingerprint();

    QTest::sendKeyEvent(QTest::Click, pFocus, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(window.Fingerprint(), strBefore);
    QCOMPARE(window.DisplayText(), QStringLiteral("123"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("99"));
}

void FormKeysTest::digitTypedInDisplayIsTheDigitKey()
{
    FormWindow window;
    QVERIFY(window.bActive);
    QVERIFY(window.Focus(window.Display()));
    window.Display()->setCursorPosition(0);
    QTest::keyClicks(window.Display(), QStringLiteral("5a7"));
    // At the end, as the digit keys append; the letter is refused.
    QCOMPARE(window.DisplayText(), QStringLiteral("57"));
    QCOMPARE(window.engine.m_strEntry, std::string("57"));
    QVERIFY(window.Display()->hasFocus());
}

void FormKeysTest::firstFocusIsOnEquals()
{
    FormWindow window;
    QVERIFY(window.bActive);
    QCOMPARE(QApplication::focusWidget(), window.Key(nEquals));
}

void FormKeysTest::tabAndShiftTabFollowTemplateOrder()
{
    const int order[] = {nEquals, nDisplay,    nClear, n1,         n2,     n3,     n4,       n5,     n6,      n7,
                         n8,      n9,          n0,     nSign,      nPoint, nPlus,  nMinus,   nTimes, nDivide, nMS,
                         nMR,     nReciprocal, nSqrt,  nSquare,    nSci,   nPower, nPercent, nPi,    nLog,    nLn,
                         nSin,    nCos,        nTan,   nBackspace, nInv,   nOpen,  nClose,   nDegRad};
    FormWindow window;
    QVERIFY(window.bActive);
    const auto control = [&window](QWidget* pWidget) {
        if (pWidget == window.Display())
            return nDisplay;
        const CKeyButton* pKey = qobject_cast<CKeyButton*>(pWidget);
        return pKey ? pKey->Key().nControl : 0;
    };

    QCOMPARE(control(QApplication::focusWidget()), nEquals);
    for (size_t n = 1; n <= std::size(order); ++n)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(control(QApplication::focusWidget()), order[n % std::size(order)]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(control(QApplication::focusWidget()), nDegRad);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(control(QApplication::focusWidget()), nClose);
}

void FormKeysTest::enterAndSpacePressTheFocusedKey()
{
    FormWindow window;
    QVERIFY(window.bActive);
    window.Click(n1);
    QCOMPARE(QApplication::focusWidget(), window.Key(n1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(window.DisplayText(), QStringLiteral("11"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.DisplayText(), QStringLiteral("111"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(window.DisplayText(), QStringLiteral("1111"));

    // After a calculation the focus is on "=", and Enter is a second "=".
    FormWindow twice;
    QVERIFY(twice.bActive);
    twice.Click({n2, nPlus, n3, nEquals, nEquals});
    FormWindow entered;
    QVERIFY(entered.bActive);
    entered.Click({n2, nPlus, n3, nEquals});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(entered.Fingerprint(), twice.Fingerprint());
}

void FormKeysTest::enterInDisplayDoesNothing()
{
    FormWindow window;
    QVERIFY(window.bActive);
    QVERIFY(window.Focus(window.Display()));
    window.Handle({n2, nPlus, n3});
    const QString strBefore = window.Fingerprint();
    QTest::keyClick(window.Display(), Qt::Key_Return);
    QTest::keyClick(window.Display(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(window.Fingerprint(), strBefore);
}

void FormKeysTest::markedLettersAreMnemonicsOnlyWhileShown()
{
    FormWindow window;
    QVERIFY(window.bActive);
    window.pForm->OnShowAcceleratorKeys();
    // A mnemonic starts its key's animated click at once: the key goes down
    // before the key press returns and comes up with the click.
    QTest::keyClick(window.Key(nEquals), Qt::Key_1, Qt::AltModifier);
    QVERIFY(window.Key(n1)->isDown());
    QTest::keyClick(window.Key(nEquals), Qt::Key_6, Qt::AltModifier);
    QTRY_COMPARE(window.DisplayText(), QStringLiteral("16"));
    // The square-root key shows an icon; its text "S&qRt" is still a mnemonic.
    QTest::keyClick(window.Key(nEquals), Qt::Key_Q, Qt::AltModifier);
    QTRY_COMPARE(window.DisplayText(), QStringLiteral("4"));
    QTest::keyClick(window.Key(nEquals), Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(window.DisplayText(), QStringLiteral("0"));

    window.pForm->OnShowAcceleratorKeys();
    window.Handle(n5);
    QTest::keyClick(window.Key(nEquals), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(window.Key(nEquals), Qt::Key_3, Qt::AltModifier);
    // No click was started, so none can finish later.
    for (const KeyInfo& key : KeyTable())
        if (const CKeyButton* pKey = window.Key(key.nControl))
            QVERIFY2(!pKey->isDown(), key.pszToken);
    QCOMPARE(window.DisplayText(), QStringLiteral("5"));
}

void FormKeysTest::rightButtonOnFormIsBackspace()
{
    FormWindow window;
    QVERIFY(window.bActive);
    const CDialogUnits units(window.pForm->font());
    // Left of the MS key, between the display and the icon keys: no control.
    const QPoint empty = units.Rect(40, 30, 1, 1).topLeft();
    QCOMPARE(window.pForm->childAt(empty), nullptr);

    window.Click({n1, n2, n3});
    QTest::mousePress(window.pForm, Qt::RightButton, {}, empty);
    QTest::mouseRelease(window.pForm, Qt::RightButton, {}, empty);
    QCOMPARE(window.DisplayText(), QStringLiteral("12"));

    // On a key or in the display it is no backspace.
    QTest::mouseClick(window.Key(n5), Qt::RightButton);
    QCOMPARE(window.DisplayText(), QStringLiteral("12"));
    QCOMPARE(window.engine.m_strEntry, std::string("12"));

    // With a result on show there is nothing to delete.
    window.Click({nPlus, n1, nEquals});
    QTest::mousePress(window.pForm, Qt::RightButton, {}, empty);
    QCOMPARE(window.DisplayText(), QStringLiteral("13"));
}

void FormKeysTest::pasteFromDisplayMenuBecomesTheEntry()
{
    FormWindow window;
    QVERIFY(window.bActive);
    QApplication::clipboard()->setText(QStringLiteral("3.5abc"));
    window.Click(n9);
    QVERIFY(window.Focus(window.Display()));
    window.Display()->selectAll();

    QStringList menuItems;
    QTimer::singleShot(0, this, [&menuItems] {
        QMenu* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(pMenu);
        for (QAction* pAction : pMenu->actions())
            if (!pAction->isSeparator())
                menuItems << pAction->text();
        for (QAction* pAction : pMenu->actions())
            if (pAction->text() == QStringLiteral("&Paste"))
                pAction->trigger();
        pMenu->close();
    });
    const QPoint centre = window.Display()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, window.Display()->mapToGlobal(centre));
    QApplication::sendEvent(window.Display(), &event);

    QCOMPARE(menuItems, (QStringList{"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"}));
    QCOMPARE(window.DisplayText(), QStringLiteral("3.5abc"));
    // The menu held the focus while the paste happened; the display still
    // counted as focused, so the pasted text is the entry.
    QCOMPARE(window.engine.m_strEntry, std::string("3.5abc"));
    window.Click({nPlus, n1, nEquals});
    QCOMPARE(window.DisplayText(), QStringLiteral("4.5"));
}

void FormKeysTest::longPasteIsCutAsTheHeadlessWindowCutsIt_data()
{
    QTest::addColumn<QString>("pasted");

    QTest::newRow("digits") << QString(40000, QLatin1Char('0'));
    QTest::newRow("two-byte characters") << QString(40000, QChar(0xe9));
    QTest::newRow("character beyond FFFF at the limit")
        << QString(static_cast<int>(nDisplayLimit) - 1, QLatin1Char('a')) + QString::fromUtf8("\xf0\x9f\x98\x80");
}

// The one display limit: the form's line edit and the headless window cut a
// long paste alike, and keys beyond the limit change neither the display nor
// the number used.
void FormKeysTest::longPasteIsCutAsTheHeadlessWindowCutsIt()
{
    QFETCH(QString, pasted);
    FormWindow window;
    QVERIFY(window.bActive);
    QCOMPARE(window.Display()->maxLength(), static_cast<int>(nDisplayLimit));
    QApplication::clipboard()->setText(pasted);
    QVERIFY(window.Focus(window.Display()));
    window.Display()->selectAll();
    window.Display()->paste();

    CCalculatorEngine headlessEngine;
    CHeadlessWindow headless;
    CCalculatorView headlessView(headlessEngine, headless);
    headless.Attach(&headlessView);
    headless.FocusDisplay(true);
    headless.EditDisplay(pasted.toStdString());
    QCOMPARE(window.engine.m_strEntry, headless.GetDisplayText());
    QCOMPARE(window.DisplayText().toStdString(), window.engine.m_strEntry);

    const QString strFull = window.DisplayText();
    if (strFull.size() == static_cast<int>(nDisplayLimit))
    {
        window.Click(n5);
        QCOMPARE(window.DisplayText(), strFull);
        QCOMPARE(window.DisplayText().toStdString(), window.engine.m_strEntry);
    }
}

void FormKeysTest::userEditsOfTheFocusedDisplayBecomeTheEntry()
{
    FormWindow window;
    QVERIFY(window.bActive);
    CCalculatorView& view = window.pForm->View();

    // The program's own change, with the focus elsewhere: the entry stays.
    window.pForm->SetDisplayText("42");
    QCOMPARE(window.DisplayText(), QStringLiteral("42"));
    QCOMPARE(view.m_bDisplayFocused, 0);
    QCOMPARE(window.engine.m_strEntry, std::string());

    QVERIFY(window.Focus(window.Display()));
    QCOMPARE(view.m_bDisplayFocused, 1);
    // The program's own change while focused stays out of the entry...
    window.pForm->SetDisplayText("123");
    QCOMPARE(window.engine.m_strEntry, std::string());
    // ...so keys typed there calculate as anywhere else.
    QTest::keyClicks(window.Display(), QStringLiteral("2+3="));
    QCOMPARE(window.DisplayText(), QStringLiteral("5"));
    // The user's edit becomes the entry.
    window.pForm->SetDisplayText("123");
    QTest::keyClick(window.Display(), Qt::Key_Home);
    QTest::keyClick(window.Display(), Qt::Key_Delete);
    QCOMPARE(window.DisplayText(), QStringLiteral("23"));
    QCOMPARE(window.engine.m_strEntry, std::string("23"));
    QCOMPARE(view.m_strDisplay, std::string("23"));

    QVERIFY(window.Focus(window.Key(n5)));
    QCOMPARE(view.m_bDisplayFocused, 0);
}

// The names and descriptions a screen reader reads are the accessibility
// tests' (FormAccessibilityTest.cpp); the tooltips are shown to everyone.
void FormKeysTest::keysShowTheirTooltips()
{
    FormWindow window;
    QVERIFY(window.bActive);
    for (const KeyInfo& key : KeyTable())
    {
        CKeyButton* pKey = window.Key(key.nControl);
        if (!pKey)
            continue;
        QVERIFY2(ShownToolTip(pKey).startsWith(QString::fromLatin1(key.plain.pszDescription)),
                 pKey->objectName().toLatin1());
    }
    QCOMPARE(ShownToolTip(window.Key(nOpen)),
             QStringLiteral("left (open) parentheses, indicates the start of a parenthesis enclosed "
                            "subcalculation\nKeyboard: ( or Shift+9"));
    QVERIFY(!ShownToolTip(window.Key(nSquare)).contains(QStringLiteral("Keyboard")));

    // An icon key's tooltip tells what the face it shows does, so it follows
    // the mode, also for a key whose tooltip was shown before.
    QVERIFY(ShownToolTip(window.Key(nSin)).startsWith(QStringLiteral("sin, takes the sine")));
    window.Click(nInv);
    QVERIFY(ShownToolTip(window.Key(nSin)).startsWith(QStringLiteral("inverse sin, takes the inverse sine")));
    window.Click(nInv);
    QVERIFY(ShownToolTip(window.Key(nSin)).startsWith(QStringLiteral("sin, takes the sine")));
}

QTEST_MAIN(FormKeysTest)
#include "FormKeysTest.moc"
