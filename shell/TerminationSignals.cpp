#include "shell/TerminationSignals.h"

#include <QApplication>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace
{
#if defined(Q_OS_UNIX)
// A signal handler may do next to nothing; it writes one byte into a socket
// pair, and the event loop reads it on the other end (the self-pipe trick).
int s_signalSockets[2] = {-1, -1};

void WriteSignalByte(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t nWritten = ::write(s_signalSockets[0], &byte, sizeof byte);
}

constexpr int nSignals[] = {SIGTERM, SIGINT, SIGHUP};
#endif
} // namespace

CTerminationSignals::CTerminationSignals(QObject* pParent) : QObject(pParent)
{
#if defined(Q_OS_UNIX)
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalSockets) != 0)
        return;
    m_pNotifier = new QSocketNotifier(s_signalSockets[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnSignal);

    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int nSignal : nSignals)
        ::sigaction(nSignal, &action, nullptr);
#endif
}

CTerminationSignals::~CTerminationSignals()
{
#if defined(Q_OS_UNIX)
    if (s_signalSockets[0] < 0)
        return;
    for (const int nSignal : nSignals)
        std::signal(nSignal, SIG_DFL);
    ::close(s_signalSockets[0]);
    ::close(s_signalSockets[1]);
    s_signalSockets[0] = s_signalSockets[1] = -1;
#endif
}

void CTerminationSignals::OnSignal()
{
#if defined(Q_OS_UNIX)
    char byte = 0;
    [[maybe_unused]] const ssize_t nRead = ::read(s_signalSockets[1], &byte, sizeof byte);
#endif
    // Modal dialogs first, then the main frame: the last window closed ends
    // the event loop.
    QApplication::closeAllWindows();
}
