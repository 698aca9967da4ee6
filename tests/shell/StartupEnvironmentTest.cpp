// quibbo-scientific started as launchers, services and attackers start it:
// standard streams closed, locale variables no locale is named by, no HOME
// or a relative XDG_CONFIG_HOME. Run as a separate process; each row ends
// within its bound with the window up and the event loop running, ended by
// SIGTERM with status 0, and with exactly its lines on standard error.

#include "ProcessState.h"
#include "ProgramRun.h"

#include "shell/startup/ProgramMessages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

namespace
{
using FdList = QList<int>;

struct Fixture
{
    // A short name: messages show the first 80 bytes of a file's name.
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/qse-XXXXXX")};
    QProcess xvfb;
    QString strX; // display number of Xvfb, empty without it

    QString Path(const QString& strName) const { return dir.filePath(strName); }

    ~Fixture() { StopXvfb(xvfb); }
};

Fixture* g_pFixture = nullptr;

const QString strSettingsFile = QStringLiteral("Zentrel Software/Quibbo Scientific.conf");

// The caller's environment without its window system or locale, with the
// fixture's runtime and settings folders.
QProcessEnvironment BaseEnvironment()
{
    QProcessEnvironment environment = EnvironmentWithoutWindowSystem();
    for (const QString& strName : environment.keys())
    {
        if (strName.startsWith(QLatin1String("LC_")) || strName == QLatin1String("LANGUAGE"))
            environment.remove(strName);
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), g_pFixture->Path(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), g_pFixture->Path(QStringLiteral("config")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// A settings file one byte over the 64 KiB the program reads: it names the
// file it finds there in a line of its own.
void PlantOversizedSettings(const QString& strPath)
{
    QVERIFY(QDir().mkpath(QFileInfo(strPath).path()));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(QByteArray(64 * 1024 + 1, '\n')) == 64 * 1024 + 1);
}

QString OversizedLine(const QString& strPath)
{
    return QStringLiteral("quibbo-scientific: the settings file '%1' is over 64 KiB: it is not read, and settings "
                          "changed in this run are not saved\n")
        .arg(ProgramMessages::Shown(strPath));
}

// The environment that puts the password database's entry for the user in
// a file of the fixture's (the nss_wrapper library, preloaded): its home is
// strHome.
bool WithPasswordHome(QProcessEnvironment& environment, const QString& strHome)
{
    const QString strLibrary = QStringLiteral(QUIBBO_NSS_WRAPPER);
    if (strLibrary.isEmpty())
    {
        if (qgetenv("CI") == "true")
            QTest::qFail("nss_wrapper is missing (scripts/install-deps.sh installs libnss-wrapper)", __FILE__,
                         __LINE__);
        else
            QTest::qSkip("needs nss_wrapper (libnss-wrapper)", __FILE__, __LINE__);
        return false;
    }
    const QString strPasswd = g_pFixture->Path(QStringLiteral("passwd"));
    QFile passwd(strPasswd);
    if (!passwd.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    passwd.write(QStringLiteral("me:x:%1:%2:me:%3:/bin/sh\n").arg(::getuid()).arg(::getgid()).arg(strHome).toUtf8());
    passwd.close();
    const QString strGroup = g_pFixture->Path(QStringLiteral("group"));
    QFile group(strGroup);
    if (!group.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    group.write(QStringLiteral("me:x:%1:\n").arg(::getgid()).toUtf8());
    environment.insert(QStringLiteral("LD_PRELOAD"), strLibrary);
    environment.insert(QStringLiteral("NSS_WRAPPER_PASSWD"), strPasswd);
    environment.insert(QStringLiteral("NSS_WRAPPER_GROUP"), strGroup);
    // The sanitizer build wants its runtime first among the libraries, and
    // no library of the C library's loaded with RTLD_DEEPBIND, as nss_wrapper
    // otherwise loads it.
    environment.insert(QStringLiteral("NSS_WRAPPER_DISABLE_DEEPBIND"), QStringLiteral("1"));
    const QString strAsan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       strAsan + (strAsan.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));
    return true;
}

// Waits until the program's main thread sleeps in the event loop, then ends
// it with SIGTERM: status 0 within the bound.
void RunToTheLoopAndEnd(QProcess& process)
{
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::Running && WaitsInPoll(process.processId()), nStartBoundMs);
    QVERIFY(::kill(static_cast<pid_t>(process.processId()), SIGTERM) == 0);
    QVERIFY2(process.waitForFinished(nStartBoundMs), "still running after SIGTERM");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
}

QString& Fill(QString& strText, const QString& strRow)
{
    return strText.replace(QStringLiteral("{ROW}"), g_pFixture->Path(strRow))
        .replace(QStringLiteral("{ESC}"), QStringLiteral("\x1b"))
        .replace(QStringLiteral("{BEL}"), QStringLiteral("\x07"));
}
} // namespace

class StartupEnvironmentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void closedStandardStreams_data();
    void closedStandardStreams();
    void unnamedLocales_data();
    void unnamedLocales();
    void settingsFolder_data();
    void settingsFolder();
    void settingsCommandWithoutHome();
};

