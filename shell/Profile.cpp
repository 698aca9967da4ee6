/*
 * Turns a StoredSetting into its section and key, so that reading and writing a setting reach the
 * same profile entry.
 */
#include "shell/Profile.h"

#include "keypad/CommandTable.h"

namespace
{
QString Section() { return QStringLiteral("Settings"); }

QString Key(StoredSetting setting)
{
    // Without a default case, the compiler can warn when a new StoredSetting is given no key here.
    switch (setting)
    {
    case StoredSetting::Precedence:
        return QStringLiteral("Precedence");
    case StoredSetting::Precision:
        return QStringLiteral("Precision");
    case StoredSetting::Topmost:
        return QStringLiteral("Topmost");
    case StoredSetting::None:
        break;
    }
    return QString();
}
} // namespace

int ReadSetting(const IProfile& profile, StoredSetting setting, int nDefault)
{
    return profile.GetProfileInt(Section(), Key(setting), nDefault);
}

bool WriteSetting(IProfile& profile, StoredSetting setting, int nValue)
{
    return profile.WriteProfileInt(Section(), Key(setting), nValue);
}
