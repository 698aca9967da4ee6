#pragma once

#include "shell/Profile.h"

#include <QString>

#include <memory>

class QSettings;

// The profile in the user's settings: the registry key
// HKEY_CURRENT_USER\Software\Zentrel Software\Quibbo Scientific on Windows,
// "Zentrel Software/Quibbo Scientific.conf" under the configuration folder on
// Linux (ConfigFolder). Without such a folder the program runs with the
// defaults, and a message says once that nothing is saved. A file that cannot be read counts as absent, and a write that cannot
// be saved is dropped, so a damaged or read-only profile never stops the
// program.
//
// Nor does one that would hold it up: only a regular file of at most 64 KiB
// is read or written (a FIFO, a device or a larger file in its place counts
// as unreadable and is never written: a file too large to read is kept as it
// is, and a message says so once), and a write waits at most about a second
// for the lock file that keeps two writers apart; a write that cannot have
// it (held, or something other than a lock of at most 1 KiB in its place) is
// dropped, and the next one tries again.
class CSettingsProfile : public IProfile
{
public:
    int GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const override;
    bool WriteProfileInt(const QString& strSection, const QString& strKey, int nValue) override;

    // The settings file; empty where the profile is not a file (Windows,
    // macOS) or there is no folder to hold it.
    static QString FileName();

private:
    // The profile, or nothing when its file is not one to be opened.
    static std::unique_ptr<QSettings> Open();
};
