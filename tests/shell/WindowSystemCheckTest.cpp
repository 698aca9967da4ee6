// How quibbo-scientific starts, or refuses to, in each environment a user or
// an attacker may give it: platform names in every spelling, screens that do
// not exist, window systems that take the connection and never answer, scale
// factors no window can have, and values that would act on the terminal. Run
// as a separate process; each row ends within its bound, either refused with
// its one line and status, or with the window up and the event loop running.

#include "ProcessState.h"
#include "ProgramRun.h"
#include "XServerProxy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// The display check waits 5 s for a window system that says nothing.
constexpr int nSilentBoundMs = 5000 + nStartBoundMs;
// After the check, the program waits 60 s for its window to show.
constexpr int nWindowWaitMs = 60000;

const QString strNoWindow = QStringLiteral("; quibbo-keys is the calculator without a window\n");

// A stream socket that takes connections into its backlog and never reads
// or answers: a window system that hangs its clients.
class CSilentServer
{
public:
    // An abstract socket name when the path starts with '@'.
    bool Listen(const QByteArray& path)
    {
        m_nFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        if (path.startsWith('@'))
            address.sun_path[0] = '\0';
        const auto nLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
        return m_nFd >= 0 && ::bind(m_nFd, reinterpret_cast<const sockaddr*>(&address), nLength) == 0
               && ::listen(m_nFd, 16) == 0;
    }

    ~CSilentServer()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }

private:
    int m_nFd = -1;
};

struct Fixture
{
    QTemporaryDir dir;
    QString strRuntime;
    QString strSilentX; // display number of the silent X server
    QString strRealX;   // display number of Xvfb, empty without it
    CSilentServer silentX;
    CSilentServer silentWayland;
    QProcess xvfb;

    ~Fixture() { StopXvfb(xvfb); }
};

Fixture* g_pFixture = nullptr;

// A row's text with the fixture's display numbers ({X}, {SILENT_X}) and the
// escape character ({ESC}) filled in.
QString& Fill(QString& strText)
{
    return strText.replace(QStringLiteral("{X}"), g_pFixture->strRealX)
        .replace(QStringLiteral("{SILENT_X}"), g_pFixture->strSilentX)
        .replace(QStringLiteral("{ESC}"), QStringLiteral("\x1b"));
}

// The row's environment: nothing of the caller's window system, the
// fixture's folders, then the row's variables, filled in.
QProcessEnvironment Environment(const QStringList& variables)
{
    QProcessEnvironment environment = EnvironmentWithoutWindowSystem();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), g_pFixture->strRuntime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_pFixture->dir.filePath(QStringLiteral("config")));
    for (QString strVariable : variables)
    {
        Fill(strVariable);
        environment.insert(strVariable.section(QLatin1Char('='), 0, 0), strVariable.section(QLatin1Char('='), 1));
    }
    return environment;
}

// Runs one row: a refusal (status > 0) must end within the bound with that
// status and exactly that standard error; a start (status 0) must reach the
// event loop within the bound, print exactly that, and end with status 0 on
// SIGTERM.
void RunRow(QStringList arguments, const QStringList& variables, int nStatus, QString strErr, int nBoundMs)
{
    for (QString& strArgument : arguments)
        Fill(strArgument);
    Fill(strErr);
    QProcess process;
    process.setProcessEnvironment(Environment(variables));
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    if (nStatus == 0)
    {
        QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::Running && WaitsInPoll(process.processId()), nBoundMs);
        QVERIFY(::kill(static_cast<pid_t>(process.processId()), SIGTERM) == 0);
    }
    const bool bEnded = process.waitForFinished(nBoundMs);
    if (!bEnded)
        process.kill();
    QVERIFY2(bEnded, qPrintable(QStringLiteral("still running after %1 ms").arg(timer.elapsed())));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), nStatus);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QCOMPARE(StandardErrorOf(process), strErr);
}

// The current row of a table made by AddColumns.
void RunFetchedRow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(int, boundMs);
    RunRow(arguments, variables, status, err, boundMs);
}

void AddColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("boundMs");
}

QString Refused(const QString& strWhy) { return QStringLiteral("quibbo-scientific: ") + strWhy + strNoWindow; }

QString CannotBeChecked(const char* pszName)
{
    return Refused(QStringLiteral("the window-system platform '%1' cannot be checked ahead; xcb, wayland, "
                                  "offscreen and minimal can")
                       .arg(QLatin1String(pszName)));
}

