#include "shell/startup/WindowDeadline.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <csignal>
#include <ctime>
#include <unistd.h>
#endif

namespace
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Written from a signal handler: a fixed text, nothing to escape.
constexpr char szTooLate[] = "quibbo-scientific: the window system did not show the window within 60 s; "
                             "quibbo-keys is the calculator without a window\n";
static_assert(windowShownWait == std::chrono::seconds{60}, "the message names the time");

timer_t g_timer = {};
bool g_bRunning = false;

// Whatever the program waits in (a read from the X server, a lock), a
// handler runs: it writes the line and ends the process.
void OnTooLate(int)
{
    [[maybe_unused]] const ssize_t nWritten = ::write(STDERR_FILENO, szTooLate, sizeof szTooLate - 1);
    ::_exit(1);
}
#endif
} // namespace

void CWindowDeadline::Start()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A real-time signal of its own: SIGALRM is the termination signals'.
    const int nSignal = SIGRTMIN;
    struct sigaction action = {};
    action.sa_handler = OnTooLate;
    sigemptyset(&action.sa_mask);
    if (::sigaction(nSignal, &action, nullptr) != 0)
        return;
    sigevent event = {};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = nSignal;
    if (::timer_create(CLOCK_MONOTONIC, &event, &g_timer) != 0)
        return;
    itimerspec due = {};
    due.it_value.tv_sec = static_cast<time_t>(windowShownWait.count());
    g_bRunning = ::timer_settime(g_timer, 0, &due, nullptr) == 0;
    if (!g_bRunning)
        ::timer_delete(g_timer);
#endif
}

CWindowDeadline::CWindowDeadline(QWidget& window)
{
    QWindow* pWindow = window.windowHandle();
    if (!pWindow || pWindow->isExposed())
    {
        Stop();
        return;
    }
    pWindow->installEventFilter(this);
}

bool CWindowDeadline::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pWindow = static_cast<QWindow*>(pWatched);
    if ((pEvent->type() == QEvent::Expose && pWindow->isExposed())
        || (pEvent->type() == QEvent::WindowStateChange && pWindow->windowStates().testFlag(Qt::WindowMinimized)))
    {
        pWindow->removeEventFilter(this);
        Stop();
    }
    return false;
}

void CWindowDeadline::Stop()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (g_bRunning)
        ::timer_delete(g_timer);
    g_bRunning = false;
#endif
}
