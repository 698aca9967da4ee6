// Start-up with what the settings file holds, read through the real
// QSettings profile in a settings folder of the test's own.

#include "MemoryProfile.h"
#include "StoredSettings.h"

#include "engine/CalculatorEngine.h"
#include "keypad/CommandTable.h"
#include "shell/CalculatorApp.h"
#include "shell/CalculatorDoc.h"
#include "shell/SettingsProfile.h"
#include "shell/form/CalculatorForm.h"
#include "shell/frame/MainFrame.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace
{
QString SettingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Zentrel Software");
}

QString SettingsFile() { return SettingsFolder() + QStringLiteral("/Quibbo Scientific.conf"); }

// Where the profile is a file (Linux); on Windows it is the registry key
// the system keeps, with no file of ours to damage, lock, link or grow.
bool ProfileIsAFile() { return !CSettingsProfile::FileName().isEmpty(); }

// The profile as the program's own QSettings sees it, wherever it lives.
std::unique_ptr<QSettings> StoredProfile()
{
    if (ProfileIsAFile())
        return std::make_unique<QSettings>(SettingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific"));
}

// Stores the profile the INI text describes. In the registry each value
// goes under its section's key as a user or the program would put it there:
// a number as a DWORD (a QWORD beyond its range), anything else as a string.
// A profile that cannot be read: the program starts with the defaults, and
// the Settings commands change the settings for the run.
void StartsWithDefaultsAndCommandsStillWork(CSettingsProfile& profile)
{
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    const CCalculatorEngine& engine = *app.Document()->m_pEngine;
    QCOMPARE(engine.m_nPrecision, 14);
    QCOMPARE(engine.m_bPrecedence, 1);
    QCOMPARE(frame.m_bTopmost, 0);

    frame.OnCommand(ID_RESOLUTION_4);
    frame.OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
    QCOMPARE(engine.m_nPrecision, 4);
    QCOMPARE(engine.m_bPrecedence, 0);
    QCOMPARE(frame.GetPaneText0(), QStringLiteral("Precision = 4"));
}

void StoreSettings(const QByteArray& contents)
{
    if (!ProfileIsAFile())
    {
        QTemporaryFile text;
        QVERIFY(text.open());
        text.write(contents);
        text.close();
        const QSettings source(text.fileName(), QSettings::IniFormat);
        QSettings registry(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific"));
        for (const QString& strKey : source.allKeys())
        {
            const QString strValue = source.value(strKey).toString();
            bool bNumber = false;
            const qlonglong nValue = strValue.toLongLong(&bNumber);
            if (!bNumber)
                registry.setValue(strKey, strValue);
            else if (nValue == static_cast<int>(nValue))
                registry.setValue(strKey, static_cast<int>(nValue));
            else
                registry.setValue(strKey, nValue);
        }
        registry.sync();
        QCOMPARE(registry.status(), QSettings::NoError);
        return;
    }
    QVERIFY(QDir().mkpath(SettingsFolder()));
    QFile file(SettingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The stored value, or -1000 when the profile holds none.
int StoredValue(const QString& strKey)
{
    const QVariant value = StoredProfile()->value(QStringLiteral("Settings/") + strKey);
    bool bInteger = false;
    const int nValue = value.toInt(&bInteger);
    return value.isValid() && bInteger ? nValue : -1000;
}

// Whether anything at all is stored: the file exists, or the key holds a
// value.
bool AnythingStored()
{
    if (ProfileIsAFile())
        return QFileInfo::exists(SettingsFile());
    return !StoredProfile()->allKeys().isEmpty();
}

const int resolutionItems[] = {ID_RESOLUTION_2, ID_RESOLUTION_4, ID_RESOLUTION_6, ID_RESOLUTION_MAX};

// The Resolution item whose check mark the Settings menu shows, 0 for none.
int CheckedResolution(CMainFrame& frame)
{
    int nChecked = 0;
    for (const int nCommand : resolutionItems)
    {
        if (frame.IsCommandChecked(nCommand))
        {
            if (nChecked != 0)
                return -1;
            nChecked = nCommand;
        }
    }
    return nChecked;
}

// Presses the keys of "1 / 3 =" and returns the display.
QString OneThird(CCalculatorForm& form)
{
    CCalculatorView& view = form.View();
    view.On1();
    view.OnDivide();
    view.On3();
    view.OnEquals();
    return QString::fromStdString(form.GetDisplayText());
}
// A file of that size at that path; sparse where it is zeros, so that a
// gigabyte costs no disk.
void MakeFileOfSize(const QString& strPath, qint64 nBytes, const QByteArray& contents)
{
    QVERIFY(QDir().mkpath(QFileInfo(strPath).path()));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (contents.isEmpty())
        QVERIFY(file.resize(nBytes));
    else
    {
        QVERIFY(file.write(contents) == contents.size());
        // Comment lines up to the size, which the profile would read past.
        const QByteArray line = "; " + QByteArray(61, 'x') + '\n';
        while (file.size() + line.size() <= nBytes)
            file.write(line);
        file.write(QByteArray(static_cast<int>(nBytes - file.size()), '\n'));
    }
    file.close();
    QCOMPARE(QFileInfo(strPath).size(), nBytes);
}
} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase() { RemoveStoredSettings(); }

    void storedValues_data();
    void storedValues();
    void startupReadsInOrderAndWritesNothing();
    void storedPrecisionFormatsResults_data();
    void storedPrecisionFormatsResults();
    void damagedSettingsGiveDefaults_data();
    void damagedSettingsGiveDefaults();
    void unwritableSettingsFolderIsIgnored();
    void settingsFileThatIsNotARegularFile_data();
    void settingsFileThatIsNotARegularFile();
    void lockInTheWayDropsTheWriteAndTheNextWriteTriesAgain_data();
    void lockInTheWayDropsTheWriteAndTheNextWriteTriesAgain();
    void filesOfHostileSizesAreNeitherReadNorReplaced_data();
    void filesOfHostileSizesAreNeitherReadNorReplaced();
    void symlinkedSettingsFileIsWrittenThrough();
    void partlyReadableFileStartsWithWhatTheNextWriteKeeps_data();
    void partlyReadableFileStartsWithWhatTheNextWriteKeeps();
    void profileIsTheFileQSettingsNames();
    void commandsWriteTheSettingsFile();
    void storedOffValueCountsAsOffAndFirstCommandTurnsOn();
};

void StartupTest::init()
{
    RemoveStoredSettings();
    // QSettings keeps writes that failed pending in a cache of its own, to
    // go out with the next write that works. Let them go out now, into a
    // file that is removed, so that no test sees another's leftovers.
    QSettings(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific")).sync();
    RemoveStoredSettings();
}

void StartupTest::storedValues_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("precedence");
    QTest::addColumn<int>("topmost");
    QTest::addColumn<int>("checkedResolution");

    QTest::newRow("no settings file: 14, precedence on, not topmost")
        << QByteArray() << 14 << 1 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Precision 6 checks 00.xxxxxx")
        << QByteArray("[Settings]\nPrecision=6\n") << 6 << 1 << 0 << int(ID_RESOLUTION_6);
    QTest::newRow("Precision 2 checks 00.xx")
        << QByteArray("[Settings]\nPrecision=2\n") << 2 << 1 << 0 << int(ID_RESOLUTION_2);
    QTest::newRow("Precision 8 is kept and checks no item")
        << QByteArray("[Settings]\nPrecision=8\n") << 8 << 1 << 0 << 0;
    QTest::newRow("Precision -3 is kept and checks no item")
        << QByteArray("[Settings]\nPrecision=-3\n") << -3 << 1 << 0 << 0;
    QTest::newRow("Precision not a number: default")
        << QByteArray("[Settings]\nPrecision=garbage\n") << 14 << 1 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Precision with trailing letters: default")
        << QByteArray("[Settings]\nPrecision=6x\n") << 14 << 1 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Precision beyond int: default")
        << QByteArray("[Settings]\nPrecision=99999999999\n") << 14 << 1 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Precedence 0") << QByteArray("[Settings]\nPrecedence=0\n") << 14 << 0 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Precedence 7 is kept")
        << QByteArray("[Settings]\nPrecedence=7\n") << 14 << 7 << 0 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Topmost 1") << QByteArray("[Settings]\nTopmost=1\n") << 14 << 1 << 1 << int(ID_RESOLUTION_MAX);
    QTest::newRow("Topmost 2 is kept, means off")
        << QByteArray("[Settings]\nTopmost=2\n") << 14 << 1 << 2 << int(ID_RESOLUTION_MAX);
    QTest::newRow("all three") << QByteArray("[Settings]\nPrecision=4\nPrecedence=0\nTopmost=1\n") << 4 << 0 << 1
                               << int(ID_RESOLUTION_4);
    QTest::newRow("other sections are not ours")
        << QByteArray("[Other]\nPrecision=6\n") << 14 << 1 << 0 << int(ID_RESOLUTION_MAX);
}

void StartupTest::storedValues()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, precision);
    QFETCH(int, precedence);
    QFETCH(int, topmost);
    QFETCH(int, checkedResolution);

    if (!contents.isNull())
        StoreSettings(contents);

    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    const CCalculatorEngine& engine = *app.Document()->m_pEngine;

    QCOMPARE(engine.m_nPrecision, precision);
    QCOMPARE(engine.m_bPrecedence, precedence);
    QCOMPARE(frame.m_bTopmost, topmost);
    QCOMPARE(CheckedResolution(frame), checkedResolution);
    QCOMPARE(frame.IsCommandChecked(ID_USE_ORDER_OF_PRECEDENCE), precedence == 1);
    QCOMPARE(frame.IsCommandChecked(ID_MAKE_TOPMOST_WINDOW), topmost == 1);
    QCOMPARE(frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost == 1);
    QVERIFY(frame.isVisible());
    QCOMPARE(frame.GetPaneText0(), QStringLiteral("Ready"));
    QCOMPARE(QString::fromStdString(frame.Form().GetDisplayText()), QStringLiteral("0"));
    QCOMPARE(frame.windowTitle(), QStringLiteral(" - Quibbo Scientific"));
}

