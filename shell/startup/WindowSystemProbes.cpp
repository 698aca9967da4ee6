#include "shell/startup/WindowSystemProbes.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#if defined(QUIBBO_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace
{
using Clock = std::chrono::steady_clock;
using WindowSystemProbes::Answer;

// Waits until the socket is ready for the events (or has failed, which the
// next call on it tells); false at the deadline.
bool WaitFor(int nFd, short nEvents, Clock::time_point deadline)
{
    for (;;)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready = {nFd, nEvents, 0};
        const int nReady = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (nReady > 0)
            return true;
        if (nReady < 0 && errno != EINTR)
            return false;
    }
}

bool Receive(int nFd, void* pBuffer, std::size_t nBytes, Clock::time_point deadline)
{
    auto* pNext = static_cast<char*>(pBuffer);
    while (nBytes > 0)
    {
        if (!WaitFor(nFd, POLLIN, deadline))
            return false;
        const ssize_t nRead = ::recv(nFd, pNext, nBytes, MSG_DONTWAIT);
        if (nRead == 0 || (nRead < 0 && errno != EAGAIN && errno != EINTR))
            return false;
        if (nRead > 0)
        {
            pNext += nRead;
            nBytes -= static_cast<std::size_t>(nRead);
        }
    }
    return true;
}

