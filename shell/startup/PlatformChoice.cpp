#include "shell/startup/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
bool IsSet(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    return pszValue && *pszValue;
}

bool NamesPlatform(int argc, char* argv[])
{
    for (int nArg = 1; nArg < argc; ++nArg)
    {
        if (std::strcmp(argv[nArg], "-platform") == 0 || std::strcmp(argv[nArg], "--platform") == 0)
            return true;
    }
    return false;
}

// Whether a stream socket at this address takes a connection. The first byte
// of an abstract address is zero.
bool Accepts(const std::string& strAddress)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (strAddress.size() > sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, strAddress.data(), strAddress.size());
    // Without waiting: a server whose backlog is full (one that never
    // accepts) refuses at once instead of holding the start.
    const int nSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (nSocket < 0)
        return false;
    const auto nLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + strAddress.size());
    const bool bConnected = ::connect(nSocket, reinterpret_cast<const sockaddr*>(&address), nLength) == 0;
    ::close(nSocket);
    return bConnected;
}

enum class XServer
{
    None,
    Local,  // a socket on this machine took a connection
    Remote, // a display over the network, which only a connection attempt tells
};

// The X server DISPLAY names. A local display (":0", ":1.0", "unix:0") is
// tried on its socket, the abstract one Linux servers listen on first; a
// connection there costs no more than the socket. Xwayland that the
// compositor starts on demand is started by it, ready for the toolkit.
XServer FindXServer()
{
    const char* pszDisplay = std::getenv("DISPLAY");
    if (!pszDisplay || !*pszDisplay)
        return XServer::None;
    std::string strDisplay = pszDisplay;
    if (strDisplay.rfind("unix:", 0) == 0)
        strDisplay.erase(0, 4);
    if (strDisplay.front() != ':')
        return XServer::Remote;
    const std::string strNumber = strDisplay.substr(1, strDisplay.find('.') - 1);
    if (strNumber.empty() || strNumber.find_first_not_of("0123456789") != std::string::npos)
        return XServer::None;
    const std::string strPath = "/tmp/.X11-unix/X" + strNumber;
    if (Accepts(std::string(1, '\0') + strPath) || Accepts(strPath))
        return XServer::Local;
    return XServer::None;
}
#endif
} // namespace

void ChoosePlatform(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (IsSet("QT_QPA_PLATFORM") || NamesPlatform(argc, argv))
        return;
    const bool bWaylandSession = IsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!bWaylandSession)
        return;
    switch (FindXServer())
    {
    case XServer::Local:
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case XServer::Remote:
        // Should the display not answer, Qt goes on to Wayland.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
        break;
    case XServer::None:
        break;
    }
#else
    (void)argc;
    (void)argv;
#endif
}