void StartupTest::startupReadsInOrderAndWritesNothing()
{
    CMemoryProfile profile;
    {
        CCalculatorApp app(profile);
        QVERIFY(app.InitInstance());
        app.MainFrame()->close();
    }
    const QStringList expected = {
        QStringLiteral("read Settings/Precedence"),
        QStringLiteral("read Settings/Precision"),
        QStringLiteral("read Settings/Topmost"),
    };
    QCOMPARE(profile.m_log, expected);

    // Nor does the real profile create a file at start-up or exit.
    {
        CSettingsProfile settingsProfile;
        CCalculatorApp app(settingsProfile);
        QVERIFY(app.InitInstance());
        app.MainFrame()->close();
    }
    QVERIFY(!AnythingStored());
}

void StartupTest::storedPrecisionFormatsResults_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("display");

    QTest::newRow("Precision 2") << QByteArray("[Settings]\nPrecision=2\n") << QStringLiteral("0.33");
    QTest::newRow("Precision 6") << QByteArray("[Settings]\nPrecision=6\n") << QStringLiteral("0.333333");
    QTest::newRow("Precision 8 formats as Max")
        << QByteArray("[Settings]\nPrecision=8\n") << QStringLiteral("0.3333333333333");
}

// The engine the settings went into is the one the keys work on.
void StartupTest::storedPrecisionFormatsResults()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, display);

    StoreSettings(contents);
    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    QCOMPARE(OneThird(app.MainFrame()->Form()), display);
}

