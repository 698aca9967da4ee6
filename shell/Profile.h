#pragma once

#include <QString>

enum class StoredSetting;

// The per-user profile: integers by section and key. The desktop program keeps
// them with QSettings (CSettingsProfile); tests use a map.
class IProfile
{
public:
    virtual ~IProfile() = default;

    // The stored value, or nDefault when it is absent or cannot be read as an
    // integer.
    virtual int GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const = 0;
    // Stores the value at once. Returns whether that worked; callers are free
    // to ignore a failure, as the setting has already changed in memory.
    virtual bool WriteProfileInt(const QString& strSection, const QString& strKey, int nValue) = 0;
};

// A stored setting by its place in the profile: section "Settings", and the
// setting's own key ("Precision", "Precedence", "Topmost"), spelled only in
// shell/Profile.cpp.
int ReadSetting(const IProfile& profile, StoredSetting setting, int nDefault);
bool WriteSetting(IProfile& profile, StoredSetting setting, int nValue);
