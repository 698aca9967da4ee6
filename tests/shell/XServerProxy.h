#pragma once

// An X display of the test's own in front of a real X server: it forwards
// the first connections made to it and holds the rest without a word, and it
// remembers how each forwarded connection went. It runs in the test's event
// loop, so a test waits for what it is told with QTRY_*.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class CXServerProxy : public QObject
{
public:
    struct Connection
    {
        int nClient = -1;
        int nServer = -1;       // -1 for a connection held silent
        bool bAnswered = false; // the server's first bytes went to the client
        bool bClosed = false;
        // At the client's close: how many other connections were open and
        // answered, that is, clients of the server.
        int nOthersAtClose = -1;
        std::unique_ptr<QSocketNotifier> pFromClient;
        std::unique_ptr<QSocketNotifier> pFromServer;
    };

    // Listens on the abstract socket of display nDisplay and forwards the
    // first nForwarded connections to display nServer.
    CXServerProxy(int nDisplay, int nServer, int nForwarded) : m_nServer(nServer), m_nForwarded(nForwarded)
    {
        m_nListener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = Address(nDisplay);
        if (m_nListener < 0
            || ::bind(m_nListener, reinterpret_cast<const sockaddr*>(&address), AddressLength(nDisplay)) != 0
            || ::listen(m_nListener, 16) != 0)
        {
            Close(m_nListener);
            return;
        }
        m_pListening = std::make_unique<QSocketNotifier>(m_nListener, QSocketNotifier::Read);
        connect(m_pListening.get(), &QSocketNotifier::activated, this, &CXServerProxy::Accept);
    }

    ~CXServerProxy() override
    {
        for (const auto& pConnection : m_connections)
        {
            pConnection->pFromClient.reset();
            pConnection->pFromServer.reset();
            Close(pConnection->nClient);
            Close(pConnection->nServer);
        }
        m_pListening.reset();
        Close(m_nListener);
    }

    CXServerProxy(const CXServerProxy&) = delete;
    CXServerProxy& operator=(const CXServerProxy&) = delete;

    bool IsListening() const { return m_nListener >= 0; }
    const std::vector<std::unique_ptr<Connection>>& Connections() const { return m_connections; }

private:
    // The X library tries the abstract socket first.
    static sockaddr_un Address(int nDisplay)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(nDisplay);
        std::memcpy(address.sun_path + 1, path.constData(), static_cast<std::size_t>(path.size()));
        return address;
    }

    static socklen_t AddressLength(int nDisplay)
    {
        return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1
                                      + (QByteArray("/tmp/.X11-unix/X") + QByteArray::number(nDisplay)).size());
    }

    static void Close(int& nFd)
    {
        if (nFd >= 0)
            ::close(nFd);
        nFd = -1;
    }

    void Accept()
    {
        const int nClient = ::accept4(m_nListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (nClient < 0)
            return;
        auto pConnection = std::make_unique<Connection>();
        pConnection->nClient = nClient;
        Connection* pThis = pConnection.get();
        if (static_cast<int>(m_connections.size()) < m_nForwarded)
        {
            pThis->nServer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_un address = Address(m_nServer);
            if (::connect(pThis->nServer, reinterpret_cast<const sockaddr*>(&address), AddressLength(m_nServer)) != 0)
                Close(pThis->nServer);
        }
        // A held connection is read and dropped: the client's bytes get no
        // answer, and its close is still seen.
        pThis->pFromClient = std::make_unique<QSocketNotifier>(nClient, QSocketNotifier::Read);
        connect(pThis->pFromClient.get(), &QSocketNotifier::activated, this, [this, pThis] { Pump(*pThis, true); });
        if (pThis->nServer >= 0)
        {
            pThis->pFromServer = std::make_unique<QSocketNotifier>(pThis->nServer, QSocketNotifier::Read);
            connect(pThis->pFromServer.get(), &QSocketNotifier::activated, this,
                    [this, pThis] { Pump(*pThis, false); });
        }
        m_connections.push_back(std::move(pConnection));
    }

    // Bytes and the descriptors that come with them (X clients hand the
    // server shared memory that way), as they come.
    void Pump(Connection& connection, bool bFromClient)
    {
        char buffer[65536];
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * nMaxFds)];
        iovec data = {buffer, sizeof buffer};
        msghdr received = {};
        received.msg_iov = &data;
        received.msg_iovlen = 1;
        received.msg_control = control;
        received.msg_controllen = sizeof control;
        const ssize_t nRead = ::recvmsg(bFromClient ? connection.nClient : connection.nServer, &received,
                                        MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (nRead < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (nRead <= 0)
        {
            Shut(connection);
            return;
        }
        if (!bFromClient)
            connection.bAnswered = true;
        std::vector<int> fds;
        for (cmsghdr* pHeader = CMSG_FIRSTHDR(&received); pHeader; pHeader = CMSG_NXTHDR(&received, pHeader))
        {
            if (pHeader->cmsg_level != SOL_SOCKET || pHeader->cmsg_type != SCM_RIGHTS)
                continue;
            const std::size_t nFds = (pHeader->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            const std::size_t nBefore = fds.size();
            fds.resize(nBefore + nFds);
            std::memcpy(fds.data() + nBefore, CMSG_DATA(pHeader), nFds * sizeof(int));
        }
        Send(bFromClient ? connection.nServer : connection.nClient, buffer, nRead, fds);
        for (const int nFd : fds)
            ::close(nFd);
    }

    static void Send(int nTo, const char* pBytes, ssize_t nBytes, const std::vector<int>& fds)
    {
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * nMaxFds)];
        // The descriptors go with the first bytes, as they came.
        bool bWithFds = !fds.empty();
        for (ssize_t nSent = 0; nTo >= 0 && nSent < nBytes;)
        {
            iovec data = {const_cast<char*>(pBytes + nSent), static_cast<std::size_t>(nBytes - nSent)};
            msghdr message = {};
            message.msg_iov = &data;
            message.msg_iovlen = 1;
            if (bWithFds)
            {
                message.msg_control = control;
                message.msg_controllen = CMSG_SPACE(sizeof(int) * fds.size());
                cmsghdr* pHeader = CMSG_FIRSTHDR(&message);
                pHeader->cmsg_level = SOL_SOCKET;
                pHeader->cmsg_type = SCM_RIGHTS;
                pHeader->cmsg_len = CMSG_LEN(sizeof(int) * fds.size());
                std::memcpy(CMSG_DATA(pHeader), fds.data(), sizeof(int) * fds.size());
            }
            const ssize_t nStep = ::sendmsg(nTo, &message, MSG_NOSIGNAL);
            if (nStep < 0 && errno != EINTR)
                break;
            if (nStep > 0)
            {
                nSent += nStep;
                bWithFds = false;
            }
        }
    }

    // Either side's end ends both.
    void Shut(Connection& connection)
    {
        if (connection.bClosed)
            return;
        connection.bClosed = true;
        connection.nOthersAtClose = 0;
        for (const auto& pOther : m_connections)
        {
            if (pOther.get() != &connection && pOther->bAnswered && !pOther->bClosed)
                ++connection.nOthersAtClose;
        }
        connection.pFromClient->setEnabled(false);
        if (connection.pFromServer)
            connection.pFromServer->setEnabled(false);
        ::shutdown(connection.nClient, SHUT_RDWR);
        if (connection.nServer >= 0)
            ::shutdown(connection.nServer, SHUT_RDWR);
    }

    static constexpr std::size_t nMaxFds = 16;

    int m_nServer;
    int m_nForwarded;
    int m_nListener = -1;
    std::unique_ptr<QSocketNotifier> m_pListening;
    std::vector<std::unique_ptr<Connection>> m_connections;
};