void StartupTest::damagedSettingsGiveDefaults_data()
{
    QTest::addColumn<QString>("damage");

    if (ProfileIsAFile())
    {
        QTest::newRow("settings file is binary junk") << QStringLiteral("junk");
        QTest::newRow("settings file is cut off in a section name") << QStringLiteral("cut");
        QTest::newRow("settings file is a folder") << QStringLiteral("folder");
    }
    else
    {
        // What a registry key can hold that is no number: binary data, or
        // a key where the value belongs.
        QTest::newRow("Precision holds binary data") << QStringLiteral("binary");
        QTest::newRow("Precision is a key, not a value") << QStringLiteral("key");
    }
}

// A settings file that cannot be read starts the program with the defaults,
// and the Settings commands still work for the run.
void StartupTest::damagedSettingsGiveDefaults()
{
    QFETCH(QString, damage);

    if (damage == QLatin1String("junk"))
    {
        QByteArray junk;
        for (int n = 0; n < 4096; ++n)
            junk.append(static_cast<char>((n * 7919 + 13) % 256));
        StoreSettings(junk);
    }
    else if (damage == QLatin1String("cut"))
    {
        StoreSettings(QByteArray("[Sett\x01", 6));
    }
    else if (damage == QLatin1String("folder"))
    {
        QVERIFY(QDir().mkpath(SettingsFile()));
    }
    else
    {
        QSettings registry(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific"));
        if (damage == QLatin1String("binary"))
            registry.setValue(QStringLiteral("Settings/Precision"), QByteArray("\x06\0\0\0\xff", 5));
        else
            registry.setValue(QStringLiteral("Settings/Precision/Precision"), 6);
        registry.setValue(QStringLiteral("Settings/Precedence"), QByteArray("\0\0", 2));
        registry.sync();
    }

    CSettingsProfile profile;
    StartsWithDefaultsAndCommandsStillWork(profile);
}

// Writes that cannot reach the disk neither stop nor stall the commands.
void StartupTest::unwritableSettingsFolderIsIgnored()
{
    if (!ProfileIsAFile())
        QSKIP("the profile is a registry key here, not a file");
    // The folder's name is taken by a file, so the folder cannot be made:
    // this holds even for a user who may write anywhere.
    QFile blocker(SettingsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    CSettingsProfile profile;
    QVERIFY(!profile.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"), 2));
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();

    QElapsedTimer timer;
    timer.start();
    frame.OnCommand(ID_RESOLUTION_2);
    frame.OnCommand(ID_MAKE_TOPMOST_WINDOW);
    frame.OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
    QVERIFY2(timer.elapsed() < 2000, "profile writes stalled the commands");

    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, 2);
    QCOMPARE(frame.m_bTopmost, 1);
    QCOMPARE(app.Document()->m_pEngine->m_bPrecedence, 0);
    QCOMPARE(frame.GetPaneText0(), QStringLiteral("Precision = 2"));
    QVERIFY(QFileInfo(SettingsFolder()).isFile());
}

void StartupTest::settingsFileThatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");

    // Opening a FIFO waits for a writer that never comes; a device may be
    // read for ever.
    QTest::newRow("a FIFO") << QStringLiteral("fifo");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("/dev/zero");
    QTest::newRow("a link to /dev/null") << QStringLiteral("/dev/null");
}

// Counts as unreadable: defaults at start-up, and the Settings commands
// change the settings for the run without ever writing there.
void StartupTest::settingsFileThatIsNotARegularFile()
{
    QFETCH(QString, kind);

#if defined(Q_OS_UNIX)
    QVERIFY(QDir().mkpath(SettingsFolder()));
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(SettingsFile()).constData(), 0600) == 0);
    else
        QVERIFY(QFile::link(kind, SettingsFile()));
