// quibbo-scientific's command line, run as a separate process.

#include "../SanitizerOutput.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// What one run of the program left behind. A status of -1 with "did not finish" in strErr stands
// for a run that gave no result.
struct Run
{
    int nStatus;
    QString strOut;
    QString strErr;
};

// Wine lacks the per-monitor DPI awareness Qt asks Windows 10 for, and Qt
// says so in a line of its own; Windows itself has it.
QString WithoutWineNotes(QString strErr)
{
    // With the multiline option ^ matches at the start of each line, so the note is found wherever
    // it stands. The pattern takes the line ending too: a newline left behind would upset the
    // tests that count lines.
    static const QRegularExpression wineNote(
        QStringLiteral("^qt\\.qpa\\.windows: SetProcessDpiAwarenessContext\\(.*\\) failed: .*\r?\n"),
        QRegularExpression::MultilineOption);
    return strErr.remove(wineNote);
}

// Starts the program with exactly this environment, waits for it to end and returns its exit code
// and both streams. Standard error passes through two filters first, so that the line counts see
// only what remains after them.
Run RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
    // The wait fails after 30 seconds, and also when the program can't be started at all; both end
    // in the same -1 result.
    if (!process.waitForFinished(30000))
    {
        // The second wait lets the killed process end before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return {-1, QString(), QStringLiteral("did not finish")};
    }
    const std::string strErr = WithoutSanitizerNotes(process.readAllStandardError().toStdString());
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            WithoutWineNotes(QString::fromLocal8Bit(strErr.data(), static_cast<qsizetype>(strErr.size())))};
}

// The program's environment, with a runtime folder of its own: without one
// Qt adds a warning line of its own to standard error.
QProcessEnvironment BaseEnvironment()
{
    // Static, so that the folder is made once, serves every run and is removed only when the test
    // program exits.
    static const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return environment;
}

// A platform the program can start on here: offscreen on Unix; on Windows
// the windows one the suite runs on, the only one the program carries.
QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = BaseEnvironment();
#if !defined(Q_OS_WIN)
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
    return environment;
}

// The program asks X11 and Wayland before it starts, so that no display, or
// one out of reach, is one line and status 1. Windows always has its
// desktop, and there Qt reports a platform it lacks in a message box of its
// own.
constexpr bool bChecksTheWindowSystem =
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    true;
#else
    false;
#endif

// A display number no X server listens on.
QProcessEnvironment UnreachableDisplay()
{
    QProcessEnvironment environment = BaseEnvironment();
    // A platform inherited from the test's own environment, such as offscreen, would start the
    // program without asking for a display. WAYLAND_DISPLAY goes as well, which leaves the X
    // display as the only one named.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9999"));
    return environment;
}

// Neither window system is named, nor a platform that could do without one. The
// unreachable-window-system rows add their own variables on top of this.
QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = BaseEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}
} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table of
// rows for the slot of the same name. The tests share no state: each one starts the program afresh
// and judges it by exit code and output alone.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp_data();
    void versionAndHelp();
    void unknownOptionIsOneLineAndStatusTwo_data();
    void unknownOptionIsOneLineAndStatusTwo();
    void withoutDisplayNamesTheHeadlessCalculator();
    void singleDashLongOptions_data();
    void singleDashLongOptions();
    void unreachableWindowSystemIsOneLineAndStatusOne_data();
    void unreachableWindowSystemIsOneLineAndStatusOne();
};

void CommandLineTest::versionAndHelp_data()
{
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::newRow("offscreen") << Offscreen();
    // Version and help must also work where no window can be opened, so these rows expect status 0
    // from the same environments in which a plain start fails.
    if (bChecksTheWindowSystem)
    {
        QTest::newRow("no display") << NoDisplay();
        QTest::newRow("unreachable display") << UnreachableDisplay();
    }
}

void CommandLineTest::versionAndHelp()
{
    QFETCH(QProcessEnvironment, environment);

    const Run version = RunProgram({QStringLiteral("--version")}, environment);
    QCOMPARE(version.nStatus, 0);
    QVERIFY2(version.strOut.contains(QStringLiteral(QUIBBO_VERSION)), qPrintable(version.strOut));

    const Run help = RunProgram({QStringLiteral("--help")}, environment);
    QCOMPARE(help.nStatus, 0);
    QVERIFY2(help.strOut.contains(QStringLiteral("--version")), qPrintable(help.strOut));
    QVERIFY2(help.strOut.contains(QStringLiteral("--help-all")), qPrintable(help.strOut));

    const Run helpAll = RunProgram({QStringLiteral("--help-all")}, environment);
    QCOMPARE(helpAll.nStatus, 0);
    QVERIFY2(helpAll.strOut.contains(QStringLiteral("--version")), qPrintable(helpAll.strOut));
    // The two rows without a usable display have this variable removed, so Qt's own -platform
    // option is asked for only where a platform is set.
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        QVERIFY2(helpAll.strOut.contains(QStringLiteral("-platform")), qPrintable(helpAll.strOut));
}

void CommandLineTest::unknownOptionIsOneLineAndStatusTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--frobnicate")};
    QTest::newRow("unknown short option") << QStringList{QStringLiteral("-z")};
    QTest::newRow("a file argument") << QStringList{QStringLiteral("numbers.calc")};
    // One letter more than the accepted -version: a single-dash word must match a long option
    // whole.
    QTest::newRow("unknown single-dash word") << QStringList{QStringLiteral("-versions")};
}

