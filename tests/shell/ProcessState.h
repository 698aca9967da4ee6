#pragma once

// What a process of the desktop program is doing, read from /proc.

#include <QByteArray>
#include <QFile>
#include <QString>

// Whether the main thread sleeps in poll, as it does in the event loop: its
// system call (poll 7 or ppoll 271 on x86-64), or the kernel function it
// waits in.
inline bool WaitsInPoll(qint64 nPid)
{
    QFile syscall(QStringLiteral("/proc/%1/syscall").arg(nPid));
    if (syscall.open(QIODevice::ReadOnly))
    {
        const QByteArray call = syscall.readAll().split(' ').constFirst().trimmed();
        if (call == "7" || call == "271")
            return true;
    }
    QFile wchan(QStringLiteral("/proc/%1/wchan").arg(nPid));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("poll");
}
