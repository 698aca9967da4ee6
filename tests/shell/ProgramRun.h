#pragma once

// What the process-level suites share: a runtime folder and an environment
// without the caller's window system, the program's standard error as a row
// compares it, and a virtual X server of the suite's own.

#include "../SanitizerOutput.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>

#include <string>

// Starting the program on a loaded machine, the sanitizers included.
constexpr int nStartBoundMs = 30000;

// A runtime folder (XDG_RUNTIME_DIR) as the session makes it, the owner's
// alone: Qt warns on standard error about any other.
inline bool MakeRuntimeFolder(const QString& strPath)
{
    if (!QDir().mkpath(strPath))
        return false;
    QFile::setPermissions(strPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

// The caller's environment with nothing of its window system: no display,
// platform, session type, scale or style reaches the program unless a test
// sets it.
inline QProcessEnvironment EnvironmentWithoutWindowSystem()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_STYLE_OVERRIDE"})
        environment.remove(QString::fromLatin1(pszName));
    return environment;
}

inline QString StandardErrorOf(QProcess& process)
{
    const std::string strErr = WithoutSanitizerNotes(process.readAllStandardError().toStdString());
    return QString::fromUtf8(strErr.data(), static_cast<qsizetype>(strErr.size()));
}

// Starts Xvfb on a free display, which it writes once it takes connections,
// and returns the display's number; empty without Xvfb. A server started to
// reset does so whenever its last client leaves, as a bare X server (a kiosk
// started with xinit) does; the others keep running between the rows' runs.
inline QString StartXvfb(QProcess& xvfb, bool bResets = false)
{
    QStringList arguments = {QStringLiteral("-displayfd"), QStringLiteral("1"),       QStringLiteral("-nolisten"),
                             QStringLiteral("tcp"),        QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("320x240x24")};
    if (!bResets)
        arguments << QStringLiteral("-noreset");
    xvfb.start(QStringLiteral("Xvfb"), arguments);
    if (!xvfb.waitForStarted())
        return QString();
    QElapsedTimer timer;
    timer.start();
    while (!xvfb.canReadLine() && xvfb.state() == QProcess::Running && timer.elapsed() < nStartBoundMs)
        xvfb.waitForReadyRead(nStartBoundMs);
    return QString::fromLatin1(xvfb.readLine().trimmed());
}

inline void StopXvfb(QProcess& xvfb)
{
    if (xvfb.state() == QProcess::NotRunning)
        return;
    xvfb.terminate();
    xvfb.waitForFinished();
}

// Whether the suite's Xvfb (its display number strDisplay) is up; a test
// that needs it is skipped without it, and fails under CI, where
// scripts/install-deps.sh has installed it.
inline bool NeedsXvfb(const QString& strDisplay)
{
    if (!strDisplay.isEmpty())
        return true;
    if (qgetenv("CI") == "true")
        QTest::qFail("Xvfb did not start (scripts/install-deps.sh installs it)", __FILE__, __LINE__);
    else
        QTest::qSkip("needs Xvfb", __FILE__, __LINE__);
    return false;
}