#else
    QSKIP("FIFOs and device files are Unix ones");
#endif

    CSettingsProfile profile;
    StartsWithDefaultsAndCommandsStillWork(profile);
    QVERIFY(!profile.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Topmost"), 1));
    QVERIFY(!QFileInfo(SettingsFile()).isFile());
    if (kind != QLatin1String("fifo"))
        QCOMPARE(QFileInfo(SettingsFile()).symLinkTarget(), kind);
}

void StartupTest::lockInTheWayDropsTheWriteAndTheNextWriteTriesAgain_data()
{
    QTest::addColumn<QString>("lock");

    // A folder never goes away by itself; garbage that is not a lock's
    // record counts as a live lock until it is 30 seconds old.
    QTest::newRow("lock file is a folder") << QStringLiteral("folder");
    QTest::newRow("lock file is fresh garbage") << QStringLiteral("garbage");
}

void StartupTest::lockInTheWayDropsTheWriteAndTheNextWriteTriesAgain()
{
    if (!ProfileIsAFile())
        QSKIP("the profile is a registry key here, not a file");
    QFETCH(QString, lock);

    const QString strLock = SettingsFile() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(SettingsFolder()));
    if (lock == QLatin1String("folder"))
    {
        QVERIFY(QDir().mkpath(strLock));
    }
    else
    {
        QFile file(strLock);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x7f\x01not a lock\n\n\n");
    }

    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();

    // The lock wait is about a second; waiting for the lock to go stale
    // would be 30 seconds, and a folder never does.
    QElapsedTimer timer;
    timer.start();
    frame.OnCommand(ID_RESOLUTION_2);
    QVERIFY2(timer.elapsed() < 10000,
             qPrintable(QStringLiteral("the command held the window %1 ms").arg(timer.elapsed())));
    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, 2);
    QCOMPARE(frame.GetPaneText0(), QStringLiteral("Precision = 2"));
    QCOMPARE(StoredValue(QStringLiteral("Precision")), -1000);

    // Once the lock is out of the way the next write goes through; the
    // dropped one stays dropped.
    if (lock == QLatin1String("folder"))
        QVERIFY(QDir(strLock).removeRecursively());
    else
        QVERIFY(QFile::remove(strLock));
    frame.OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
    QCOMPARE(StoredValue(QStringLiteral("Precedence")), 0);
    QCOMPARE(StoredValue(QStringLiteral("Precision")), -1000);
}

void StartupTest::filesOfHostileSizesAreNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("precision");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("boundMs");

    const QByteArray stored("[Settings]\nPrecision=2\n");
    // The lock is a few dozen bytes; QLockFile reads whatever is there whole.
    QTest::newRow("lock of 3 GiB") << QStringLiteral("lock") << (qint64(3) << 30) << QByteArray() << 14 << false
                                   << 5000;
    QTest::newRow("lock of 2 KiB") << QStringLiteral("lock") << qint64(2048) << QByteArray() << 14 << false << 5000;
    // The profile is a few dozen bytes; QSettings reads it whole.
    QTest::newRow("settings file of 1 GiB")
        << QStringLiteral("settings") << (qint64(1) << 30) << QByteArray() << 14 << false << 5000;
    QTest::newRow("settings file of 99 MB")
        << QStringLiteral("settings") << qint64(99) * 1000 * 1000 << QByteArray() << 14 << false << 5000;
    QTest::newRow("settings one byte over 64 KiB")
        << QStringLiteral("settings") << qint64(64 * 1024 + 1) << stored << 14 << false << 5000;
    QTest::newRow("settings of exactly 64 KiB are read")
        << QStringLiteral("settings") << qint64(64 * 1024) << stored << 2 << true << 5000;
}

// Start-up and a Settings command each end within the bound, with the
// defaults where the file was too large to read; the file keeps its size and
// what it held, and nothing is written beside a lock that is in the way.
void StartupTest::filesOfHostileSizesAreNeitherReadNorReplaced()
{
    if (!ProfileIsAFile())
        QSKIP("the profile is a registry key here, not a file");
    QFETCH(QString, file);
    QFETCH(qint64, size);
    QFETCH(QByteArray, contents);
    QFETCH(int, precision);
    QFETCH(bool, written);
    QFETCH(int, boundMs);

    const QString strPath = file == QLatin1String("lock") ? SettingsFile() + QStringLiteral(".lock") : SettingsFile();
    MakeFileOfSize(strPath, size, contents);
    const QDateTime modified = QFileInfo(strPath).lastModified();

    QElapsedTimer timer;
    timer.start();
    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    QVERIFY2(timer.elapsed() < boundMs, qPrintable(QStringLiteral("start-up took %1 ms").arg(timer.elapsed())));
    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, precision);

    timer.restart();
    app.MainFrame()->OnCommand(ID_RESOLUTION_4);
    QVERIFY2(timer.elapsed() < boundMs, qPrintable(QStringLiteral("the command took %1 ms").arg(timer.elapsed())));
    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, 4);
    QCOMPARE(app.MainFrame()->GetPaneText0(), QStringLiteral("Precision = 4"));

    if (written)
    {
        QCOMPARE(StoredValue(QStringLiteral("Precision")), 4);
        return;
    }
    QCOMPARE(QFileInfo(strPath).size(), size);
    QCOMPARE(QFileInfo(strPath).lastModified(), modified);
    if (file == QLatin1String("lock"))
        QVERIFY(!QFileInfo::exists(SettingsFile()));
    else if (!contents.isEmpty())
    {
        QFile kept(strPath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.read(contents.size()), contents);
    }
}

