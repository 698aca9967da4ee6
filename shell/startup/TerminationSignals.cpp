#include "shell/startup/TerminationSignals.h"

#include <QApplication>
#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <csignal>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace
{
#if defined(Q_OS_UNIX)
constexpr int nSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing; it writes one byte into a socket
// pair, and the event loop reads it on the other end (the self-pipe trick).
int g_signalSockets[2] = {-1, -1};
// Which of nSignals have our handler: not those ignored at start.
bool g_bCaught[std::size(nSignals)] = {};
// The first signal of the run, 0 until one came.
volatile std::sig_atomic_t g_nFirstSignal = 0;

// The default action of a termination signal ends the process with that
// signal's status, as if we had never caught it. While a handler runs the
// signals are blocked, so the raised one is delivered as the handler returns.
void EndAtOnce(int nSignal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(nSignal, &action, nullptr);
    ::raise(nSignal);
}

void OnTerminationSignal(int nSignal)
{
    if (g_nFirstSignal != 0)
    {
        // Asked twice: the first request was not enough.
        EndAtOnce(nSignal);
        return;
    }
    g_nFirstSignal = nSignal;
    const int nSavedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t nWritten = ::write(g_signalSockets[0], &byte, sizeof byte);
    // The loop takes the byte within milliseconds when it runs; the alarm
    // covers the case where it does not.
    ::alarm(CTerminationSignals::nSecondsForTheLoop);
    errno = nSavedErrno;
}

void OnLoopTooLate(int) { EndAtOnce(g_nFirstSignal); }

void SetHandler(int nSignal, void (*pHandler)(int))
{
    struct sigaction action = {};
    action.sa_handler = pHandler;
    // One handler at a time: the second signal's handler sees what the
    // first one stored.
    sigemptyset(&action.sa_mask);
    for (const int nBlocked : nSignals)
        sigaddset(&action.sa_mask, nBlocked);
    sigaddset(&action.sa_mask, SIGALRM);
    action.sa_flags = SA_RESTART;
    ::sigaction(nSignal, &action, nullptr);
}

bool IgnoredAtStart(int nSignal)
{
    struct sigaction current = {};
    return ::sigaction(nSignal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}
#endif
} // namespace

void CTerminationSignals::Catch()
{
#if defined(Q_OS_UNIX)
    if (g_signalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalSockets) != 0)
        return;
    SetHandler(SIGALRM, OnLoopTooLate);
    for (std::size_t nIndex = 0; nIndex < std::size(nSignals); ++nIndex)
    {
        g_bCaught[nIndex] = !IgnoredAtStart(nSignals[nIndex]);
        if (g_bCaught[nIndex])
            SetHandler(nSignals[nIndex], OnTerminationSignal);
    }
#endif
}

CTerminationSignals::CTerminationSignals(QObject* pParent) : QObject(pParent)
{
#if defined(Q_OS_UNIX)
    Catch();
    if (g_signalSockets[1] < 0)
        return;
    m_pNotifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnSignal);
#endif
}

CTerminationSignals::~CTerminationSignals()
{
#if defined(Q_OS_UNIX)
    if (g_signalSockets[0] < 0)
        return;
    ::alarm(0);
    for (std::size_t nIndex = 0; nIndex < std::size(nSignals); ++nIndex)
    {
        if (g_bCaught[nIndex])
            std::signal(nSignals[nIndex], SIG_DFL);
        g_bCaught[nIndex] = false;
    }
    std::signal(SIGALRM, SIG_DFL);
    ::close(g_signalSockets[0]);
    ::close(g_signalSockets[1]);
    g_signalSockets[0] = g_signalSockets[1] = -1;
    g_nFirstSignal = 0;
#endif
}

void CTerminationSignals::OnSignal()
{
#if defined(Q_OS_UNIX)
    // Taken in time: the orderly close below does the rest. A further signal
    // still ends the process at once.
    ::alarm(0);
    char byte = 0;
    [[maybe_unused]] const ssize_t nRead = ::read(g_signalSockets[1], &byte, sizeof byte);
#endif
    // Modal dialogs first, then the main frame: the last window closed ends
    // the event loop.
    QApplication::closeAllWindows();
}
