// The desktop program on Windows, through the Windows API: keys that arrive
// as the system's own input, the topmost style of the frame's window, the lock
// panes against the keyboard state, and the profile in the registry.
//
// With QUIBBO_KEYS_FROM_OUTSIDE set, the key test sends nothing itself and
// waits for another program (xdotool, through Wine's X11 driver) to type
// "7+8=" into the frame.

#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/SettingsProfile.h"
#include "shell/form/CalculatorForm.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QTest>

#include <windows.h>

#include <cstdio>
#include <memory>

namespace
{
constexpr wchar_t szSettingsKey[] = L"Software\\Zentrel Software\\Quibbo Scientific\\Settings";

// The profile key of the program, gone: every run starts from the defaults.
void DeleteProfile() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Zentrel Software\\Quibbo Scientific"); }

// A value of the Settings key as the registry holds it, or -1 when absent.
long RegistrySetting(const wchar_t* pszName)
{
    DWORD dwValue = 0;
    DWORD cbValue = sizeof dwValue;
    if (RegGetValueW(HKEY_CURRENT_USER, szSettingsKey, pszName, RRF_RT_REG_DWORD, nullptr, &dwValue, &cbValue)
        != ERROR_SUCCESS)
        return -1;
    return static_cast<long>(dwValue);
}

bool HasTopmostStyle(const QWidget& window)
{
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    return (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// A key pressed and released as the keyboard would, into the system's input
// queue; the window with the keyboard focus gets it.
void Press(WORD wVirtualKey)
{
    INPUT inputs[2] = {};
    for (INPUT& input : inputs)
    {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = wVirtualKey;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

bool IsToggledOn(int nVirtualKey) { return (GetKeyState(nVirtualKey) & 1) != 0; }
} // namespace

class WindowsDesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysFromTheSystemReachTheDisplay();
    void topmostCommandSetsTheTopmostStyle();
    void lockPanesFollowTheKeyboardState_data();
    void lockPanesFollowTheKeyboardState();
    void settingsGoToTheRegistryAndAreReadAtTheNextStart();

private:
    void Start();

    std::unique_ptr<CSettingsProfile> m_pProfile;
    std::unique_ptr<CCalculatorApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
};

void WindowsDesktopTest::init()
{
    DeleteProfile();
    m_pProfile = std::make_unique<CSettingsProfile>();
    Start();
}

void WindowsDesktopTest::cleanup()
{
    m_pApp.reset();
    DeleteProfile();
}

// The program's start-up on the real profile, up to its frame being active.
void WindowsDesktopTest::Start()
{
    m_pApp = std::make_unique<CCalculatorApp>(*m_pProfile);
    QVERIFY(m_pApp->InitInstance());
    m_pFrame = m_pApp->MainFrame();
    m_pFrame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_pFrame));
}

void WindowsDesktopTest::keysFromTheSystemReachTheDisplay()
{
    QCOMPARE(m_pFrame->windowTitle(), QStringLiteral(" - Quibbo Scientific"));
    const auto display = [this] { return QString::fromStdString(m_pFrame->Form().GetDisplayText()); };
    if (qEnvironmentVariableIsSet("QUIBBO_KEYS_FROM_OUTSIDE"))
    {
        // The runner waits for this line before it types.
        std::printf("ready for keys\n");
        std::fflush(stdout);
        QTRY_COMPARE_WITH_TIMEOUT(display(), QStringLiteral("15"), 120000);
        return;
    }
    // '7', '+' on the number pad, '8', and '=' (the key right of '0').
    for (const WORD wKey : {WORD('7'), WORD(VK_ADD), WORD('8'), WORD(VK_OEM_PLUS)})
        Press(wKey);
    QTRY_COMPARE(display(), QStringLiteral("15"));
}

void WindowsDesktopTest::topmostCommandSetsTheTopmostStyle()
{
    QAction* pTopmost = m_pFrame->CommandAction(ID_MAKE_TOPMOST_WINDOW);
    QVERIFY(!HasTopmostStyle(*m_pFrame));

    pTopmost->trigger();
    QTRY_VERIFY(HasTopmostStyle(*m_pFrame));

    pTopmost->trigger();
    QTRY_VERIFY(!HasTopmostStyle(*m_pFrame));
}

void WindowsDesktopTest::lockPanesFollowTheKeyboardState_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("pane");
    QTest::addColumn<QString>("indicator");
    QTest::newRow("Caps Lock") << int(VK_CAPITAL) << 1 << QStringLiteral("CAP");
    QTest::newRow("Num Lock") << int(VK_NUMLOCK) << 2 << QStringLiteral("NUM");
    QTest::newRow("Scroll Lock") << int(VK_SCROLL) << 3 << QStringLiteral("SCRL");
}

void WindowsDesktopTest::lockPanesFollowTheKeyboardState()
{
    QFETCH(int, virtualKey);
    QFETCH(int, pane);
    QFETCH(QString, indicator);
    const auto expected = [&] { return IsToggledOn(virtualKey) ? indicator : QString(); };
    QCOMPARE(m_pFrame->GetPaneText(pane), expected());

    // Toggled one way and back: the pane shows the state each time.
    for (int nPress = 0; nPress < 2; ++nPress)
    {
        const bool bWasOn = IsToggledOn(virtualKey);
        Press(WORD(virtualKey));
        QTRY_COMPARE(IsToggledOn(virtualKey), !bWasOn);
        QTRY_COMPARE(m_pFrame->GetPaneText(pane), expected());
    }
}

void WindowsDesktopTest::settingsGoToTheRegistryAndAreReadAtTheNextStart()
{
    QCOMPARE(RegistrySetting(L"Topmost"), -1);
    m_pFrame->CommandAction(ID_MAKE_TOPMOST_WINDOW)->trigger();
    QCOMPARE(RegistrySetting(L"Topmost"), 1);
    m_pFrame->OnCommand(ID_RESOLUTION_4);
    QCOMPARE(RegistrySetting(L"Precision"), 4);

    m_pApp.reset();
    Start();
    QVERIFY(m_pFrame->IsCommandChecked(ID_MAKE_TOPMOST_WINDOW));
    QVERIFY(m_pFrame->IsCommandChecked(ID_RESOLUTION_4));
    QTRY_VERIFY(HasTopmostStyle(*m_pFrame));
}

QTEST_MAIN(WindowsDesktopTest)
#include "WindowsDesktopTest.moc"
