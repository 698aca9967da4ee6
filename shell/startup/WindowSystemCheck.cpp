/*
 * Foretells whether Qt would get a window shown, and says why when it would not.
 * WindowSystemProblem takes the platforms in Qt's order and has PlatformVerdict judge each:
 * X11Verdict and WaylandVerdict ask the display server through WindowSystemProbes, with a time
 * limit, while other names are judged by the plugins found. The first usable platform ends the
 * search with an empty string, a skipped one passes it on, and a fatal one ends it with the
 * reasons so far. WithoutWindowSystemOptions stands apart from this and only filters an argument
 * list.
 */
#include "shell/startup/WindowSystemCheck.h"

#include "shell/startup/ProgramMessages.h"
#include "shell/startup/QtPlatformOrder.h"
#include "shell/startup/WindowSystemProbes.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <sys/stat.h>

namespace
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
using ProgramMessages::Shown;
using WindowSystemProbes::Answer;

// What trying a platform would come to.
struct Verdict
{
    enum Kind
    {
        Usable,  // Qt starts it and shows the window
        Skipped, // Qt cannot load or connect it and goes on to the next
        Fatal,   // Qt would abort, hang or run without a window
    } kind;
    // Empty for Usable. Otherwise a clause without a full stop, since WindowSystemProblem may join
    // several into one line.
    QString strWhy;
};

// Taken from the constant the probes are given, so the time in a message cannot drift from the
// time waited.
QString Seconds() { return QString::number(windowSystemWait.count()); }

// A refused connection is only skipped, but a silent server is fatal: Qt would wait on it too and
// never reach the next platform. The screen number must lie below the number of screens: with one
// screen, 0 is usable and 1 is skipped.
Verdict X11Verdict(const QtPlatformOrder& order)
{
    const QByteArray display = order.bHasDisplayOption ? order.displayOption : qgetenv("DISPLAY");
    if (display.isEmpty())
        return {Verdict::Skipped, QStringLiteral("no X display (DISPLAY is not set)")};
    // The null pointer keeps "no -display option" apart from an option's value; the local display
    // serves the empty test and the messages.
    const WindowSystemProbes::XAnswer answer =
        WindowSystemProbes::AskX(order.bHasDisplayOption ? order.displayOption.constData() : nullptr, windowSystemWait);
    switch (answer.answer)
    {
    case Answer::Refused:
        return {Verdict::Skipped, QStringLiteral("cannot connect to the X display '%1'").arg(Shown(display))};
    case Answer::Silent:
        return {Verdict::Fatal,
                QStringLiteral("the X display '%1' did not answer within %2 s").arg(Shown(display), Seconds())};
    case Answer::Answered:
        break;
    }
    // Qt's X11 platform does not load on a display without that screen.
    if (answer.nScreen < 0 || answer.nScreen >= answer.nScreens)
        return {Verdict::Skipped,
                QStringLiteral("the X display '%1' has no screen %2").arg(Shown(display)).arg(answer.nScreen)};
    return {Verdict::Usable, QString()};
}

