// Starts a program on the X display and reports how long it took from exec
// to its first top-level window being mapped, and how much memory it holds
// one second later:
//
//   map_ms=27.4 rss_kb=41232 anon_kb=9120 dirty_kb=3610 size=284x297 cpu_ms=24.1 runq_ms=1.2
//
// rss_kb is the resident set, anon_kb its anonymous part (heap, stacks, what
// the program wrote to), dirty_kb the private dirty pages: the memory that no
// other program shares and that only the program's end gives back.
// size is the mapped window's, without any frame a window manager adds;
// cpu_ms is the time the program's threads ran on a CPU from exec to the map
// and runq_ms the time they were ready but waited for one (from
// /proc/PID/task/*/schedstat), which tells how much a busy machine added to
// map_ms.
//
// The map is seen as the X server reports it (SubstructureNotify on the root
// window), so nothing is sampled and no sleep adds to the figure. Use a
// display of its own, such as a fresh Xvfb: any top-level window mapped there
// after the exec counts.
//
// Usage: quibbo_map_watch [--timeout SECONDS] COMMAND [ARG...]
// Exit status 0 with the figures; 1 when the display cannot be opened, the
// command cannot be started, or it ends or times out before a window maps.

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{
constexpr int nSettleMs = 1000;    // from the map to the memory reading
constexpr int nTerminateMs = 5000; // grace after SIGTERM before SIGKILL

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int Fail(const char* pszWhat)
{
    std::fprintf(stderr, "quibbo_map_watch: %s\n", pszWhat);
    return 1;
}

struct ConnectionCloser
{
    void operator()(xcb_connection_t* pConnection) const { xcb_disconnect(pConnection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

// Asks the server for every map of a child of the root, and waits for its
// answer, so that no map of the program can come before the selection.
bool WatchRootMaps(xcb_connection_t* pConnection)
{
    const xcb_screen_t* pScreen = xcb_setup_roots_iterator(xcb_get_setup(pConnection)).data;
    if (!pScreen)
        return false;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_void_cookie_t cookie =
        xcb_change_window_attributes_checked(pConnection, pScreen->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* pError = xcb_request_check(pConnection, cookie))
    {
        std::free(pError);
        return false;
    }
    return true;
}

// The child sends the time of its exec through a pipe that closes on exec;
// if the exec fails, errno follows the time instead.
struct Launch
{
    pid_t pid = -1;
    double dExecMs = 0;
    int nError = 0;
};

Launch Start(char* argv[])
{
    Launch launch;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        launch.nError = errno;
        return launch;
    }
    launch.pid = fork();
    if (launch.pid == 0)
    {
        close(fds[0]);
        const double dExecMs = NowMs();
        (void)!write(fds[1], &dExecMs, sizeof dExecMs);
        execvp(argv[0], argv);
        const int nError = errno;
        (void)!write(fds[1], &nError, sizeof nError);
        _exit(127);
    }
    close(fds[1]);
    if (launch.pid < 0)
    {
        launch.nError = errno;
        close(fds[0]);
        return launch;
    }
    if (read(fds[0], &launch.dExecMs, sizeof launch.dExecMs) != sizeof launch.dExecMs)
        launch.nError = EIO;
    else if (read(fds[0], &launch.nError, sizeof launch.nError) != sizeof launch.nError)
        launch.nError = 0; // end of file: the exec went through
    close(fds[0]);
    return launch;
}

enum class Outcome
{
    Mapped,
    Exited,
    TimedOut,
    DisplayLost,
};

// Waits for the first map of a top-level window that is not override-redirect
// (menus and tooltips are), or for the child's end.
Outcome WaitForMap(xcb_connection_t* pConnection, int nPidFd, double dDeadlineMs, double& dMappedMs,
                   xcb_window_t& window)
{
    pollfd fds[2] = {{xcb_get_file_descriptor(pConnection), POLLIN, 0}, {nPidFd, POLLIN, 0}};
    for (;;)
    {
        while (xcb_generic_event_t* pEvent = xcb_poll_for_event(pConnection))
        {
            const double dNowMs = NowMs();
            const auto* pMap = reinterpret_cast<const xcb_map_notify_event_t*>(pEvent);
            const bool bTopLevelMap = (pEvent->response_type & 0x7f) == XCB_MAP_NOTIFY && !pMap->override_redirect;
            const xcb_window_t mapped = pMap->window;
            std::free(pEvent);
            if (bTopLevelMap)
            {
                dMappedMs = dNowMs;
                window = mapped;
                return Outcome::Mapped;
            }
        }
        if (xcb_connection_has_error(pConnection))
            return Outcome::DisplayLost;
        const double dLeftMs = dDeadlineMs - NowMs();
        if (dLeftMs <= 0)
            return Outcome::TimedOut;
        if (poll(fds, 2, static_cast<int>(dLeftMs) + 1) < 0 && errno != EINTR)
            return Outcome::DisplayLost;
        if (fds[1].revents & POLLIN)
            return Outcome::Exited;
    }
}

// Waits up to nMs for the child's end; true if it has ended.
bool WaitForExit(int nPidFd, int nMs)
{
    pollfd fd{nPidFd, POLLIN, 0};
    const double dDeadlineMs = NowMs() + nMs;
    for (;;)
    {
        const int nReady = poll(&fd, 1, static_cast<int>(std::max(0.0, dDeadlineMs - NowMs())));
        if (nReady > 0)
            return true;
        if (nReady == 0 || errno != EINTR)
            return false;
    }
}

void Terminate(pid_t pid, int nPidFd)
{
    kill(pid, SIGTERM);
    if (!WaitForExit(nPidFd, nTerminateMs))
        kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// The window's size; 0x0 when it is gone already.
void WindowSize(xcb_connection_t* pConnection, xcb_window_t window, unsigned& nWidth, unsigned& nHeight)
{
    nWidth = nHeight = 0;
    if (xcb_get_geometry_reply_t* pGeometry =
            xcb_get_geometry_reply(pConnection, xcb_get_geometry(pConnection, window), nullptr))
    {
        nWidth = pGeometry->width;
        nHeight = pGeometry->height;
        std::free(pGeometry);
    }
}

// Time on a CPU and time waiting for one, in ms, summed over the threads the
// process has now.
struct CpuTimes
{
    double dRunMs = 0;
    double dWaitMs = 0;
};

CpuTimes ReadCpuTimes(pid_t pid)
{
    CpuTimes times;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error))
    {
        std::ifstream schedstat(task.path() / "schedstat");
        double dRunNs = 0;
        double dWaitNs = 0;
        if (schedstat >> dRunNs >> dWaitNs)
        {
            times.dRunMs += dRunNs / 1e6;
            times.dWaitMs += dWaitNs / 1e6;
        }
    }
    return times;
}

// A field of a /proc/PID file of "Name:   123 kB" lines, in kB; -1 when it
// cannot be read.
long ProcKb(pid_t pid, const char* pszFile, const std::string& strField)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + pszFile);
    for (std::string strLine; std::getline(file, strLine);)
        if (strLine.rfind(strField + ":", 0) == 0)
            return std::strtol(strLine.c_str() + strField.size() + 1, nullptr, 10);
    return -1;
}

