#pragma once

// Takes the desktop program's stored settings away, so that what runs next
// starts from the defaults: on Linux the settings file's folder, whatever a
// test left in its place; on Windows the registry key the system keeps.

#include "shell/SettingsProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

inline void RemoveStoredSettings()
{
    const QString strFile = CSettingsProfile::FileName();
    if (strFile.isEmpty())
    {
        QSettings company(QStringLiteral("HKEY_CURRENT_USER\\Software\\Zentrel Software"), QSettings::NativeFormat);
        company.remove(QStringLiteral("Quibbo Scientific"));
        company.sync();
        return;
    }
    const QFileInfo folder(QFileInfo(strFile).path());
    if (folder.isDir())
        QDir(folder.filePath()).removeRecursively();
    else if (folder.exists())
        QFile::remove(folder.filePath());
}
