// The main frame: shape, caption, status bar, menus and the Settings and Help
// commands, on a profile in memory.

#include "MemoryProfile.h"

#include "engine/CalculatorEngine.h"
#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorDoc.h"
#include "shell/form/AcceleratorTable.h"
#include "shell/form/CalculatorForm.h"
#include "shell/form/KeySequences.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include <memory>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace
{
// Drives a whole calculator application through its main frame and checks the effects of each
// command on the engine, the status pane, the check marks and the stored settings. Qt Test calls
// init() before each test and cleanup() after it, so each test gets a new application on an empty
// in-memory profile. Commands arrive as triggered actions, direct OnCommand() calls or simulated
// menu keys. The profile's log is emptied once the application is up, so a test can compare it
// with exactly the writes it caused.
const int resolutionItems[] = {ID_RESOLUTION_2, ID_RESOLUTION_4, ID_RESOLUTION_6, ID_RESOLUTION_MAX};

// The title is compared with its ampersand, so callers pass "&File" and not "File". The result is
// nullptr when no title matches.
QMenu* TopMenu(CMainFrame& frame, const QString& strTitle)
{
    for (QAction* pAction : frame.menuBar()->actions())
    {
        if (pAction->text() == strTitle)
            return pAction->menu();
    }
    return nullptr;
}

// The items of a menu as "text|prompt-less" lines: text, and a ">" for a popup.
QStringList MenuTexts(QMenu* pMenu)
{
    QStringList texts;
    for (QAction* pAction : pMenu->actions())
    {
        // A popup's items follow its title directly in the same flat list: "&Resolution >" comes
        // first, then its four items, then the item after the popup. A separator, having no text,
        // would appear as an empty entry.
        if (pAction->menu())
            texts << pAction->text() + QStringLiteral(" >") << MenuTexts(pAction->menu());
        else
            texts << pAction->text();
    }
    return texts;
}

// Wine's X11 driver iconifies a window through the window manager, and the
// test's X server has none: the window stays as it is. Windows itself always
// can.
bool CanMinimise()
{
#if defined(Q_OS_WIN)
    // This only looks up a module already loaded in the process and takes no reference to it, so
    // there is nothing to free.
    const HMODULE hNtdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version and that of Windows does not. A missing export, or no
    // module handle at all, therefore counts as Windows.
    return !hNtdll || !GetProcAddress(hNtdll, "wine_get_version");
#else
    return true;
#endif
}
} // namespace

class FrameTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void captionShapeAndPanesAtStart();
    void windowCannotBeResizedOrMaximisedButMinimised();
    void menuBarAsDescribed();
    void commandKeysAreTheFramesShortcuts();
    // Qt Test pairs this with resolutionCommands() by the _data suffix and runs that test once per
    // row, with init() and cleanup() around each row.
    void resolutionCommands_data();
    void resolutionCommands();
    void resolutionKeepsTheDisplayUntilTheNextResult();
    void topmostTogglesAndStoresWithoutStatus();
    void precedenceTogglesAndLeavesTheCalculationAlone();
    void checkMarksAreComputedWhenTheMenuOpens();
    void menuPromptsWhileHighlightedAndReadyWhenClosed();
    void chosenItemLeavesItsOwnStatusText();
    void showAcceleratorKeysTogglesTheForm();
    void formWritesStatusPaneZero();

private:
    // The application writes into this very object, so it must outlive m_pApp. Members are
    // destroyed in reverse order of declaration, which is why it stands before the application.
    CMemoryProfile m_profile;
    std::unique_ptr<CCalculatorApp> m_pApp;
    // This and m_pEngine are borrowed from the application. init() fetches them anew for each
    // test, and neither may be used once cleanup() has run.
    CMainFrame* m_pFrame = nullptr;
    CCalculatorEngine* m_pEngine = nullptr;
};

void FrameTest::init()
{
    // A fresh profile has no stored values, so reads give the caller's default and nothing written
    // by one test reaches the next.
    m_profile = CMemoryProfile();
    m_pApp = std::make_unique<CCalculatorApp>(m_profile);
    // A failure here makes Qt Test skip the test function, so the tests can use m_pFrame and
    // m_pEngine without checking them.
    QVERIFY(m_pApp->InitInstance());
    m_pFrame = m_pApp->MainFrame();
    m_pEngine = m_pApp->Document()->m_pEngine.get();
    m_pFrame->activateWindow();
    // Shortcuts and menu mnemonics work only in the active window, so the key clicks in the menu
    // tests depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
    // This comes last so that whatever was logged during start-up is gone. Cleared earlier, those
    // entries would break the exact comparisons of the log.
    m_profile.m_log.clear();
}

