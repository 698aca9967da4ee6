// The lock indicators on X11, on a server of the test's own: each lock key
// pressed through the server (as a keyboard would) turns its state on and
// off again, and each change is told.

#include "shell/frame/LockKeys.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Long enough for a loaded machine: the server's report arrives by then.
constexpr int nReportBoundMs = 20000;

// Caps Lock, Num Lock and Scroll Lock, in the status bar's order.
QList<bool> States(const CLockKeys& lockKeys)
{
    return {lockKeys.CapsLock(), lockKeys.NumLock(), lockKeys.ScrollLock()};
}

// Presses and releases the key with this X key name on the display the
// application uses.
bool PressKey(const QString& strKeyName)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), strKeyName});
    return xdotool.waitForFinished(nReportBoundMs) && xdotool.exitStatus() == QProcess::NormalExit
           && xdotool.exitCode() == 0;
}
} // namespace

class LockKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void followsEachLockKey_data();
    void followsEachLockKey();
};

void LockKeysTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    {
        if (qgetenv("CI") == "true")
            QFAIL("xdotool is missing (scripts/install-deps.sh installs it)");
        QSKIP("needs xdotool");
    }
}

void LockKeysTest::followsEachLockKey_data()
{
    QTest::addColumn<QString>("keyName");
    QTest::addColumn<int>("lock"); // its place in States()
    // Xvfb's keyboard lights no Scroll Lock indicator: that one is checked
    // on Windows only.
    QTest::newRow("Caps Lock") << QStringLiteral("Caps_Lock") << 0;
    QTest::newRow("Num Lock") << QStringLiteral("Num_Lock") << 1;
}

void LockKeysTest::followsEachLockKey()
{
    QFETCH(QString, keyName);
    QFETCH(int, lock);

    CLockKeys lockKeys;
    QSignalSpy changed(&lockKeys, &CLockKeys::Changed);
    const QList<bool> before = States(lockKeys);
    QList<bool> toggled = before;
    toggled[lock] = !toggled.at(lock);

    QVERIFY(PressKey(keyName));
    QTRY_COMPARE_WITH_TIMEOUT(States(lockKeys), toggled, nReportBoundMs);
    QCOMPARE(changed.count(), 1);
    QVERIFY(PressKey(keyName));
    QTRY_COMPARE_WITH_TIMEOUT(States(lockKeys), before, nReportBoundMs);
    QCOMPARE(changed.count(), 2);
}

QTEST_MAIN(LockKeysTest)
#include "LockKeysTest.moc"
