#pragma once

#include "shell/Profile.h"

// The profile in the user's settings: the registry key
// HKEY_CURRENT_USER\Software\Zentrel Software\Quibbo Scientific on Windows,
// "Zentrel Software/Quibbo Scientific.conf" under the configuration folder on
// Linux. A file that cannot be read counts as absent, and a write that cannot
// be saved is dropped, so a damaged or read-only profile never stops the
// program.
class CSettingsProfile : public IProfile
{
public:
    int GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const override;
    bool WriteProfileInt(const QString& strSection, const QString& strKey, int nValue) override;
};
