// quibbo-scientific asked to end by a signal, run as a separate process on
// the offscreen platform: an orderly close when the event loop runs, an end
// at once when it does not, and signals ignored at start left ignored.

#include "ProcessState.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Long enough for a loaded machine; a process that is still there by then
// would have stayed for good.
constexpr int nEndWaitMs = 60000;

using SignalList = QList<int>;

// One line of /proc/PID/status as a signal mask ("SigIgn", "SigCgt").
quint64 SignalMask(qint64 nPid, const QByteArray& field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(nPid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool HasSignal(quint64 nMask, int nSignal) { return (nMask >> (nSignal - 1)) & 1U; }

// The program with a runtime and a settings folder of its own.
class CRun
{
public:
    CRun()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir().mkpath(RuntimeFolder()));
        QFile::setPermissions(RuntimeFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(QDir().mkpath(SettingsFolder()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        m_process.setProcessEnvironment(environment);
    }

    ~CRun()
    {
        if (m_process.state() != QProcess::NotRunning)
        {
            m_process.kill();
            m_process.waitForFinished();
        }
        if (m_nFifoWriter >= 0)
            ::close(m_nFifoWriter);
    }

    QString SettingsFolder() const { return m_dir.filePath(QStringLiteral("config/Zentrel Software")); }
    QString SettingsFile() const { return SettingsFolder() + QStringLiteral("/Quibbo Scientific.conf"); }
    QString RuntimeFolder() const { return m_dir.filePath(QStringLiteral("runtime")); }
    QString Fifo() const { return m_dir.filePath(QStringLiteral("fifo")); }

    void SetPlatform(const QString& strPlatform)
    {
        QProcessEnvironment environment = m_process.processEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), strPlatform);
        m_process.setProcessEnvironment(environment);
    }

    void IgnoreAtStart(const SignalList& ignored)
    {
        m_process.setChildProcessModifier([ignored] {
            for (const int nSignal : ignored)
                std::signal(nSignal, SIG_IGN);
        });
    }

    void Start(const QStringList& arguments = {})
    {
        m_process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
        QVERIFY2(m_process.waitForStarted(), qPrintable(m_process.errorString()));
    }

    // Starts the program with its event loop held up before it ever runs:
    // Qt reads the style sheet while it starts up, and this one is a FIFO
    // that gets a writer but never any data. Returns once the program is
    // waiting on it.
    void StartBlocked()
    {
        QVERIFY(::mkfifo(QFile::encodeName(Fifo()).constData(), 0600) == 0);
        Start({QStringLiteral("-stylesheet"), Fifo()});
        // Opening the writing end without blocking works only once a reader
        // has the FIFO open.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_process.state() == QProcess::Running
                && (m_nFifoWriter = ::open(QFile::encodeName(Fifo()).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC))
                       >= 0,
            nEndWaitMs);
    }

    // Waits until the main thread sleeps in the event loop.
    void WaitForTheLoop()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_process.state() == QProcess::Running && WaitsInPoll(m_process.processId()),
                                 nEndWaitMs);
    }

    void Send(int nSignal) { QVERIFY(::kill(static_cast<pid_t>(m_process.processId()), nSignal) == 0); }

    // Waits for the end of the process: the signal that ended it, or 0 with
    // the exit status.
    void WaitForEnd(int* pnSignal, int* pnStatus)
    {
        QVERIFY2(m_process.waitForFinished(nEndWaitMs), "the program did not end");
        *pnSignal = m_process.exitStatus() == QProcess::CrashExit ? m_process.exitCode() : 0;
        *pnStatus = m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QProcess& Process() { return m_process; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_nFifoWriter = -1;
};
} // namespace

class TerminationTest : public QObject
{
    Q_OBJECT

private slots:
    void signalWhileTheLoopRunsClosesInOrder_data();
    void signalWhileTheLoopRunsClosesInOrder();
    void blockedLoopEndsWithTheSignal_data();
    void blockedLoopEndsWithTheSignal();
    void signalsIgnoredAtStartStayIgnored_data();
    void signalsIgnoredAtStartStayIgnored();
};

void TerminationTest::signalWhileTheLoopRunsClosesInOrder_data()
{
    // What is in the way of start-up: a settings file, or a platform.
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<int>("signal");

    QTest::newRow("SIGTERM") << QString() << int(SIGTERM);
    QTest::newRow("SIGINT") << QString() << int(SIGINT);
    QTest::newRow("SIGHUP") << QString() << int(SIGHUP);
    QTest::newRow("settings file is a FIFO") << QStringLiteral("fifo") << int(SIGTERM);
    QTest::newRow("settings lock is a folder") << QStringLiteral("lock folder") << int(SIGTERM);
    // Files far larger than any real one: not read at start-up.
    QTest::newRow("settings file of 1 GiB") << QStringLiteral("huge settings") << int(SIGTERM);
    QTest::newRow("settings lock of 3 GiB") << QStringLiteral("huge lock") << int(SIGTERM);
    // The display check lets Qt go on to the next platform of a list.
    QTest::newRow("platform list, bogus one first") << QStringLiteral("bogus;offscreen") << int(SIGTERM);
}

