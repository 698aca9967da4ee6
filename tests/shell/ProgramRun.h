#pragma once

// What the process-level suites share: the program's standard error as a
// row compares it, and a virtual X server of the suite's own.

#include "../SanitizerOutput.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

#include <string>

// Starting the program on a loaded machine, the sanitizers included.
constexpr int nStartBoundMs = 30000;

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
