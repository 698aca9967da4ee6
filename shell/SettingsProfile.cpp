#include "shell/SettingsProfile.h"

#include "shell/ProgramInfo.h"

#include <QSettings>

#include <limits>

namespace
{
QString SettingKey(const QString& strSection, const QString& strKey)
{
    return strSection + QLatin1Char('/') + strKey;
}
} // namespace

int CSettingsProfile::GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const
{
    const QSettings settings(QString::fromLatin1(szCompanyName), QString::fromLatin1(szAppName));
    // A file that could not be read, or only partly, tells nothing for sure.
    if (settings.status() != QSettings::NoError)
        return nDefault;
    const QVariant value = settings.value(SettingKey(strSection, strKey));
    if (!value.isValid())
        return nDefault;
    // Through a wider integer, so that a number beyond int's range is
    // refused rather than cut down to one.
    bool bInteger = false;
    const qlonglong nValue = value.toLongLong(&bInteger);
    if (!bInteger || nValue < std::numeric_limits<int>::min() || nValue > std::numeric_limits<int>::max())
        return nDefault;
    return static_cast<int>(nValue);
}

bool CSettingsProfile::WriteProfileInt(const QString& strSection, const QString& strKey, int nValue)
{
    QSettings settings(QString::fromLatin1(szCompanyName), QString::fromLatin1(szAppName));
    settings.setValue(SettingKey(strSection, strKey), nValue);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