// Destroys the application while m_profile is still alive, and before the next init() replaces the
// profile's contents.
void FrameTest::cleanup() { m_pApp.reset(); }

void FrameTest::captionShapeAndPanesAtStart()
{
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    // Set once the keypad has been painted.
    QTRY_VERIFY(!m_pFrame->windowIcon().isNull());
    QCOMPARE(m_pFrame->GetPaneText(0), QStringLiteral("Ready"));
    // Neither the offscreen platform nor native Wayland (where the test also
    // runs) can tell the lock states: blank indicators.
    for (int nPane = 1; nPane <= 3; ++nPane)
        QCOMPARE(m_pFrame->GetPaneText(nPane), QString());
    // The CAP pane is half as wide as its text needs, so narrower than NUM's.
    const auto* pCap = m_pFrame->statusBar()->findChild<QLabel*>(QStringLiteral("pane1"));
    const auto* pNum = m_pFrame->statusBar()->findChild<QLabel*>(QStringLiteral("pane2"));
    // findChild() gives nullptr when no label has the name, so both are checked before their
    // widths are read.
    QVERIFY(pCap && pNum);
    QVERIFY(pCap->width() < pNum->width());
    QVERIFY(pCap->width() > 0);
    // The form fills the frame above the status bar.
    QCOMPARE(m_pFrame->centralWidget(), &m_pFrame->Form());
}

void FrameTest::windowCannotBeResizedOrMaximisedButMinimised()
{
    const Qt::WindowFlags flags = m_pFrame->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes fix the window's size: Qt clamps any resize() to them, so
    // both the larger and the halved request below end at the same size.
    QCOMPARE(m_pFrame->minimumSize(), m_pFrame->maximumSize());

    const QSize size = m_pFrame->size();
    QCOMPARE(size, m_pFrame->minimumSize());
    m_pFrame->resize(size + QSize(80, 60));
    QCOMPARE(m_pFrame->size(), size);
    m_pFrame->resize(size / 2);
    QCOMPARE(m_pFrame->size(), size);

    // A maximise request (Qt's title bar on native Wayland has the button)
    // leaves the window as it was.
    m_pFrame->showMaximized();
    // The window system may report the state change later, so this is polled rather than checked
    // once.
    QTRY_VERIFY(!m_pFrame->isMaximized());
    QVERIFY(m_pFrame->isVisible());
    QCOMPARE(m_pFrame->size(), size);

    m_pFrame->showMinimized();
    if (CanMinimise())
        QVERIFY(m_pFrame->isMinimized());
    // Undoes the minimising, so that the size checks that follow are made on a normal window.
    m_pFrame->showNormal();
    QCOMPARE(m_pFrame->size(), size);
    // A new document fits the frame to the form again: no change.
    m_pFrame->OnCommand(ID_FILE_NEW);
    QCOMPARE(m_pFrame->size(), size);
}

void FrameTest::menuBarAsDescribed()
{
    QStringList titles;
    for (QAction* pAction : m_pFrame->menuBar()->actions())
        titles << pAction->text();
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The one-item list below has no comma and needs none.
    QCOMPARE(titles, (QStringList{"&File", "&Settings", "&Help"}));
    QCOMPARE(MenuTexts(TopMenu(*m_pFrame, QStringLiteral("&File"))), QStringList{"E&xit"});
    QCOMPARE(MenuTexts(TopMenu(*m_pFrame, QStringLiteral("&Settings"))),
             (QStringList{"&Resolution >", "00.xx (&2)", "00.xxxx (&4)", "00.xxxxxx (&6)", "&Max (up to 14)",
                          "&Make Topmost Window", "&Use Order of Precedence"}));
    QCOMPARE(MenuTexts(TopMenu(*m_pFrame, QStringLiteral("&Help"))),
             (QStringList{"&About Quibbo Scientific", "Help &Info", "&Show Accelerator Keys"}));
    // No item shows a key: the document keys and F1 have no menu items.
    for (QMenu* pMenu : m_pFrame->menuBar()->findChildren<QMenu*>())
    {
        for (QAction* pAction : pMenu->actions())
            QVERIFY2(pAction->shortcut().isEmpty(), qPrintable(pAction->text()));
    }
}