// A settings file that would block start-up gets there too: the window is
// up and the loop runs.
void TerminationTest::signalWhileTheLoopRunsClosesInOrder()
{
    QFETCH(QString, obstacle);
    QFETCH(int, signal);

    CRun run;
    if (obstacle == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(run.SettingsFile()).constData(), 0600) == 0);
    else if (obstacle == QLatin1String("lock folder"))
        QVERIFY(QDir().mkpath(run.SettingsFile() + QStringLiteral(".lock")));
    else if (obstacle.startsWith(QLatin1String("huge")))
    {
        // Sparse: the size costs no disk.
        QFile file(obstacle == QLatin1String("huge lock") ? run.SettingsFile() + QStringLiteral(".lock")
                                                          : run.SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly)
                && file.resize(obstacle == QLatin1String("huge lock") ? qint64(3) << 30 : qint64(1) << 30));
    }
    else if (obstacle.contains(QLatin1Char(';')))
        run.SetPlatform(obstacle);
    run.Start();
    run.WaitForTheLoop();
    run.Send(signal);
    int nSignal = -1;
    int nStatus = -1;
    run.WaitForEnd(&nSignal, &nStatus);
    QCOMPARE(nSignal, 0);
    QCOMPARE(nStatus, 0);
    if (obstacle == QLatin1String("fifo"))
        QVERIFY(QFileInfo(run.SettingsFile()).exists() && !QFileInfo(run.SettingsFile()).isFile());
    if (obstacle == QLatin1String("huge settings"))
        QCOMPARE(QFileInfo(run.SettingsFile()).size(), qint64(1) << 30);
}

void TerminationTest::blockedLoopEndsWithTheSignal_data()
{
    QTest::addColumn<SignalList>("sent");
    QTest::addColumn<int>("endingSignal");

    // One signal: the loop never takes it, and after a few seconds it ends
    // the process all the same.
    QTest::newRow("SIGTERM") << SignalList{SIGTERM} << int(SIGTERM);
    QTest::newRow("SIGINT") << SignalList{SIGINT} << int(SIGINT);
    QTest::newRow("SIGHUP") << SignalList{SIGHUP} << int(SIGHUP);
    // A second signal ends it at once, with its own status; waiting for the
    // first would have given the first one's.
    QTest::newRow("SIGINT, then SIGTERM") << SignalList{SIGINT, SIGTERM} << int(SIGTERM);
    QTest::newRow("SIGHUP, then SIGINT") << SignalList{SIGHUP, SIGINT} << int(SIGINT);
    QTest::newRow("SIGTERM twice") << SignalList{SIGTERM, SIGTERM} << int(SIGTERM);
}

void TerminationTest::blockedLoopEndsWithTheSignal()
{
    QFETCH(SignalList, sent);
    QFETCH(int, endingSignal);

    CRun run;
    run.StartBlocked();
    for (const int nSignal : sent)
        run.Send(nSignal);
    int nSignal = -1;
    int nStatus = -1;
    run.WaitForEnd(&nSignal, &nStatus);
    QCOMPARE(nSignal, endingSignal);
}

void TerminationTest::signalsIgnoredAtStartStayIgnored_data()
{
    QTest::addColumn<SignalList>("ignored");

    QTest::newRow("none ignored") << SignalList{};
    QTest::newRow("SIGHUP ignored, as under nohup") << SignalList{SIGHUP};
    QTest::newRow("SIGINT ignored, as for a background job") << SignalList{SIGINT};
    QTest::newRow("all three ignored") << SignalList{SIGHUP, SIGINT, SIGTERM};
}

// Checked while Qt starts up (the handlers are in place before it does) and
// again once the loop runs.
void TerminationTest::signalsIgnoredAtStartStayIgnored()
{
    QFETCH(SignalList, ignored);

    const auto checkDispositions = [&ignored](qint64 nPid) {
        const quint64 nIgnored = SignalMask(nPid, "SigIgn");
        const quint64 nCaught = SignalMask(nPid, "SigCgt");
        for (const int nSignal : {SIGHUP, SIGINT, SIGTERM})
        {
            const bool bIgnored = ignored.contains(nSignal);
            QVERIFY2(HasSignal(nIgnored, nSignal) == bIgnored, qPrintable(QStringLiteral("signal %1").arg(nSignal)));
            QVERIFY2(HasSignal(nCaught, nSignal) == !bIgnored, qPrintable(QStringLiteral("signal %1").arg(nSignal)));
        }
    };

    {
        CRun run;
        run.IgnoreAtStart(ignored);
        run.StartBlocked();
        checkDispositions(run.Process().processId());
    }
    {
        CRun run;
        run.IgnoreAtStart(ignored);
        run.Start();
        run.WaitForTheLoop();
        checkDispositions(run.Process().processId());
        if (ignored.contains(SIGHUP) && !ignored.contains(SIGTERM))
        {
            // Under nohup a hangup leaves the window open: the SIGTERM after
            // it is the first signal the program sees, and closes it in order.
            run.Send(SIGHUP);
            run.Send(SIGTERM);
            int nSignal = -1;
            int nStatus = -1;
            run.WaitForEnd(&nSignal, &nStatus);
            QCOMPARE(nSignal, 0);
            QCOMPARE(nStatus, 0);
        }
    }
}

QTEST_MAIN(TerminationTest)
#include "TerminationTest.moc"