const QString strNoX = QStringLiteral("no X display (DISPLAY is not set)");

// A proxy display in front of the fixture's Xvfb on a number nobody uses,
// forwarding the first nForwarded connections.
std::unique_ptr<CXServerProxy> ProxyDisplay(int nForwarded, int* pnDisplay)
{
    for (int nDisplay = 6000 + static_cast<int>((::getpid() + 1000) % 2000); nDisplay < 9000; ++nDisplay)
    {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nDisplay)))
            continue;
        auto pProxy = std::make_unique<CXServerProxy>(nDisplay, g_pFixture->strRealX.toInt(), nForwarded);
        if (pProxy->IsListening())
        {
            *pnDisplay = nDisplay;
            return pProxy;
        }
    }
    return nullptr;
}
} // namespace

class WindowSystemCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void platformSpellings_data();
    void platformSpellings();
    void screensOfARealDisplay_data();
    void screensOfARealDisplay();
    void silentWindowSystems_data();
    void silentWindowSystems();
    void scaleFactors_data();
    void scaleFactors();
    void escapedMessages_data();
    void escapedMessages();
    void checkConnectionOutlastsTheStart();
    void startsOnServersThatReset();
    void serverSilentAfterTheCheck();
};

void WindowSystemCheckTest::initTestCase()
{
    g_pFixture = new Fixture;
    QVERIFY(g_pFixture->dir.isValid());
    g_pFixture->strRuntime = g_pFixture->dir.filePath(QStringLiteral("runtime"));
    QVERIFY(MakeRuntimeFolder(g_pFixture->strRuntime));

    // An X display number nobody uses, on the abstract socket the X
    // library tries first.
    for (int nDisplay = 6000 + static_cast<int>(::getpid() % 2000); g_pFixture->strSilentX.isEmpty(); ++nDisplay)
    {
        const QByteArray path = "@/tmp/.X11-unix/X" + QByteArray::number(nDisplay);
        if (!QFileInfo::exists(QString::fromLatin1(path.mid(1))) && g_pFixture->silentX.Listen(path))
            g_pFixture->strSilentX = QString::number(nDisplay);
        QVERIFY(nDisplay < 9000);
    }
    QVERIFY(g_pFixture->silentWayland.Listen(QFile::encodeName(g_pFixture->strRuntime + QStringLiteral("/silent-0"))));

    // A real X server, kept running between the rows' runs.
    g_pFixture->strRealX = StartXvfb(g_pFixture->xvfb);
}

void WindowSystemCheckTest::cleanupTestCase() { delete g_pFixture; }

void WindowSystemCheckTest::platformSpellings_data()
{
    AddColumns();
    const QStringList none;
    const auto row = [](const char* pszName) -> QTestData& { return QTest::newRow(pszName); };
    const auto platform = [](const char* pszList) {
        return QStringList{QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(pszList)};
    };

    // Qt takes names in any case and skips empty entries and options.
    row("XCB, no display") << none << platform("XCB") << 1 << Refused(strNoX) << nStartBoundMs;
    row("Xcb among empty entries") << none << platform(";;Xcb;") << 1 << Refused(strNoX) << nStartBoundMs;
    row(":xcb, an empty name before options") << none << platform(":xcb") << 1 << Refused(strNoX) << nStartBoundMs;
    row("xcb with options") << none << platform("xcb:foo=1:") << 1 << Refused(strNoX) << nStartBoundMs;
    row("-platform XCB") << QStringList{QStringLiteral("-platform"), QStringLiteral("XCB")} << none << 1
                         << Refused(strNoX) << nStartBoundMs;
    row("--platform xCb beats QT_QPA_PLATFORM") << QStringList{QStringLiteral("--platform"), QStringLiteral("xCb")}
                                                << platform("offscreen") << 1 << Refused(strNoX) << nStartBoundMs;
    row("-platform OffScreen beats QT_QPA_PLATFORM")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("OffScreen")} << platform("xcb") << 0 << QString()
        << nStartBoundMs;
    row("OFFSCREEN") << none << platform("OFFSCREEN") << 0 << QString() << nStartBoundMs;
    row("Minimal") << none << platform("Minimal") << 0 << QString() << nStartBoundMs;
    row("bogus, then OffScreen after empty entries")
        << none << platform("bogus;;OffScreen") << 0
        << QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"bogus\" in \"\"\n") << nStartBoundMs;
    // Platforms that need a device or a server of their own, or show no
    // window at all.
    row("linuxfb") << none << platform("linuxfb") << 1 << CannotBeChecked("linuxfb") << nStartBoundMs;
    row("LinuxFB before offscreen") << none << platform("LinuxFB;offscreen") << 1 << CannotBeChecked("linuxfb")
                                    << nStartBoundMs;
    row("eglfs") << none << platform("eglfs") << 1 << CannotBeChecked("eglfs") << nStartBoundMs;
    row("minimalegl") << none << platform("minimalegl") << 1 << CannotBeChecked("minimalegl") << nStartBoundMs;
    row("vnc") << none << platform("vnc") << 1 << CannotBeChecked("vnc") << nStartBoundMs;
    row("vkkhrdisplay") << none << platform("vkkhrdisplay") << 1 << CannotBeChecked("vkkhrdisplay") << nStartBoundMs;
    row("unknown, then eglfs") << none << platform("bogus;EGLFS") << 1
                               << Refused(QStringLiteral("there is no window-system platform 'bogus', and the "
                                                         "window-system platform 'eglfs' cannot be checked ahead; "
                                                         "xcb, wayland, offscreen and minimal can"))
                               << nStartBoundMs;
}

