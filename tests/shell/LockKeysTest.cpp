// The lock indicators on X11, on a server of the test's own: each lock key
// pressed through the server (as a keyboard would) turns its state on and
// off again, and each change is told.

#include "shell/LockKeys.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

namespace
{
using State = bool (CLockKeys::*)() const;

// Long enough for a loaded machine: the server's report arrives by then.
constexpr int nReportBoundMs = 20000;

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

Q_DECLARE_METATYPE(State)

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
    QTest::addColumn<State>("pressed");
    QTest::addColumn<QList<State>>("others");
    // Xvfb's keyboard lights no Scroll Lock indicator: that one is checked
    // on Windows only.
    QTest::newRow("Caps Lock") << QStringLiteral("Caps_Lock") << &CLockKeys::CapsLock
                               << QList<State>{&CLockKeys::NumLock, &CLockKeys::ScrollLock};
    QTest::newRow("Num Lock") << QStringLiteral("Num_Lock") << &CLockKeys::NumLock
                              << QList<State>{&CLockKeys::CapsLock, &CLockKeys::ScrollLock};
}

void LockKeysTest::followsEachLockKey()
{
    QFETCH(QString, keyName);
    QFETCH(State, pressed);
    QFETCH(QList<State>, others);

    CLockKeys lockKeys;
    QSignalSpy changed(&lockKeys, &CLockKeys::Changed);
    const bool bBefore = (lockKeys.*pressed)();
    QList<bool> othersBefore;
    for (const State state : others)
        othersBefore << (lockKeys.*state)();

    QVERIFY(PressKey(keyName));
    QTRY_COMPARE_WITH_TIMEOUT((lockKeys.*pressed)(), !bBefore, nReportBoundMs);
    QCOMPARE(changed.count(), 1);
    QVERIFY(PressKey(keyName));
    QTRY_COMPARE_WITH_TIMEOUT((lockKeys.*pressed)(), bBefore, nReportBoundMs);
    QCOMPARE(changed.count(), 2);
    for (qsizetype i = 0; i < others.size(); ++i)
        QCOMPARE((lockKeys.*others.at(i))(), othersBefore.at(i));
}

QTEST_MAIN(LockKeysTest)
#include "LockKeysTest.moc"