// A settings file kept elsewhere by a dotfile manager stays a link: the
// write goes to the file it points to.
void StartupTest::symlinkedSettingsFileIsWrittenThrough()
{
#if defined(Q_OS_UNIX)
    const QString strTarget = SettingsFolder() + QStringLiteral("/kept/settings.ini");
    MakeFileOfSize(strTarget, 23, QByteArray("[Settings]\nPrecision=6\n"));
    QVERIFY(QFile::link(strTarget, SettingsFile()));
    {
        CSettingsProfile profile;
        CCalculatorApp app(profile);
        QVERIFY(app.InitInstance());
        QCOMPARE(app.Document()->m_pEngine->m_nPrecision, 6);
        app.MainFrame()->OnCommand(ID_RESOLUTION_2);
    }
    QCOMPARE(QFileInfo(SettingsFile()).symLinkTarget(), strTarget);
    QCOMPARE(StoredValue(QStringLiteral("Precision")), 2);
#else
    QSKIP("symbolic links are a Unix matter here");
#endif
}

void StartupTest::partlyReadableFileStartsWithWhatTheNextWriteKeeps_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("precedence");

    QTest::newRow("unclosed section name before the section")
        << QByteArray("[x\n[Settings]\nPrecision=2\nPrecedence=0\n") << 2 << 0;
    QTest::newRow("junk line before the section")
        << QByteArray("garbage\n[Settings]\nPrecision=2\nPrecedence=0\n") << 2 << 0;
    QTest::newRow("binary junk before the section")
        << QByteArray("\x01\xfe\x7f\x02\n[Settings]\nPrecision=2\n") << 2 << 1;
    QTest::newRow("junk line inside the section")
        << QByteArray("[Settings]\nPrecision=6\n???\nPrecedence=0\n") << 6 << 0;
    QTest::newRow("cut off in a section name") << QByteArray("[Settings]\nPrecision=4\n[Sett\x01") << 4 << 1;
    QTest::newRow("nothing readable") << QByteArray("[Sett\x01", 6) << 14 << 1;
}