bool Send(int nFd, const void* pBuffer, std::size_t nBytes, Clock::time_point deadline)
{
    const auto* pNext = static_cast<const char*>(pBuffer);
    while (nBytes > 0)
    {
        if (!WaitFor(nFd, POLLOUT, deadline))
            return false;
        const ssize_t nSent = ::send(nFd, pNext, nBytes, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (nSent < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        if (nSent > 0)
        {
            pNext += nSent;
            nBytes -= static_cast<std::size_t>(nSent);
        }
    }
    return true;
}

// wl_display.sync on the display object (1) with a new callback (2): the
// compositor answers with the callback's done event and then its
// wl_display.delete_id, after which the connection is as before. Messages
// are words in the machine's byte order: the object, then the size in
// bytes (high half) and the opcode (low half), then the arguments.
Answer WaylandRoundTrip(int nFd, Clock::time_point deadline)
{
    constexpr std::uint32_t nDisplay = 1;
    constexpr std::uint32_t nCallback = 2;
    const std::array<std::uint32_t, 3> sync = {nDisplay, (12U << 16) | 0U, nCallback};
    if (!Send(nFd, sync.data(), sizeof sync, deadline))
        return Answer::Silent;
    bool bDone = false;
    bool bDeleted = false;
    while (!bDone || !bDeleted)
    {
        std::array<std::uint32_t, 2> header = {};
        if (!Receive(nFd, header.data(), sizeof header, deadline))
            return Answer::Silent;
        const std::uint32_t nSize = header[1] >> 16;
        const std::uint32_t nOpcode = header[1] & 0xffffU;
        std::array<std::uint32_t, 64> arguments = {};
        if (nSize < 8 || nSize % 4 != 0 || nSize - 8 > sizeof arguments
            || !Receive(nFd, arguments.data(), nSize - 8, deadline))
            return Answer::Silent;
        if (header[0] == nCallback && nOpcode == 0)
            bDone = true;
        else if (header[0] == nDisplay && nOpcode == 1 && arguments[0] == nCallback)
            bDeleted = true;
        else if (header[0] == nDisplay && nOpcode == 0)
            return Answer::Refused; // wl_display.error
        else
            return Answer::Silent;
    }
    return Answer::Answered;
}

#if defined(QUIBBO_HAVE_XCB)
struct XConnection
{
    WindowSystemProbes::XAnswer answer;
    xcb_connection_t* pConnection = nullptr;
};

XConnection ConnectToX(const std::optional<std::string>& display)
{
    XConnection connection;
    WindowSystemProbes::XAnswer& answer = connection.answer;
    connection.pConnection = xcb_connect(display ? display->c_str() : nullptr, &answer.nScreen);
    const int nError = xcb_connection_has_error(connection.pConnection);
    if (nError == 0)
    {
        answer.answer = Answer::Answered;
        answer.nScreens = xcb_setup_roots_length(xcb_get_setup(connection.pConnection));
    }
    else if (nError == XCB_CONN_CLOSED_INVALID_SCREEN)
        answer.answer = Answer::Answered; // and none of its screens is the one asked for
    return connection;
}

// The last answered check's connection, open until CloseX.
xcb_connection_t* g_pCheckConnection = nullptr;

WindowSystemProbes::XAnswer Keep(const XConnection& connection)
{
    if (g_pCheckConnection)
        xcb_disconnect(g_pCheckConnection);
    g_pCheckConnection = connection.pConnection;
    return connection.answer;
}
#endif
} // namespace

namespace WindowSystemProbes
{
XAnswer AskX(const char* pszDisplay, std::chrono::milliseconds wait)
{
#if defined(QUIBBO_HAVE_XCB)
    // The connection is made as Qt makes it, by xcb, which waits for the
    // server's answer without end: it waits on a thread of its own, left
    // behind when the server does not answer in time.
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable answered;
        std::optional<XConnection> connection;
    };
    const auto pShared = std::make_shared<Shared>();
    const std::optional<std::string> display =
        pszDisplay ? std::optional<std::string>(pszDisplay) : std::optional<std::string>();
    // The thread takes no signals (they are the main thread's to handle),
    // and once it has answered it sleeps until the program ends: a thread
    // that ends runs the C library's per-thread clean-up (resolver, RPC and
    // dlerror states), code nothing else at start-up runs, which keeps about
    // 90 kB more of the C library in memory than the probe itself does.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    try
    {
        std::thread([pShared, display] {
            const XConnection connection = ConnectToX(display);
            {
                const std::lock_guard lock(pShared->mutex);
                pShared->connection = connection;
            }
            pShared->answered.notify_one();
            for (;;)
                ::pause();
        }).detach();
    }
    catch (const std::system_error&)
    {
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        return Keep(ConnectToX(display)); // no thread to be had: unbounded, as Qt's own
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    std::unique_lock lock(pShared->mutex);
    if (!pShared->answered.wait_for(lock, wait, [&pShared] { return pShared->connection.has_value(); }))
        return {Answer::Silent, 0, 0};
    return Keep(*pShared->connection);
#else
    (void)pszDisplay;
    (void)wait;
    return {Answer::Answered, 1, 0};
#endif
}

Answer AskWayland(const QByteArray& path, std::chrono::milliseconds wait)
{
    const Clock::time_point deadline = Clock::now() + wait;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The client library refuses a path that leaves no room for the final
    // zero.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return Answer::Refused;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int nFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (nFd < 0)
        return Answer::Refused;
    Answer answer = Answer::Refused;
    for (;;)
    {
        if (::connect(nFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        {
            answer = WaylandRoundTrip(nFd, deadline);
            break;
        }
        // A compositor that takes no more connections for now: asked again
        // until the deadline.
        if (errno != EAGAIN || Clock::now() >= deadline)
        {
            answer = errno == EAGAIN ? Answer::Silent : Answer::Refused;
            break;
        }
        ::poll(nullptr, 0, 10);
    }
    ::close(nFd);
    return answer;
}

Answer AskWaylandSocket(int nFd, std::chrono::milliseconds wait) { return WaylandRoundTrip(nFd, Clock::now() + wait); }

void CloseX()
{
#if defined(QUIBBO_HAVE_XCB)
    if (g_pCheckConnection)
        xcb_disconnect(g_pCheckConnection);
    g_pCheckConnection = nullptr;
#endif
}
} // namespace WindowSystemProbes
#else
namespace WindowSystemProbes
{
XAnswer AskX(const char*, std::chrono::milliseconds) { return {Answer::Answered, 1, 0}; }
Answer AskWayland(const QByteArray&, std::chrono::milliseconds) { return Answer::Answered; }
Answer AskWaylandSocket(int, std::chrono::milliseconds) { return Answer::Answered; }
void CloseX() {}
} // namespace WindowSystemProbes
#endif