// The folders Qt looks for platform plugins in.
QStringList PlatformPluginFolders(const QtPlatformOrder& order)
{
    // The explicit plugin path is searched as it stands, while the general plugin folders get
    // "/platforms" appended.
    QStringList folders;
    if (!order.strPluginPath.isEmpty())
        folders << order.strPluginPath;
    for (const QString& strPath :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << strPath + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

// Whether a platform plugin of that name exists. Only the plugins' metadata
// is read; none is loaded.
bool HasPlatformPlugin(const QString& strName, const QtPlatformOrder& order)
{
    const auto hasKey = [&strName](const QJsonObject& metaData) {
        // A missing key or a wrong type gives an empty object or array here, so a library that is
        // no Qt plugin simply does not match.
        const QJsonArray keys =
            metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
        for (const auto& key : keys)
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
    for (const QString& strFolder : PlatformPluginFolders(order))
    {
        const QDir folder(strFolder);
        for (const QString& strFile : folder.entryList(QDir::Files))
        {
            // isLibrary goes by the file name alone, which spares opening files that cannot be
            // plugins.
            if (QLibrary::isLibrary(strFile) && hasKey(QPluginLoader(folder.filePath(strFile)).metaData()))
                return true;
        }
    }
    return false;
}

// The compositor as the client library finds it: a socket handed down in
// WAYLAND_SOCKET, else WAYLAND_DISPLAY (a path, or a name in the runtime
// folder), else wayland-0.
Verdict WaylandVerdict()
{
    // Once set, even to an empty value, WAYLAND_SOCKET decides alone: every outcome below returns,
    // and WAYLAND_DISPLAY is not consulted.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
    {
        const QByteArray number = qgetenv("WAYLAND_SOCKET");
        bool bNumber = false;
        const int nFd = number.toInt(&bNumber);
        struct stat info = {};
        // The order matters: fstat needs a valid number, and st_mode means something only after
        // fstat succeeded. A descriptor that is closed fails at fstat.
        if (!bNumber || nFd < 0 || ::fstat(nFd, &info) != 0 || !S_ISSOCK(info.st_mode))
            return {Verdict::Fatal, QStringLiteral("WAYLAND_SOCKET=%1 is not a socket").arg(Shown(number))};
        if (WindowSystemProbes::AskWaylandSocket(nFd, windowSystemWait) != Answer::Answered)
            return {Verdict::Fatal,
                    QStringLiteral("the Wayland socket %1 did not answer within %2 s").arg(Shown(number), Seconds())};
        return {Verdict::Usable, QString()};
    }
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    // Only a relative name needs the runtime folder: "wayland-1" with
    // XDG_RUNTIME_DIR=/run/user/1000 gives /run/user/1000/wayland-1.
    if (!name.startsWith('/'))
    {
        const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return {Verdict::Skipped, QStringLiteral("no Wayland display (XDG_RUNTIME_DIR is not set)")};
        path = runtimeDir + '/' + name;
    }
    switch (WindowSystemProbes::AskWayland(path, windowSystemWait))
    {
    case Answer::Refused:
        return {Verdict::Skipped, QStringLiteral("cannot connect to the Wayland display '%1'").arg(Shown(name))};
    case Answer::Silent:
        return {Verdict::Fatal,
                QStringLiteral("the Wayland display '%1' did not answer within %2 s").arg(Shown(name), Seconds())};
    case Answer::Answered:
        break;
    }
    return {Verdict::Usable, QString()};
}

// Expects names as QtPlatformOrder leaves them, lower-case and without ":" options, so plain
// comparisons are enough. The plugin lookup comes before the Wayland probe, so a name such as
// "wayland-egl" without a plugin is skipped before any compositor is asked.
Verdict PlatformVerdict(const QString& strName, const QtPlatformOrder& order)
{
    if (strName == QLatin1String("xcb"))
        return X11Verdict(order);
    if (!HasPlatformPlugin(strName, order))
        return {Verdict::Skipped,
                QStringLiteral("there is no window-system platform '%1'").arg(Shown(strName.toLatin1()))};
    if (strName.startsWith(QLatin1String("wayland")))
        return WaylandVerdict();
    if (strName == QLatin1String("offscreen") || strName == QLatin1String("minimal"))
        return {Verdict::Usable, QString()};
    // Fatal rather than Skipped: the plugin exists, so Qt would try it, and a verdict on a later
    // platform would say nothing about the outcome.
    return {Verdict::Fatal, QStringLiteral("the window-system platform '%1' cannot be checked ahead; "
                                           "xcb, wayland, offscreen and minimal can")
                                .arg(Shown(strName.toLatin1()))};
}
#endif
} // namespace

QString WindowSystemProblem(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const QtPlatformOrder order = QtPlatformOrder::Read(argc, argv);
    QStringList problems;
    for (const QString& strName : order.platforms)
    {
        const Verdict verdict = PlatformVerdict(strName, order);
        // Reasons gathered from platforms skipped earlier are dropped: with "wayland;xcb", no
        // compositor and a working X server, the result is empty.
        if (verdict.kind == Verdict::Usable)
            return QString();
        problems << verdict.strWhy;
        if (verdict.kind == Verdict::Fatal)
            break;
    }
    // Reached when the list holds separators only, as with QT_QPA_PLATFORM=";", which leaves no
    // names to loop over.
    if (problems.isEmpty())
        problems << QStringLiteral("no window-system platform is named");
    return problems.join(QStringLiteral(", and ")) + QStringLiteral("; quibbo-keys is the calculator without a window");
#else
    (void)argc;
    (void)argv;
    return QString();
#endif
}

// WindowSystemProblem does not call this on any path, whatever its verdict, so ending the check is
// left to the caller.
void EndWindowSystemCheck() { WindowSystemProbes::CloseX(); }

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
        // The argument is kept in its original spelling; the form with one dash serves the
        // comparison only.
        const QString& strArg = arguments.at(nArg);
        const QString strOption = strArg.startsWith(QLatin1String("--")) ? strArg.mid(1) : strArg;
        // Index 0, the program's name, is always kept. The value goes with its option whatever it
        // looks like: "prog --platform xcb -sync 2+2" becomes "prog 2+2". An option of this list
        // that comes last, with no value after it, is kept.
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