void StartupEnvironmentTest::initTestCase()
{
    g_pFixture = new Fixture;
    QVERIFY(g_pFixture->dir.isValid());
    QVERIFY(MakeRuntimeFolder(g_pFixture->Path(QStringLiteral("runtime"))));
    g_pFixture->strX = StartXvfb(g_pFixture->xvfb);
}

void StartupEnvironmentTest::cleanupTestCase() { delete g_pFixture; }

void StartupEnvironmentTest::closedStandardStreams_data()
{
    QTest::addColumn<FdList>("closed");

    QTest::newRow("all three closed") << FdList{0, 1, 2};
    QTest::newRow("standard input closed") << FdList{0};
    QTest::newRow("standard output closed") << FdList{1};
    QTest::newRow("standard error closed") << FdList{2};
}

// On X11, where the X connection is the descriptor opened after the
// termination signals' socket pair; a settings file too large to read makes
// the program print a line.
void StartupEnvironmentTest::closedStandardStreams()
{
    QFETCH(FdList, closed);
    if (!NeedsXvfb(g_pFixture->strX))
        return;

    const QString strConfig = g_pFixture->Path(QStringLiteral("streams-config/") + QTest::currentDataTag());
    const QString strSettings = strConfig + QLatin1Char('/') + strSettingsFile;
    PlantOversizedSettings(strSettings);
    QProcessEnvironment environment = BaseEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + g_pFixture->strX);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), strConfig);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([closed] {
        for (const int nFd : closed)
            ::close(nFd);
    });
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    RunToTheLoopAndEnd(process);
    if (QTest::currentTestFailed())
        return;
    if (!closed.contains(1))
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    if (!closed.contains(2))
        QCOMPARE(StandardErrorOf(process), OversizedLine(strSettings));
}

void StartupEnvironmentTest::unnamedLocales_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LANG clearing the screen and ringing")
        << QStringLiteral("LANG=en_US{ESC}[2J{BEL}") << QStringLiteral("LANG=en_US\\x1b[2J\\x07");
    QTest::newRow("LC_ALL retitling the terminal")
        << QStringLiteral("LC_ALL=C{ESC}]0;title{BEL}") << QStringLiteral("LC_ALL=C\\x1b]0;title\\x07");
    QTest::newRow("LC_CTYPE with a bell")
        << QStringLiteral("LC_CTYPE=de_DE{BEL}.UTF-8") << QStringLiteral("LC_CTYPE=de_DE\\x07.UTF-8");
    QTest::newRow("LC_MESSAGES with a line feed")
        << QStringLiteral("LC_MESSAGES=fr\nFR") << QStringLiteral("LC_MESSAGES=fr\\x0aFR");
    QTest::newRow("LANGUAGE with an escape")
        << QStringLiteral("LANGUAGE=de:{ESC}[31mfr") << QStringLiteral("LANGUAGE=de:\\x1b[31mfr");
    QTest::newRow("LANG of 100,000 characters")
        << QStringLiteral("LANG=") + QString(100000, QLatin1Char('a'))
        << QStringLiteral("LANG=") + QString(75, QLatin1Char('a')) + QStringLiteral("...");
    QTest::newRow("LC_ALL of 256 characters")
        << QStringLiteral("LC_ALL=") + QString(256, QLatin1Char('b'))
        << QStringLiteral("LC_ALL=") + QString(73, QLatin1Char('b')) + QStringLiteral("...");
}

