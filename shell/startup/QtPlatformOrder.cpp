#include "shell/startup/QtPlatformOrder.h"

#include <QtGlobal>

#include <cstring>
#include <vector>

namespace
{
using Arguments = std::vector<const char*>;

// "--platform" is "-platform" to Qt.
const char* SingleDash(const char* pszArg) { return pszArg[0] == '-' && pszArg[1] == '-' ? pszArg + 1 : pszArg; }

bool Is(const char* pszArg, const char* pszOption) { return std::strcmp(pszArg, pszOption) == 0; }

// The list Qt starts from on Unix: Wayland first on a Wayland session, and
// X11, its built-in default.
QByteArray DefaultPlatforms()
{
    QByteArrayList platforms;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        platforms << "wayland";
    platforms << "xcb";
    return platforms.join(';');
}

// The options the application object takes before it chooses a platform.
Arguments WithoutApplicationOptions(const Arguments& arguments)
{
    Arguments kept;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        // An argument that is not an option is none of these names: it is kept.
        const char* pszArg = SingleDash(arguments[i]);
        if (Is(pszArg, "-plugin") || (Is(pszArg, "-session") && i + 1 < arguments.size()))
            ++i;
        else if (!Is(pszArg, "-reverse") && !Is(pszArg, "-testability") && std::strncmp(pszArg, "-session=", 9) != 0)
            kept.push_back(arguments[i]);
    }
    return kept;
}

// The platform options, in Qt's loop: each takes the next argument, whatever
// it looks like, and -geometry, -title and -icon take one only while the
// platform named so far is X11.
Arguments WithoutPlatformOptions(const Arguments& arguments, QByteArray& platformName, QString& strPluginPath)
{
    Arguments kept;
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        if (*arguments[i] != '-')
        {
            kept.push_back(arguments[i]);
            continue;
        }
        const bool bX11Named = platformName.startsWith("xcb");
        const char* pszArg = SingleDash(arguments[i]);
        const bool bLast = i + 1 >= arguments.size();
        if (Is(pszArg, "-platformpluginpath"))
        {
            if (!bLast)
                strPluginPath = QString::fromLocal8Bit(arguments[i + 1]);
            ++i;
        }
        else if (Is(pszArg, "-platform"))
        {
            if (!bLast)
                platformName = arguments[i + 1];
            ++i;
        }
        else if (Is(pszArg, "-platformtheme") || Is(pszArg, "-qwindowgeometry") || Is(pszArg, "-qwindowtitle")
                 || Is(pszArg, "-qwindowicon")
                 || (bX11Named && (Is(pszArg, "-geometry") || Is(pszArg, "-title") || Is(pszArg, "-icon"))))
            ++i;
        else
            kept.push_back(arguments[i]);
    }
    return kept;
}

// The names Qt tries: the list is read as Latin-1, each name lower-cased.
QStringList PlatformNames(const QByteArray& platformName)
{
    QStringList names;
    for (const QString& strEntry : QString::fromLatin1(platformName).split(QLatin1Char(';'), Qt::SkipEmptyParts))
    {
        const QStringList parts = strEntry.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            names << parts.constFirst().toLower();
    }
    return names;
}
} // namespace

QtPlatformOrder QtPlatformOrder::Read(int argc, char* argv[])
{
    Arguments arguments;
    for (int nArg = 1; nArg < argc; ++nArg)
    {
        if (argv[nArg])
            arguments.push_back(argv[nArg]);
    }
    QtPlatformOrder order;
    QByteArray platformName = DefaultPlatforms();
    if (const QByteArray platform = qgetenv("QT_QPA_PLATFORM"); !platform.isEmpty())
        platformName = platform;
    order.strPluginPath = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    const Arguments left =
        WithoutPlatformOptions(WithoutApplicationOptions(arguments), platformName, order.strPluginPath);
    order.platforms = PlatformNames(platformName);

    // What Qt's X11 platform then reads of what is left.
    for (std::size_t i = 0; i + 1 < left.size(); ++i)
    {
        const char* pszArg = SingleDash(left[i]);
        if (Is(pszArg, "-display"))
        {
            order.bHasDisplayOption = true;
            order.displayOption = left[++i];
        }
        else if (Is(pszArg, "-name") || Is(pszArg, "-visual"))
            ++i;
    }
    return order;
}
