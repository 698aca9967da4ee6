// The choice of the window platform before the application starts, for each
// kind of session. A local X server is stood in for by a listening socket in
// the abstract namespace, where X servers on Linux listen too.

#include "shell/startup/PlatformChoice.h"

#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Listens as the X server of display nDisplay would, for as long as it lives.
class CFakeXServer
{
public:
    explicit CFakeXServer(int nDisplay)
    {
        // An abstract address starts with a NUL byte, which is added as a counted string because a
        // literal starting with one would end there. Display 7345 gives that byte and
        // "/tmp/.X11-unix/X7345", 21 bytes in all.
        const std::string strAddress = std::string(1, '\0') + "/tmp/.X11-unix/X" + std::to_string(nDisplay);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, strAddress.data(), strAddress.size());
        m_nSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The length covers just the bytes in use: an abstract name is delimited by its length, so
        // passing the whole structure would make the trailing zeros part of the name and bind a
        // different address.
        const auto nLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + strAddress.size());
        if (m_nSocket >= 0
            && (::bind(m_nSocket, reinterpret_cast<const sockaddr*>(&address), nLength) != 0
                || ::listen(m_nSocket, 4) != 0))
        {
            ::close(m_nSocket);
            // Marks the failure for IsListening() and keeps the destructor from closing the
            // descriptor a second time.
            m_nSocket = -1;
        }
    }
    // Closing the socket frees the abstract name, with no file to unlink, so the next row can bind
    // the same display again.
    ~CFakeXServer()
    {
        if (m_nSocket >= 0)
            ::close(m_nSocket);
    }
    // A copy would close the same descriptor twice.
    CFakeXServer(const CFakeXServer&) = delete;
    CFakeXServer& operator=(const CFakeXServer&) = delete;

    bool IsListening() const { return m_nSocket >= 0; }

private:
    int m_nSocket = -1;
};

// Displays far above those servers take; the second is never listened on.
const int nListeningDisplay = 7000 + static_cast<int>(::getpid() % 1000);
// The process number spreads concurrent runs over 7000 to 7999, and the offset keeps this one in
// 8000 to 8999: process 12345 gets 7345 and 8345.
const int nSilentDisplay = nListeningDisplay + 1000;

// A null value removes the variable, while an empty but non-null one, QByteArray(""), sets it to
// the empty string.
void SetOrUnset(const char* pszName, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(pszName);
    else
        qputenv(pszName, value);
}
} // namespace

class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void PlatformChoiceTest::choice_data()
{
    // Each row below streams its values in this order and with exactly these types; choice()
    // fetches them by name.
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray listening = ":" + QByteArray::number(nListeningDisplay);
    const QByteArray silent = ":" + QByteArray::number(nSilentDisplay);
    // Null, not just empty: as an input it leaves the variable unset, and as the expected value it
    // means that QT_QPA_PLATFORM stays unset.
    const QByteArray none;
    const QStringList noArguments;

    QTest::newRow("Wayland with X: through X")
        << QByteArray("wayland-0") << none << listening << none << noArguments << QByteArray("xcb");
    QTest::newRow("screen number") << QByteArray("wayland-0") << none << listening + ".0" << none << noArguments
                                   << QByteArray("xcb");
    QTest::newRow("unix: form") << QByteArray("wayland-0") << none << "unix" + listening << none << noArguments
                                << QByteArray("xcb");
    QTest::newRow("session type alone") << none << QByteArray("wayland") << listening << none << noArguments
                                        << QByteArray("xcb");
    QTest::newRow("Wayland, X server not there: native")
        << QByteArray("wayland-0") << none << silent << none << noArguments << none;
    QTest::newRow("Wayland without DISPLAY: native")
        << QByteArray("wayland-0") << none << none << none << noArguments << none;
    QTest::newRow("not a display name") << QByteArray("wayland-0") << none << QByteArray(":x") << none << noArguments
                                        << none;
    // Qt tries the platforms of such a list from left to right.
    QTest::newRow("remote X: tried first") << QByteArray("wayland-0") << none << QByteArray("otherhost:10.0") << none
                                           << noArguments << QByteArray("xcb;wayland");
    QTest::newRow("QT_QPA_PLATFORM wins") << QByteArray("wayland-0") << none << listening << QByteArray("wayland")
                                          << noArguments << QByteArray("wayland");
    QTest::newRow("-platform wins") << QByteArray("wayland-0") << none << listening << none
                                    << QStringList{"-style", "Fusion", "-platform", "wayland"} << none;
    QTest::newRow("--platform wins") << QByteArray("wayland-0") << none << listening << none
                                     << QStringList{"--platform", "wayland"} << none;
    QTest::newRow("X11 session: Qt's default") << none << QByteArray("x11") << listening << none << noArguments << none;
    // The X server listens here too, so the row differs from the first one only in the empty
    // value.
    QTest::newRow("empty WAYLAND_DISPLAY is none")
        << QByteArray("") << none << listening << none << noArguments << none;
}

void PlatformChoiceTest::choice()
{
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platform);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    // Listens in every row and until the row ends, so whether a server is found depends on the
    // row's DISPLAY alone.
    const CFakeXServer server(nListeningDisplay);
    QVERIFY(server.IsListening());
    // The variables belong to the test process and outlast a row, so all four are set or removed
    // each time; otherwise the QT_QPA_PLATFORM chosen in one row would decide the next.
    SetOrUnset("WAYLAND_DISPLAY", waylandDisplay);
    SetOrUnset("XDG_SESSION_TYPE", sessionType);
    SetOrUnset("DISPLAY", display);
    SetOrUnset("QT_QPA_PLATFORM", platform);

    // Owns the bytes that argv points into, so it is filled completely before the pointers are
    // taken and outlives the call.
    std::vector<QByteArray> storage = {QByteArray("quibbo-scientific")};
    for (const QString& strArgument : arguments)
        storage.push_back(strArgument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // The closing null is not counted: "--platform wayland" gives a count of 3 and 4 pointers.
    argv.push_back(nullptr);

    ChoosePlatform(static_cast<int>(storage.size()), argv.data());
    // Checked apart because QByteArray compares null and empty as equal, so a comparison would
    // also accept a variable set to nothing.
    if (expected.isNull())
        QVERIFY2(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), qgetenv("QT_QPA_PLATFORM").constData());
    else
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

// No application object: the choice is made before one exists, and the test
// must not pick a platform itself.
int main(int argc, char* argv[])
{
    PlatformChoiceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlatformChoiceTest.moc"