struct Memory
{
    long nResidentKb = -1;
    long nAnonymousKb = -1;
    long nPrivateDirtyKb = -1;

    bool Known() const { return nResidentKb >= 0 && nAnonymousKb >= 0 && nPrivateDirtyKb >= 0; }
};

Memory ReadMemory(pid_t pid)
{
    return {ProcKb(pid, "status", "VmRSS"), ProcKb(pid, "status", "RssAnon"),
            ProcKb(pid, "smaps_rollup", "Private_Dirty")};
}
} // namespace

int main(int argc, char* argv[])
{
    int nFirst = 1;
    double dTimeoutS = 30;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0)
    {
        dTimeoutS = std::strtod(argv[2], nullptr);
        nFirst = 3;
    }
    if (nFirst < argc && std::strcmp(argv[nFirst], "--") == 0)
        ++nFirst;
    if (nFirst >= argc || dTimeoutS <= 0)
        return Fail("usage: quibbo_map_watch [--timeout SECONDS] COMMAND [ARG...]");

    const Connection connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get()))
        return Fail("cannot open the display named by DISPLAY");
    // The program has no business with our connection.
    fcntl(xcb_get_file_descriptor(connection.get()), F_SETFD, FD_CLOEXEC);
    if (!WatchRootMaps(connection.get()))
        return Fail("cannot watch the root window's maps");

    const Launch launch = Start(argv + nFirst);
    if (launch.pid < 0)
        return Fail(std::strerror(launch.nError));
    if (launch.nError != 0)
    {
        waitpid(launch.pid, nullptr, 0);
        std::fprintf(stderr, "quibbo_map_watch: cannot run %s: %s\n", argv[nFirst], std::strerror(launch.nError));
        return 1;
    }
    const int nPidFd = static_cast<int>(syscall(SYS_pidfd_open, launch.pid, 0));
    if (nPidFd < 0)
    {
        kill(launch.pid, SIGKILL);
        waitpid(launch.pid, nullptr, 0);
        return Fail("pidfd_open failed (Linux 5.3 or later is needed)");
    }

    double dMappedMs = 0;
    xcb_window_t window = XCB_NONE;
    switch (WaitForMap(connection.get(), nPidFd, launch.dExecMs + dTimeoutS * 1e3, dMappedMs, window))
    {
    case Outcome::Mapped:
        break;
    case Outcome::Exited:
        waitpid(launch.pid, nullptr, 0);
        return Fail("the program ended before it mapped a window");
    case Outcome::TimedOut:
        Terminate(launch.pid, nPidFd);
        return Fail("no window was mapped in time");
    case Outcome::DisplayLost:
        Terminate(launch.pid, nPidFd);
        return Fail("lost the connection to the display");
    }

    const CpuTimes cpu = ReadCpuTimes(launch.pid);
    unsigned nWidth = 0;
    unsigned nHeight = 0;
    WindowSize(connection.get(), window, nWidth, nHeight);

    if (WaitForExit(nPidFd, nSettleMs))
    {
        waitpid(launch.pid, nullptr, 0);
        return Fail("the program ended within a second of mapping its window");
    }
    const Memory memory = ReadMemory(launch.pid);
    Terminate(launch.pid, nPidFd);
    close(nPidFd);
    if (!memory.Known())
        return Fail("cannot read the program's resident memory");
    std::printf("map_ms=%.2f rss_kb=%ld anon_kb=%ld dirty_kb=%ld size=%ux%u cpu_ms=%.2f runq_ms=%.2f\n",
                dMappedMs - launch.dExecMs, memory.nResidentKb, memory.nAnonymousKb, memory.nPrivateDirtyKb, nWidth,
                nHeight, cpu.dRunMs, cpu.dWaitMs);
    return 0;
}