// What start-up takes from a file with junk in it is what a Settings command
// keeps when it rewrites the file: the next start-up agrees with this one.
void StartupTest::partlyReadableFileStartsWithWhatTheNextWriteKeeps()
{
    if (!ProfileIsAFile())
        QSKIP("the profile is a registry key here, not a file");
    QFETCH(QByteArray, contents);
    QFETCH(int, precision);
    QFETCH(int, precedence);

    StoreSettings(contents);
    {
        CSettingsProfile profile;
        CCalculatorApp app(profile);
        QVERIFY(app.InitInstance());
        QCOMPARE(app.Document()->m_pEngine->m_nPrecision, precision);
        QCOMPARE(app.Document()->m_pEngine->m_bPrecedence, precedence);
        app.MainFrame()->OnCommand(ID_MAKE_TOPMOST_WINDOW);
    }
    QCOMPARE(StoredValue(QStringLiteral("Topmost")), 1);

    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, precision);
    QCOMPARE(app.Document()->m_pEngine->m_bPrecedence, precedence);
    QCOMPARE(app.MainFrame()->m_bTopmost, 1);
}

// The profile opens its file by name; that must be the file QSettings
// gives the program's name.
void StartupTest::profileIsTheFileQSettingsNames()
{
    const QSettings settings(QStringLiteral("Zentrel Software"), QStringLiteral("Quibbo Scientific"));
    if (!ProfileIsAFile())
    {
        // The key the program documents, where its values land.
        QCOMPARE(settings.fileName(),
                 QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Zentrel Software\\Quibbo Scientific"));
        CSettingsProfile profile;
        QVERIFY(profile.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("Precision"), 4));
        QCOMPARE(settings.value(QStringLiteral("Settings/Precision")), QVariant(4));
        return;
    }
    QCOMPARE(CSettingsProfile::FileName(), settings.fileName());
    QCOMPARE(CSettingsProfile::FileName(), SettingsFile());
}

void StartupTest::commandsWriteTheSettingsFile()
{
    {
        CSettingsProfile profile;
        CCalculatorApp app(profile);
        QVERIFY(app.InitInstance());
        CMainFrame& frame = *app.MainFrame();
        frame.OnCommand(ID_RESOLUTION_6);
        // Written at once, not at exit.
        QCOMPARE(StoredValue(QStringLiteral("Precision")), 6);
        QCOMPARE(StoredValue(QStringLiteral("Precedence")), -1000);
        frame.OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
        QCOMPARE(StoredValue(QStringLiteral("Precedence")), 0);
        frame.OnCommand(ID_MAKE_TOPMOST_WINDOW);
        QCOMPARE(StoredValue(QStringLiteral("Topmost")), 1);
        frame.OnCommand(ID_RESOLUTION_MAX);
        QCOMPARE(StoredValue(QStringLiteral("Precision")), 14);
    }
    QVERIFY(StoredProfile()->childGroups().contains(QStringLiteral("Settings")));

    // The next run starts with what was stored.
    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    QCOMPARE(app.Document()->m_pEngine->m_nPrecision, 14);
    QCOMPARE(app.Document()->m_pEngine->m_bPrecedence, 0);
    QCOMPARE(app.MainFrame()->m_bTopmost, 1);
    QVERIFY(app.MainFrame()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Only 1 counts as on; the first command after an odd stored value turns
// the setting on and stores 1.
void StartupTest::storedOffValueCountsAsOffAndFirstCommandTurnsOn()
{
    StoreSettings("[Settings]\nPrecedence=5\nTopmost=-1\n");
    CSettingsProfile profile;
    CCalculatorApp app(profile);
    QVERIFY(app.InitInstance());
    CMainFrame& frame = *app.MainFrame();
    QVERIFY(!frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    frame.OnCommand(ID_USE_ORDER_OF_PRECEDENCE);
    frame.OnCommand(ID_MAKE_TOPMOST_WINDOW);
    QCOMPARE(app.Document()->m_pEngine->m_bPrecedence, 1);
    QCOMPARE(frame.m_bTopmost, 1);
    QCOMPARE(StoredValue(QStringLiteral("Precedence")), 1);
    QCOMPARE(StoredValue(QStringLiteral("Topmost")), 1);
    QVERIFY(frame.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