// Each key of the command table is one key, a shortcut of the frame's that
// gives its command, and no key of the keypad's, which would take it first.
void FrameTest::commandKeysAreTheFramesShortcuts()
{
    const CAcceleratorTable accelerators;
    for (const CommandInfo& command : CommandTable())
    {
        // One command may have several keys, and each of them is checked on its own.
        for (const QKeySequence& sequence : KeySequences(command.pszKeys))
        {
            const QByteArray what = QByteArray::number(command.nCommand) + ' ' + command.pszKeys;
            // A QKeySequence can hold several key combinations pressed one after another. Just one
            // is allowed here, because the event built below carries only sequence[0].
            QVERIFY2(sequence.count() == 1 && sequence[0].key() != Qt::Key_unknown, what);
            const QKeyEvent event(QEvent::KeyPress, sequence[0].key(), sequence[0].keyboardModifiers());
            // The event is only translated, never sent, so no command runs. Kind::None means that
            // the keypad's table does not claim the key.
            QVERIFY2(accelerators.Translate(event).kind == CAcceleratorTable::Kind::None, what);
            QList<QAction*> shortcuts;
            for (QAction* pAction : m_pFrame->actions())
            {
                if (pAction->shortcuts().contains(sequence))
                    shortcuts << pAction;
            }
            // None would leave the key dead, and two would make it ambiguous, in which case Qt
            // triggers neither action. The check also ensures that front() below has an element.
            QVERIFY2(shortcuts.size() == 1, what);
            // With this context the key works wherever the focus is in the frame's window, for
            // instance on a keypad button.
            QCOMPARE(shortcuts.front()->shortcutContext(), Qt::WindowShortcut);
        }
    }
}

void FrameTest::resolutionCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("status");

    // The int() casts give each value the exact type of its column, which Qt Test checks when the
    // row is filled.
    QTest::newRow("00.xx (&2)") << int(ID_RESOLUTION_2) << 2 << QStringLiteral("Precision = 2");
    QTest::newRow("00.xxxx (&4)") << int(ID_RESOLUTION_4) << 4 << QStringLiteral("Precision = 4");
    QTest::newRow("00.xxxxxx (&6)") << int(ID_RESOLUTION_6) << 6 << QStringLiteral("Precision = 6");
    QTest::newRow("&Max (up to 14)") << int(ID_RESOLUTION_MAX) << 14 << QStringLiteral("Precision = MAX");
}

void FrameTest::resolutionCommands()
{
    QFETCH(int, command);
    QFETCH(int, precision);
    QFETCH(QString, status);

    // Start from a precision that no item has.
    m_pEngine->m_nPrecision = 9;
    m_pFrame->CommandAction(command)->trigger();

    QCOMPARE(m_pEngine->m_nPrecision, precision);
    QCOMPARE(m_pFrame->GetPaneText0(), status);
    // The log must hold this one entry and nothing else: for the second row, "write
    // Settings/Precision=4". A second write, or a read, would fail the test.
    QCOMPARE(m_profile.m_log, QStringList{QStringLiteral("write Settings/Precision=%1").arg(precision)});
    // The four items exclude one another, so the chosen one is marked and the other three are not.
    for (const int nOther : resolutionItems)
        QCOMPARE(m_pFrame->IsCommandChecked(nOther), nOther == command);
}

void FrameTest::resolutionKeepsTheDisplayUntilTheNextResult()
{
    CCalculatorView& view = m_pFrame->Form().View();
    view.On2();
    view.OnDivide();
    view.On3();
    view.OnEquals();
    const QString strMax = QString::fromStdString(m_pFrame->Form().GetDisplayText());
    QCOMPARE(strMax, QStringLiteral("0.6666666666667"));

    m_pFrame->OnCommand(ID_RESOLUTION_2);
    // The command changes the precision but does not format the shown number again.
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), strMax);
    // Multiplying by 1 keeps the value and makes a new result, so only the formatting can differ:
    // 0.666... to two decimals is 0.67.
    view.OnMultiply();
    view.On1();
    view.OnEquals();
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("0.67"));
}

