// quibbo-scientific's command line, run as a separate process.

#include "../SanitizerOutput.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace
{
struct Run
{
    int nStatus;
    QString strOut;
    QString strErr;
};

Run RunProgram(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUIBBO_SCIENTIFIC), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QString(), QStringLiteral("did not finish")};
    }
    const std::string strErr = WithoutSanitizerNotes(process.readAllStandardError().toStdString());
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(strErr.data(), static_cast<qsizetype>(strErr.size()))};
}

// The program's environment, with a runtime folder of its own: without one
// Qt adds a warning line of its own to standard error.
QProcessEnvironment BaseEnvironment()
{
    static const QTemporaryDir runtimeDir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return environment;
}

QProcessEnvironment Offscreen()
{
    QProcessEnvironment environment = BaseEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QProcessEnvironment NoDisplay()
{
    QProcessEnvironment environment = BaseEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}
} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void versionAndHelp_data();
    void versionAndHelp();
    void unknownOptionIsOneLineAndStatusTwo_data();
    void unknownOptionIsOneLineAndStatusTwo();
    void withoutDisplayNamesTheHeadlessCalculator();
};

void CommandLineTest::versionAndHelp_data()
{
    QTest::addColumn<QProcessEnvironment>("environment");
    QTest::newRow("offscreen") << Offscreen();
    QTest::newRow("no display") << NoDisplay();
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
    if (environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        QVERIFY2(helpAll.strOut.contains(QStringLiteral("-platform")), qPrintable(helpAll.strOut));
}

void CommandLineTest::unknownOptionIsOneLineAndStatusTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown long option") << QStringList{QStringLiteral("--frobnicate")};
    QTest::newRow("unknown short option") << QStringList{QStringLiteral("-z")};
    QTest::newRow("a file argument") << QStringList{QStringLiteral("numbers.calc")};
}

void CommandLineTest::unknownOptionIsOneLineAndStatusTwo()
{
    QFETCH(QStringList, arguments);
    const Run run = RunProgram(arguments, Offscreen());
    QCOMPARE(run.nStatus, 2);
    QVERIFY(run.strOut.isEmpty());
    QCOMPARE(run.strErr.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.strErr.endsWith(QLatin1Char('\n')), qPrintable(run.strErr));
}

void CommandLineTest::withoutDisplayNamesTheHeadlessCalculator()
{
    const Run run = RunProgram({}, NoDisplay());
    QCOMPARE(run.nStatus, 1);
    QCOMPARE(run.strErr.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.strErr.contains(QStringLiteral("quibbo-keys")), qPrintable(run.strErr));
}

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
