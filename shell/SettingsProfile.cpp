#include "shell/SettingsProfile.h"

#include "shell/ProgramInfo.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <chrono>
#include <limits>

namespace
{
// The longest a write waits for another writer's lock, holding the window.
constexpr std::chrono::milliseconds lockWait{1000};

QString SettingKey(const QString& strSection, const QString& strKey) { return strSection + QLatin1Char('/') + strKey; }

// Opening anything but a regular file may block (a FIFO without a writer)
// or never end (a device): such a file is not ours to read or write.
bool IsRegularOrAbsent(const QString& strPath)
{
    const QFileInfo info(strPath);
    return !info.exists() || info.isFile();
}

// Whether the lock file QSettings takes around a write can be had in time.
// QSettings itself waits for it without end, and when something other than
// a live lock sits in its place (a folder, garbage a crash left behind) that
// is 30 seconds or forever.
bool LockCanBeHad(const QString& strLockPath)
{
    // A folder or a FIFO never goes away by itself, and reading a FIFO to
    // see who holds it would block.
    if (!IsRegularOrAbsent(strLockPath))
        return false;
    QLockFile lock(strLockPath);
    if (lock.tryLock(lockWait))
        return true; // released here; QSettings takes it again at once
    // A lock that cannot even be made (no folder yet, a read-only one) is
    // for QSettings to meet and report as a failed write.
    return lock.error() != QLockFile::LockFailedError;
}
} // namespace

QString CSettingsProfile::FileName()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return QString();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
           + QString::fromLatin1(szCompanyName) + QLatin1Char('/') + QString::fromLatin1(szAppName)
           + QStringLiteral(".conf");
#endif
}

// Where the profile is a file, it is opened by name: that file alone is read,
// never the fallback files QSettings would read along with it, which could
// be FIFOs just the same.
std::unique_ptr<QSettings> CSettingsProfile::Open()
{
    const QString strFileName = FileName();
    if (strFileName.isEmpty())
        return std::make_unique<QSettings>(QString::fromLatin1(szCompanyName), QString::fromLatin1(szAppName));
    if (!IsRegularOrAbsent(strFileName))
        return nullptr;
    return std::make_unique<QSettings>(strFileName, QSettings::IniFormat);
}

int CSettingsProfile::GetProfileInt(const QString& strSection, const QString& strKey, int nDefault) const
{
    const std::unique_ptr<QSettings> pSettings = Open();
    // A file that could not be read tells nothing. One read only in part
    // (junk among the sections) gives what was read: the very values the
    // next write keeps, so that this run and the next agree.
    if (!pSettings || pSettings->status() == QSettings::AccessError)
        return nDefault;
    const QVariant value = pSettings->value(SettingKey(strSection, strKey));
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
    const QString strFileName = FileName();
    if (!strFileName.isEmpty()
        && (!IsRegularOrAbsent(strFileName) || !LockCanBeHad(strFileName + QStringLiteral(".lock"))))
        return false;
    const std::unique_ptr<QSettings> pSettings = Open();
    if (!pSettings)
        return false;
    pSettings->setValue(SettingKey(strSection, strKey), nValue);
    pSettings->sync();
    return pSettings->status() == QSettings::NoError;
}
