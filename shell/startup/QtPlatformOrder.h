#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The window-system platforms Qt will try when the application object is
// made, read from the command line and the environment by Qt's own rules:
// the default list (Wayland on a Wayland session, then X11), else
// QT_QPA_PLATFORM, else the last -platform, as one ";"-separated list whose
// empty entries are skipped, each entry a name in any case and ":"-options.
struct QtPlatformOrder
{
    // Lower-case names, in the order Qt tries them.
    QStringList platforms;
    // What Qt's X11 platform is given as the display: the -display option's
    // value, or nothing (bHasDisplayOption false) for DISPLAY.
    bool bHasDisplayOption = false;
    QByteArray displayOption;
    // -platformpluginpath, else QT_QPA_PLATFORM_PLUGIN_PATH.
    QString strPluginPath;

    static QtPlatformOrder Read(int argc, char* argv[]);
};