void CommandLineTest::unknownOptionIsOneLineAndStatusTwo()
{
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments, Offscreen());
    QCOMPARE(run.nStatus, 2);
    QVERIFY(run.strOut.isEmpty());
    // One newline in all, and that one at the end, means exactly one complete line.
    QCOMPARE(run.strErr.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.strErr.endsWith(QLatin1Char('\n')), qPrintable(run.strErr));
}

void CommandLineTest::withoutDisplayNamesTheHeadlessCalculator()
{
    // QSKIP returns from the test function, so nothing below runs on such a platform.
    if (!bChecksTheWindowSystem)
        QSKIP("X11 and Wayland are the window systems that may be missing");
    const Run run = RunProgram({}, NoDisplay());
    QCOMPARE(run.nStatus, 1);
    QCOMPARE(run.strErr.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.strErr.contains(QStringLiteral("quibbo-keys")), qPrintable(run.strErr));
}

// The output column holds a text that shows which option was understood: the version number for
// -version and -v, an option listed in the help for the others. Read as a cluster of short
// options, -version would be -v, -e, -r and so on.
void CommandLineTest::singleDashLongOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");

    QTest::newRow("-version") << QStringLiteral("-version") << QStringLiteral(QUIBBO_VERSION);
    QTest::newRow("-help") << QStringLiteral("-help") << QStringLiteral("--version");
    QTest::newRow("-help-all") << QStringLiteral("-help-all") << QStringLiteral("-platform");
    QTest::newRow("-v") << QStringLiteral("-v") << QStringLiteral(QUIBBO_VERSION);
    QTest::newRow("-h") << QStringLiteral("-h") << QStringLiteral("--version");
}

// As Qt programs take -platform and -style.
void CommandLineTest::singleDashLongOptions()
{
    QFETCH(QString, option);
    QFETCH(QString, output);

    const Run run = RunProgram({option}, Offscreen());
    QCOMPARE(run.nStatus, 0);
    QVERIFY2(run.strOut.contains(output), qPrintable(run.strOut + run.strErr));
}

// Each variable is written as NAME=value and set on top of an environment that names no display,
// so a row lists everything that points the program to a window system.
void CommandLineTest::unreachableWindowSystemIsOneLineAndStatusOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("variables");

    QTest::newRow("unreachable X display") << QStringList() << QStringList{QStringLiteral("DISPLAY=:9999")};
    // DISPLAY is unset here, so the unreachable name can come only from the option.
    QTest::newRow("-display names an unreachable one")
        << QStringList{QStringLiteral("-display"), QStringLiteral(":9999")}
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")};
    QTest::newRow("WAYLAND_DISPLAY=bogus, no X display")
        << QStringList() << QStringList{QStringLiteral("WAYLAND_DISPLAY=bogus")};
    // With both named, neither can be reached; there must still be one line, not one for each
    // attempt.
    QTest::newRow("WAYLAND_DISPLAY=bogus, unreachable X display")
        << QStringList() << QStringList{QStringLiteral("WAYLAND_DISPLAY=bogus"), QStringLiteral("DISPLAY=:9999")};
    QTest::newRow("--platform wayland, no compositor")
        << QStringList{QStringLiteral("--platform"), QStringLiteral("wayland")}
        << QStringList{QStringLiteral("WAYLAND_DISPLAY=bogus")};
    QTest::newRow("-platform bogus") << QStringList{QStringLiteral("-platform"), QStringLiteral("bogus")}
                                     << QStringList();
    QTest::newRow("QT_QPA_PLATFORM=bogus") << QStringList() << QStringList{QStringLiteral("QT_QPA_PLATFORM=bogus")};
    // Qt takes a list of platforms separated by semicolons, each with optional parameters after a
    // colon. The second entry is a real platform, but its display is out of reach.
    QTest::newRow("QT_QPA_PLATFORM lists only bogus ones")
        << QStringList()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=bogus;xcb:foo=1"), QStringLiteral("DISPLAY=:9999")};
}

// Qt would abort (status 134, a core dump) from inside the application's
// constructor; the program says what is wrong and ends with status 1.
void CommandLineTest::unreachableWindowSystemIsOneLineAndStatusOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, variables);
    if (!bChecksTheWindowSystem)
        QSKIP("X11 and Wayland are the window systems that may be missing");

    QProcessEnvironment environment = NoDisplay();
    // Only the first = separates name and value; section puts later ones back.
    // "QT_QPA_PLATFORM=bogus;xcb:foo=1" gives the name QT_QPA_PLATFORM and the value
    // "bogus;xcb:foo=1".
    for (const QString& strVariable : variables)
        environment.insert(strVariable.section(QLatin1Char('='), 0, 0), strVariable.section(QLatin1Char('='), 1));

    // Run directly, because RunProgram doesn't pass on whether the process crashed. Standard error
    // is also taken unfiltered here, so any additional line fails the test.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString strErr = QString::fromLocal8Bit(process.readAllStandardError());
    // Checked before the exit code, which means something only after a normal exit; an abort shows
    // up here as CrashExit.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY2(strErr.count(QLatin1Char('\n')) == 1 && strErr.endsWith(QLatin1Char('\n')), qPrintable(strErr));
    QVERIFY2(strErr.startsWith(QStringLiteral("quibbo-scientific: ")), qPrintable(strErr));
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