void WindowSystemCheckTest::platformSpellings() { RunFetchedRow(); }

void WindowSystemCheckTest::screensOfARealDisplay_data()
{
    AddColumns();
    const QStringList none;
    // Xvfb has screen 0 only.
    QTest::newRow("screen 0") << none << QStringList{QStringLiteral("DISPLAY=:{X}.0")} << 0 << QString()
                              << nStartBoundMs;
    QTest::newRow("XCB on screen 0") << none
                                     << QStringList{QStringLiteral("DISPLAY=:{X}"),
                                                    QStringLiteral("QT_QPA_PLATFORM=XCB")}
                                     << 0 << QString() << nStartBoundMs;
    QTest::newRow("screen 5") << none << QStringList{QStringLiteral("DISPLAY=:{X}.5")} << 1
                              << Refused(QStringLiteral("the X display ':{X}.5' has no screen 5")) << nStartBoundMs;
    QTest::newRow("-display names screen 1")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":{X}.1")}
        << QStringList{QStringLiteral("DISPLAY=:{X}")} << 1
        << Refused(QStringLiteral("the X display ':{X}.1' has no screen 1")) << nStartBoundMs;
}

void WindowSystemCheckTest::screensOfARealDisplay()
{
    if (NeedsXvfb(g_pFixture->strRealX))
        RunFetchedRow();
}

void WindowSystemCheckTest::silentWindowSystems_data()
{
    AddColumns();
    const QStringList none;
    QTest::newRow("X server that never answers")
        << none << QStringList{QStringLiteral("DISPLAY=:{SILENT_X}")} << 1
        << Refused(QStringLiteral("the X display ':{SILENT_X}' did not answer within 5 s")) << nSilentBoundMs;
    QTest::newRow("-display names one that never answers")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":{SILENT_X}.0")}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << 1
        << Refused(QStringLiteral("the X display ':{SILENT_X}.0' did not answer within 5 s")) << nSilentBoundMs;
    QTest::newRow("Wayland compositor that never answers")
        << none << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DISPLAY=silent-0")}
        << 1 << Refused(QStringLiteral("the Wayland display 'silent-0' did not answer within 5 s")) << nSilentBoundMs;
    QTest::newRow("Wayland session whose compositor never answers")
        << none << QStringList{QStringLiteral("WAYLAND_DISPLAY=silent-0")} << 1
        << Refused(QStringLiteral("the Wayland display 'silent-0' did not answer within 5 s")) << nSilentBoundMs;
}

void WindowSystemCheckTest::silentWindowSystems() { RunFetchedRow(); }

