#include "shell/DisplayCheck.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <cstdlib>
#include <cstring>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif
#if defined(QUIBBO_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace
{
// "--platform" is "-platform" to Qt.
const char* SingleDash(const char* pszArg) { return pszArg[0] == '-' && pszArg[1] == '-' ? pszArg + 1 : pszArg; }

// The value of a window-system option such as -platform, or nullptr.
const char* OptionValue(int argc, char* argv[], const char* pszOption)
{
    const char* pszValue = nullptr;
    for (int nArg = 1; nArg + 1 < argc; ++nArg)
    {
        if (argv[nArg] && std::strcmp(SingleDash(argv[nArg]), pszOption) == 0)
            pszValue = argv[++nArg];
    }
    return pszValue;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
QByteArray Environment(const char* pszName) { return qgetenv(pszName); }

// The platforms Qt tries, in its order: Wayland when the session is one, X11
// when there is a display or nothing else is named.
QByteArray PlatformList(int argc, char* argv[])
{
    if (const char* pszPlatform = OptionValue(argc, argv, "-platform"))
        return pszPlatform;
    if (const QByteArray platform = Environment("QT_QPA_PLATFORM"); !platform.isEmpty())
        return platform;
    QByteArrayList platforms;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || Environment("XDG_SESSION_TYPE") == "wayland")
        platforms << "wayland";
    platforms << "xcb";
    return platforms.join(';');
}

// An empty string when the X display answers, else why not.
QString X11Problem(int argc, char* argv[])
{
    const char* pszDisplay = OptionValue(argc, argv, "-display");
    const QByteArray display = pszDisplay ? QByteArray(pszDisplay) : Environment("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no X display (DISPLAY is not set)");
#if defined(QUIBBO_HAVE_XCB)
    // The whole handshake, authorisation included, as the X11 platform
    // makes it.
    xcb_connection_t* pConnection = xcb_connect(display.constData(), nullptr);
    const bool bConnected = xcb_connection_has_error(pConnection) == 0;
    xcb_disconnect(pConnection);
    if (!bConnected)
        return QStringLiteral("cannot connect to the X display '%1'").arg(QString::fromLocal8Bit(display));
#endif
    return QString();
}

// An empty string when the Wayland compositor's socket takes a connection,
// else why not. The name in WAYLAND_DISPLAY is a path, or a socket in the
// runtime folder.
QString WaylandProblem()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return QString(); // a connection handed down by the compositor
    QByteArray name = Environment("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/'))
    {
        const QByteArray runtimeDir = Environment("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return QStringLiteral("no Wayland display (XDG_RUNTIME_DIR is not set)");
        path = runtimeDir + '/' + name;
    }
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    bool bConnected = false;
    if (static_cast<std::size_t>(path.size()) < sizeof address.sun_path)
    {
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0)
        {
            bConnected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
    }
    if (!bConnected)
        return QStringLiteral("cannot connect to the Wayland display '%1'").arg(QString::fromLocal8Bit(name));
    return QString();
}

// The folders Qt looks for platform plugins in.
QStringList PlatformPluginFolders(int argc, char* argv[])
{
    QStringList folders;
    if (const char* pszPath = OptionValue(argc, argv, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(pszPath);
    if (const QByteArray path = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !path.isEmpty())
        folders << QString::fromLocal8Bit(path);
    for (const QString& strPath :
         QString::fromLocal8Bit(Environment("QT_PLUGIN_PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << strPath + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// Whether a platform plugin of that name exists. Only the plugins' metadata
// is read; none is loaded.
bool HasPlatformPlugin(const QString& strName, int argc, char* argv[])
{
    const auto hasKey = [&strName](const QJsonObject& metaData) {
        const QJsonArray keys =
            metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
        for (const QJsonValue& key : keys)
        {
            if (key.toString().compare(strName, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
    {
        if (hasKey(plugin.metaData()))
            return true;
    }
    for (const QString& strFolder : PlatformPluginFolders(argc, argv))
    {
        const QDir folder(strFolder);
        for (const QString& strFile : folder.entryList(QDir::Files))
        {
            if (QLibrary::isLibrary(strFile) && hasKey(QPluginLoader(folder.filePath(strFile)).metaData()))
                return true;
        }
    }
    return false;
}

// An empty string when Qt can be expected to start the platform, else why not.
QString PlatformProblem(const QByteArray& platform, int argc, char* argv[])
{
    // Options may follow the name: "xcb:option=value".
    const QString strName = QString::fromLocal8Bit(platform.split(':').constFirst());
    if (strName == QLatin1String("xcb"))
        return X11Problem(argc, argv);
    if (strName.startsWith(QLatin1String("wayland")))
        return WaylandProblem();
    if (!HasPlatformPlugin(strName, argc, argv))
        return QStringLiteral("there is no window-system platform '%1'").arg(strName);
    return QString();
}
#endif
} // namespace

QString DisplayProblem(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    QStringList problems;
    for (const QByteArray& platform : PlatformList(argc, argv).split(';'))
    {
        if (platform.isEmpty())
            continue;
        const QString strProblem = PlatformProblem(platform, argc, argv);
        if (strProblem.isEmpty())
            return QString();
        problems << strProblem;
    }
    if (problems.isEmpty())
        return QString();
    return problems.join(QStringLiteral(", and ")) + QStringLiteral("; quibbo-keys is the calculator without a window");
#else
    (void)argc;
    (void)argv;
    return QString();
#endif
}

QStringList WithoutWindowSystemOptions(const QStringList& arguments)
{
    // As QGuiApplication and QApplication take them, with one dash or two.
    static const QStringList withValue = {
        QStringLiteral("-platform"),
        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"),
        QStringLiteral("-geometry"),
        QStringLiteral("-qwindowtitle"),
        QStringLiteral("-title"),
        QStringLiteral("-qwindowicon"),
        QStringLiteral("-icon"),
        QStringLiteral("-style"),
        QStringLiteral("-stylesheet"),
        QStringLiteral("-session"),
        QStringLiteral("-display"),
        QStringLiteral("-name"),
    };
    static const QStringList alone = {
        QStringLiteral("-reverse"), QStringLiteral("-testability"), QStringLiteral("-widgetcount"),
        QStringLiteral("-nograb"),  QStringLiteral("-dograb"),      QStringLiteral("-sync"),
    };
    QStringList kept;
    for (qsizetype nArg = 0; nArg < arguments.size(); ++nArg)
    {
        const QString& strArg = arguments.at(nArg);
        const QString strOption = strArg.startsWith(QLatin1String("--")) ? strArg.mid(1) : strArg;
        if (nArg > 0 && withValue.contains(strOption) && nArg + 1 < arguments.size())
            ++nArg;
        else if (nArg > 0
                 && (alone.contains(strOption) || strOption.startsWith(QLatin1String("-style="))
                     || strOption.startsWith(QLatin1String("-stylesheet="))))
            continue;
        else
            kept << strArg;
    }
    return kept;
}