void FrameTest::topmostTogglesAndStoresWithoutStatus()
{
    // A marker text: if the command wrote any status of its own, the comparison at the end would
    // show it.
    m_pFrame->SetPaneText0(QStringLiteral("unchanged"));
    QAction* pAction = m_pFrame->CommandAction(ID_MAKE_TOPMOST_WINDOW);

    pAction->trigger();
    QCOMPARE(m_pFrame->m_bTopmost, 1);
    QVERIFY(m_pFrame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The widget's flags and those of the native window behind it are held separately, so both are
    // checked. Changing a widget's window flags can also hide it, hence the check for visibility.
    QVERIFY(m_pFrame->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_pFrame->isVisible());
    QVERIFY(m_pFrame->IsCommandChecked(ID_MAKE_TOPMOST_WINDOW));

    pAction->trigger();
    QCOMPARE(m_pFrame->m_bTopmost, 0);
    QVERIFY(!m_pFrame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!m_pFrame->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(m_pFrame->isVisible());
    QVERIFY(!m_pFrame->IsCommandChecked(ID_MAKE_TOPMOST_WINDOW));

    QCOMPARE(m_profile.m_log, (QStringList{"write Settings/Topmost=1", "write Settings/Topmost=0"}));
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("unchanged"));
    // The shape survives the change of flags.
    QVERIFY(!m_pFrame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

void FrameTest::precedenceTogglesAndLeavesTheCalculationAlone()
{
    CCalculatorView& view = m_pFrame->Form().View();
    view.On2();
    view.OnAdd();
    view.On3();
    m_pFrame->SetPaneText0(QStringLiteral("unchanged"));
    // A copy of the whole engine, taken with 2 + 3 keyed and not yet evaluated. The fields
    // compared below must come through the command unchanged.
    const CCalculatorEngine before = *m_pEngine;
    const std::string strDisplay = m_pFrame->Form().GetDisplayText();

    m_pFrame->CommandAction(ID_USE_ORDER_OF_PRECEDENCE)->trigger();
    // With an empty profile precedence starts on, so the first trigger turns it off.
    QCOMPARE(m_pEngine->m_bPrecedence, 0);
    QVERIFY(!m_pFrame->IsCommandChecked(ID_USE_ORDER_OF_PRECEDENCE));
    QCOMPARE(m_pEngine->m_strEntry, before.m_strEntry);
    QCOMPARE(m_pEngine->m_dOperand[0][0], before.m_dOperand[0][0]);
    QCOMPARE(m_pEngine->m_nOperator[0][0], before.m_nOperator[0][0]);
    QCOMPARE(m_pEngine->m_nOperator[0][1], before.m_nOperator[0][1]);
    QCOMPARE(m_pFrame->Form().GetDisplayText(), strDisplay);
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("unchanged"));

    // The pending addition goes on; with precedence off, * follows the
    // order keyed: (2 + 3) * 4 = 20.
    view.OnMultiply();
    // By the rules of precedence the same keys would give 2 + 12 = 14, so a result of 20 shows
    // that the new setting is in force.
    view.On4();
    view.OnEquals();
    QCOMPARE(QString::fromStdString(m_pFrame->Form().GetDisplayText()), QStringLiteral("20"));

    m_pFrame->CommandAction(ID_USE_ORDER_OF_PRECEDENCE)->trigger();
    QCOMPARE(m_pEngine->m_bPrecedence, 1);
    QVERIFY(m_pFrame->IsCommandChecked(ID_USE_ORDER_OF_PRECEDENCE));
    QCOMPARE(m_profile.m_log, (QStringList{"write Settings/Precedence=0", "write Settings/Precedence=1"}));
}

void FrameTest::checkMarksAreComputedWhenTheMenuOpens()
{
    QMenu* pSettings = TopMenu(*m_pFrame, QStringLiteral("&Settings"));
    // Relies on Resolution being the first item of Settings, which menuBarAsDescribed() checks.
    QMenu* pResolution = pSettings->actions().constFirst()->menu();
    QVERIFY(pResolution);

    // Changed behind the menus' back: the marks follow when a menu opens.
    m_pEngine->m_nPrecision = 4;
    m_pEngine->m_bPrecedence = 0;
    m_pFrame->m_bTopmost = 1;
    // Emitting the signal by hand updates the marks without opening a popup. Each menu has its own
    // signal, so both are emitted.
    emit pSettings->aboutToShow();
    emit pResolution->aboutToShow();
    QStringList checked;
    for (QMenu* pMenu : {pSettings, pResolution})
    {
        for (QAction* pAction : pMenu->actions())
        {
            if (pAction->isChecked())
                checked << pAction->text();
        }
    }
    // The order follows the loop, Settings before its submenu. The precedence item is absent
    // because its flag was set to 0.
    QCOMPARE(checked, (QStringList{"&Make Topmost Window", "00.xxxx (&4)"}));

    // No item stands for 8, so the mark that 4 had must go and no other may appear.
    m_pEngine->m_nPrecision = 8;
    emit pResolution->aboutToShow();
    for (QAction* pAction : pResolution->actions())
        QVERIFY2(!pAction->isChecked(), qPrintable(pAction->text()));
}

// Opened from the keyboard as a user would: Alt+S, then the arrow keys.
void FrameTest::menuPromptsWhileHighlightedAndReadyWhenClosed()
{
    // This text must not come back: closing the menus leaves "Ready" and not what the pane showed
    // before.
    m_pFrame->SetPaneText0(QStringLiteral("Result pending, hit = key"));
    QMenu* pSettings = TopMenu(*m_pFrame, QStringLiteral("&Settings"));
    QTest::keyClick(m_pFrame, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(pSettings->isVisible());
    // "&Resolution" is a popup title: no prompt.
    QCOMPARE(m_pFrame->GetPaneText0(), QString());

    QTest::keyClick(pSettings, Qt::Key_Down);
    QCOMPARE(pSettings->activeAction()->text(), QStringLiteral("&Make Topmost Window"));
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Set to topmost window"));
    QTest::keyClick(pSettings, Qt::Key_Down);
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Sets operation order of precedence on"));

    // The highlighted item has no submenu, so Right moves on to the next menu of the bar, Help,
    // and highlights its first item.
    QTest::keyClick(pSettings, Qt::Key_Right);
    QMenu* pHelp = TopMenu(*m_pFrame, QStringLiteral("&Help"));
    QTRY_VERIFY(pHelp->isVisible());
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Display program information, version number and copyright"));
    QTest::keyClick(pHelp, Qt::Key_Down);
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Help Info"));

    QTest::keyClick(pHelp, Qt::Key_Escape);
    QTRY_VERIFY(!pHelp->isVisible());
    // The first Escape closes only the popup and leaves the menu bar active. The second one leaves
    // the bar, and only then is "Ready" expected.
    QTest::keyClick(m_pFrame->menuBar(), Qt::Key_Escape);
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Ready"));
    // Walking through the menus only shows prompts: no setting is read or written.
    QVERIFY(m_profile.m_log.isEmpty());
}

void FrameTest::chosenItemLeavesItsOwnStatusText()
{
    QMenu* pSettings = TopMenu(*m_pFrame, QStringLiteral("&Settings"));
    QTest::keyClick(m_pFrame, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(pSettings->isVisible());
    // Resolution is highlighted when Settings opens, so Right opens its submenu with the first
    // item highlighted.
    QTest::keyClick(pSettings, Qt::Key_Right);
    QMenu* pResolution = pSettings->actions().constFirst()->menu();
    QTRY_VERIFY(pResolution->isVisible());
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Set display resolution to 2"));
    QTest::keyClick(pResolution, Qt::Key_Down);
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Set display resolution to 4"));
    QTest::keyClick(pResolution, Qt::Key_Return);
    QTRY_VERIFY(!pSettings->isVisible());
    QCOMPARE(m_pEngine->m_nPrecision, 4);
    // The command's own text must remain after the menus close and not be replaced by "Ready".
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Precision = 4"));

    // A mnemonic chooses the item just the same.
    QTest::keyClick(m_pFrame, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(pSettings->isVisible());
    // U is the mnemonic of "&Use Order of Precedence" and triggers it at once, without Return.
    QTest::keyClick(pSettings, Qt::Key_U);
    QTRY_VERIFY(!pSettings->isVisible());
    QCOMPARE(m_pEngine->m_bPrecedence, 0);
    // The precedence command sets no status text, so the pane shows what closing a menu leaves
    // there.
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Ready"));
}

void FrameTest::showAcceleratorKeysTogglesTheForm()
{
    QVERIFY(!m_pFrame->Form().AcceleratorsShown());
    QVERIFY(!m_pFrame->IsCommandChecked(ID_SHOW_ACCELERATOR_KEYS));
    m_pFrame->CommandAction(ID_SHOW_ACCELERATOR_KEYS)->trigger();
    QVERIFY(m_pFrame->Form().AcceleratorsShown());
    QVERIFY(m_pFrame->IsCommandChecked(ID_SHOW_ACCELERATOR_KEYS));
    m_pFrame->CommandAction(ID_SHOW_ACCELERATOR_KEYS)->trigger();
    QVERIFY(!m_pFrame->Form().AcceleratorsShown());
    QVERIFY(!m_pFrame->IsCommandChecked(ID_SHOW_ACCELERATOR_KEYS));
    // Unlike the topmost and precedence settings, this one is not stored in the profile.
    QVERIFY(m_profile.m_log.isEmpty());
}

void FrameTest::formWritesStatusPaneZero()
{
    m_pFrame->Form().SetStatusText("Result pending, hit = key");
    QCOMPARE(m_pFrame->GetPaneText0(), QStringLiteral("Result pending, hit = key"));
    // The form reads back the same text that the frame shows in pane 0.
    QCOMPARE(m_pFrame->Form().GetStatusText(), std::string("Result pending, hit = key"));
}

// The test class is declared in a .cpp file, so the moc output has to be included here, after the
// class.
QTEST_MAIN(FrameTest)
#include "FrameTest.moc"