void WindowSystemCheckTest::scaleFactors_data()
{
    AddColumns();
    const QStringList none;
    const auto refused = [](const char* pszSetting) {
        return QStringLiteral("quibbo-scientific: %1 is not a scale factor a window can be shown at (0.1 to 10)\n")
            .arg(QLatin1String(pszSetting));
    };
    const auto scaled = [](const char* pszSetting) {
        return QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"), QLatin1String(pszSetting)};
    };
    for (const char* pszSetting :
         {"QT_SCALE_FACTOR=0", "QT_SCALE_FACTOR=nan", "QT_SCALE_FACTOR=1e9", "QT_SCALE_FACTOR=-1",
          "QT_SCALE_FACTOR=inf", "QT_SCALE_FACTOR=0.05", "QT_SCREEN_SCALE_FACTORS=0", "QT_SCREEN_SCALE_FACTORS=1;nan",
          "QT_SCREEN_SCALE_FACTORS=DP-1=2;HDMI-1=1e9"})
        QTest::newRow(pszSetting) << none << scaled(pszSetting) << 1 << refused(pszSetting) << nStartBoundMs;
    // What Qt cannot read as a number it ignores, and so does the program.
    for (const char* pszSetting : {"QT_SCALE_FACTOR=0.1", "QT_SCALE_FACTOR=10", "QT_SCALE_FACTOR= 2 ",
                                   "QT_SCALE_FACTOR=abc", "QT_SCREEN_SCALE_FACTORS=DP-1=1.5;2"})
        QTest::newRow(pszSetting) << none << scaled(pszSetting) << 0 << QString() << nStartBoundMs;
}

void WindowSystemCheckTest::scaleFactors() { RunFetchedRow(); }

void WindowSystemCheckTest::escapedMessages_data()
{
    AddColumns();
    const QStringList none;
    const QString strLong(2000, QLatin1Char('w'));
    const QString strShownLong = QString(80, QLatin1Char('w')) + QStringLiteral("...");

    QTest::newRow("unknown option retitling the terminal")
        << QStringList{QStringLiteral("--bogus\x1b]0;title\x07")}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << 2
        << QStringLiteral("quibbo-scientific: unknown option 'bogus\\x1b]0;title\\x07'\n") << nStartBoundMs;
    QTest::newRow("unexpected argument clearing the screen")
        << QStringList{QStringLiteral("\x1b[2J")} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << 2
        << QStringLiteral("quibbo-scientific: unexpected argument '\\x1b[2J'\n") << nStartBoundMs;
    QTest::newRow("unknown option of 2,000 characters")
        << QStringList{QStringLiteral("--") + strLong} << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")} << 2
        << QStringLiteral("quibbo-scientific: unknown option '%1'\n").arg(strShownLong) << nStartBoundMs;
    QTest::newRow("-platform with an escape")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("bo\x1b[2Jgus")} << none << 1
        << Refused(QStringLiteral("there is no window-system platform 'bo\\x1b[2jgus'")) << nStartBoundMs;
    QTest::newRow("DISPLAY with an escape")
        << none << QStringList{QStringLiteral("DISPLAY=:9{ESC}[2J")} << 1
        << Refused(QStringLiteral("cannot connect to the X display ':9\\x1b[2J'")) << nStartBoundMs;
    QTest::newRow("WAYLAND_DISPLAY of 2,000 characters")
        << none << QStringList{QStringLiteral("WAYLAND_DISPLAY=") + strLong} << 1
        << Refused(QStringLiteral("cannot connect to the Wayland display '%1', and %2").arg(strShownLong, strNoX))
        << nStartBoundMs;
    // Qt's own warnings go through the same escaping.
    QTest::newRow("Qt's warning about a style it does not know")
        << none
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("QT_STYLE_OVERRIDE=no{ESC}[2Jne")}
        << 0 << QStringLiteral("QApplication: invalid style override 'no\\x1b[2Jne' passed, ignoring it.")
        << nStartBoundMs;
}

void WindowSystemCheckTest::escapedMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    QFETCH(int, status);
    QFETCH(QString, err);
    QFETCH(int, boundMs);
    if (status != 0)
    {
        RunRow(arguments, variables, status, err, boundMs);
        return;
    }
    // Qt names the styles it has after the warning, on the same line now:
    // only the beginning is the row's.
    QProcess process;
    process.setProcessEnvironment(Environment(variables));
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::Running && WaitsInPoll(process.processId()), boundMs);
    QVERIFY(::kill(static_cast<pid_t>(process.processId()), SIGTERM) == 0);
    QVERIFY(process.waitForFinished(boundMs));
    QCOMPARE(process.exitCode(), 0);
    const QString strErr = StandardErrorOf(process);
    QVERIFY2(strErr.startsWith(err) && strErr.count(QLatin1Char('\n')) == 1 && strErr.endsWith(QLatin1Char('\n')),
             qPrintable(strErr));
    QVERIFY2(!strErr.contains(QLatin1Char('\x1b')), qPrintable(strErr));
}