// The variable is set aside before any library reads it, with one line of
// the program's; no other library's line names it (fontconfig would, raw).
void StartupEnvironmentTest::unnamedLocales()
{
    QFETCH(QString, variable);
    QFETCH(QString, shown);

    Fill(variable, QString());
    QProcessEnvironment environment = BaseEnvironment();
    environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    RunToTheLoopAndEnd(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(StandardErrorOf(process),
             QStringLiteral("quibbo-scientific: %1 is not a locale name; it is ignored\n").arg(shown));
}

void StartupEnvironmentTest::settingsFolder_data()
{
    // The row's variables (NAME=VALUE; HOME and XDG_CONFIG_HOME are unset
    // unless named), the home the password database gives, where settings
    // files too large to read are put, and the one the program names in its
    // line: {ROW} is a folder of the row's own (a short name, so that the
    // program's line shows where each file is before it cuts the name), the
    // program's current folder is {ROW}/cwd.
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("passwordHome");
    QTest::addColumn<QStringList>("planted");
    QTest::addColumn<QString>("found");

    const QString strInPasswordHome = QStringLiteral("{ROW}/pw/.config/") + strSettingsFile;
    const QStringList inPasswordHome = {strInPasswordHome};
    QTest::newRow("HOME unset") << QStringList() << QStringLiteral("{ROW}/pw") << inPasswordHome << strInPasswordHome;
    QTest::newRow("HOME empty") << QStringList{QStringLiteral("HOME=")} << QStringLiteral("{ROW}/pw") << inPasswordHome
                                << strInPasswordHome;
    QTest::newRow("HOME relative") << QStringList{QStringLiteral("HOME=home")} << QStringLiteral("{ROW}/pw")
                                   << QStringList{strInPasswordHome,
                                                  QStringLiteral("{ROW}/cwd/home/.config/") + strSettingsFile}
                                   << strInPasswordHome;
    QTest::newRow("XDG_CONFIG_HOME relative, HOME unset")
        << QStringList{QStringLiteral("XDG_CONFIG_HOME=config")} << QStringLiteral("{ROW}/pw")
        << QStringList{strInPasswordHome, QStringLiteral("{ROW}/cwd/config/") + strSettingsFile} << strInPasswordHome;
    QTest::newRow("XDG_CONFIG_HOME relative, HOME set")
        << QStringList{QStringLiteral("XDG_CONFIG_HOME=config"), QStringLiteral("HOME={ROW}/own")}
        << QStringLiteral("{ROW}/pw")
        << QStringList{strInPasswordHome, QStringLiteral("{ROW}/own/.config/") + strSettingsFile,
                       QStringLiteral("{ROW}/cwd/config/") + strSettingsFile}
        << QStringLiteral("{ROW}/own/.config/") + strSettingsFile;
    // Nothing to keep settings in: the defaults, and a line saying so.
    QTest::newRow("HOME unset, no home in the password database")
        << QStringList() << QString() << QStringList{QStringLiteral("{ROW}/cwd/.config/") + strSettingsFile}
        << QString();
}

void StartupEnvironmentTest::settingsFolder()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, passwordHome);
    QFETCH(QStringList, planted);
    QFETCH(QString, found);

    static int s_nRow = 0;
    const QString strRow = QStringLiteral("s%1").arg(++s_nRow);
    QVERIFY(QDir().mkpath(g_pFixture->Path(strRow + QStringLiteral("/cwd"))));
    for (QString& strPath : planted)
    {
        PlantOversizedSettings(Fill(strPath, strRow));
        if (QTest::currentTestFailed())
            return;
    }
    QProcessEnvironment environment = BaseEnvironment();
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    for (QString strVariable : variables)
    {
        Fill(strVariable, strRow);
        environment.insert(strVariable.section(QLatin1Char('='), 0, 0), strVariable.section(QLatin1Char('='), 1));
    }
    if (!WithPasswordHome(environment, Fill(passwordHome, strRow)))
        return;

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(g_pFixture->Path(strRow + QStringLiteral("/cwd")));
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    RunToTheLoopAndEnd(process);
    if (QTest::currentTestFailed())
        return;
    Fill(found, strRow);
    for (const QString& strPath : planted)
        QVERIFY2(strPath == found || ProgramMessages::Shown(strPath) != ProgramMessages::Shown(found),
                 "the temporary folder's name is too long to tell the files apart in a message");
    if (found.isEmpty())
        QCOMPARE(StandardErrorOf(process),
                 QStringLiteral("quibbo-scientific: there is no folder for the settings file (neither "
                                "XDG_CONFIG_HOME nor HOME is an absolute path, and the password database gives no "
                                "home): settings changed in this run are not saved\n"));
    else
        QCOMPARE(StandardErrorOf(process), OversizedLine(found));
}

// A Settings command given from the keyboard, as under cron or a bare
// service: the file lands in the home the password database gives.
void StartupEnvironmentTest::settingsCommandWithoutHome()
{
    if (!NeedsXvfb(g_pFixture->strX))
        return;
    const QString strHome = g_pFixture->Path(QStringLiteral("command-home"));
    QVERIFY(QDir().mkpath(strHome));
    QProcessEnvironment environment = BaseEnvironment();
    environment.remove(QStringLiteral("HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + g_pFixture->strX);
    if (!WithPasswordHome(environment, strHome))
        return;

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), QStringList());
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));

    // Settings, Use Order of Precedence: the window, once it shows, focused
    // and its keys typed.
    QProcessEnvironment xdotoolEnvironment = QProcessEnvironment::systemEnvironment();
    xdotoolEnvironment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + g_pFixture->strX);
    const auto runXdotool = [&xdotoolEnvironment](const QStringList& arguments) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(xdotoolEnvironment);
        xdotool.start(QStringLiteral("xdotool"), arguments);
        if (!xdotool.waitForFinished(nStartBoundMs) || xdotool.exitStatus() != QProcess::NormalExit
            || xdotool.exitCode() != 0)
            return QByteArray();
        return xdotool.readAllStandardOutput().trimmed();
    };
    const QByteArray window =
        runXdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(process.processId())});
    QVERIFY2(!window.isEmpty(), "no window shown (xdotool, which scripts/install-deps.sh installs, found none)");
    QVERIFY(!runXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window),
                         QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                         QStringLiteral("alt+s"), QStringLiteral("u"), QStringLiteral("getwindowfocus")})
                 .isEmpty());

    const QString strFile = strHome + QStringLiteral("/.config/") + strSettingsFile;
    const auto stored = [&strFile] {
        QFile file(strFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QTRY_VERIFY_WITH_TIMEOUT(stored().contains("Precedence=0"), nStartBoundMs);
    RunToTheLoopAndEnd(process);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(StandardErrorOf(process), QString());
}

QTEST_MAIN(StartupEnvironmentTest)
#include "StartupEnvironmentTest.moc"