// An X server whose only client is the check resets as the check leaves,
// and ends every connection made in that moment: Qt's own, made right after,
// would end the program in an abort. The check's connection stays open until
// Qt's has been answered.
void WindowSystemCheckTest::checkConnectionOutlastsTheStart()
{
    if (!NeedsXvfb(g_pFixture->strRealX))
        return;
    int nDisplay = 0;
    const std::unique_ptr<CXServerProxy> pProxy = ProxyDisplay(1000, &nDisplay);
    QVERIFY(pProxy);
    QProcess process;
    process.setProcessEnvironment(Environment({QStringLiteral("DISPLAY=:%1").arg(nDisplay)}));
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(pProxy->Connections().size() >= 1 && pProxy->Connections().front()->bClosed,
                             nStartBoundMs);
    QVERIFY2(pProxy->Connections().front()->nOthersAtClose >= 1,
             "the check's connection closed while the X server had no other client");
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::Running && WaitsInPoll(process.processId()), nStartBoundMs);
    QVERIFY(::kill(static_cast<pid_t>(process.processId()), SIGTERM) == 0);
    // The proxy forwards in this event loop: the program's last requests
    // need it running.
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, nStartBoundMs);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(StandardErrorOf(process), QString());
}

// The same on real servers, each fresh and resetting as a kiosk's (xinit
// quibbo-scientific) does, and slow to be scheduled, as on a loaded machine:
// before the check kept its connection, about one start in eight aborted.
void WindowSystemCheckTest::startsOnServersThatReset()
{
    if (!NeedsXvfb(g_pFixture->strRealX))
        return;
    constexpr int nStarts = 25;
    QStringList failures;
    for (int nStart = 1; nStart <= nStarts; ++nStart)
    {
        QProcess xvfb;
        xvfb.setChildProcessModifier([] { [[maybe_unused]] const int nNice = ::nice(19); });
        const QString strDisplay = StartXvfb(xvfb, true);
        QVERIFY2(!strDisplay.isEmpty(), "Xvfb did not start");
        QProcess process;
        process.setProcessEnvironment(Environment({QStringLiteral("DISPLAY=:") + strDisplay}));
        process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(process.state() != QProcess::Running || WaitsInPoll(process.processId()),
                                 nStartBoundMs);
        if (process.state() == QProcess::Running)
        {
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
            QVERIFY(process.waitForFinished(nStartBoundMs));
        }
        const QString strErr = StandardErrorOf(process);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !strErr.isEmpty())
            failures << QStringLiteral("start %1: %2 %3, %4")
                            .arg(nStart)
                            .arg(process.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                            .arg(process.exitCode())
                            .arg(strErr.left(120).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        StopXvfb(xvfb);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 starts failed: ").arg(failures.size()).arg(nStarts)
                                            + failures.join(QStringLiteral("; "))));
}

// An X server that answers the check and then says nothing more: Qt's
// connection waits for an answer that never comes. After the generous wait
// for the window, one line and status 1.
void WindowSystemCheckTest::serverSilentAfterTheCheck()
{
    if (!NeedsXvfb(g_pFixture->strRealX))
        return;
    int nDisplay = 0;
    const std::unique_ptr<CXServerProxy> pProxy = ProxyDisplay(1, &nDisplay);
    QVERIFY(pProxy);
    QProcess process;
    process.setProcessEnvironment(Environment({QStringLiteral("DISPLAY=:%1").arg(nDisplay)}));
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, nWindowWaitMs + nStartBoundMs);
    QVERIFY2(timer.elapsed() >= nWindowWaitMs, qPrintable(QStringLiteral("ended after %1 ms").arg(timer.elapsed())));
    QVERIFY2(pProxy->Connections().size() >= 2, "Qt's own connection never came");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(StandardErrorOf(process), QStringLiteral("quibbo-scientific: the window system did not show the window "
                                                      "within 60 s; quibbo-keys is the calculator without a window\n"));
}

QTEST_MAIN(WindowSystemCheckTest)
#include "WindowSystemCheckTest.moc"
