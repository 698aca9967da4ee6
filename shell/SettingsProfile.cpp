#include "shell/SettingsProfile.h"

#include "shell/ConfigFolder.h"
#include "shell/ProgramInfo.h"
#include "shell/startup/ProgramMessages.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <chrono>
#include <limits>
#include <utility>

namespace
{
// The longest a write waits for another writer's lock, holding the window.
constexpr std::chrono::milliseconds lockWait{1000};

// The most that is read of the settings file and of its lock. A profile is
// a few dozen bytes and a lock a process number and two names; QSettings and
// QLockFile read a file whole, so that a huge one would hold the window for
// minutes and end in a failed allocation.
constexpr qint64 nMaxSettingsBytes = qint64{64} * 1024;
constexpr qint64 nMaxLockBytes = 1024;

QString SettingKey(const QString& strSection, const QString& strKey) { return strSection + QLatin1Char('/') + strKey; }

// Opening anything but a regular file may block (a FIFO without a writer)
// or never end (a device): such a file is not ours to read or write.
bool IsRegularOrAbsent(const QString& strPath, qint64 nMaxBytes)
{
    const QFileInfo info(strPath);
    return !info.exists() || (info.isFile() && info.size() <= nMaxBytes);
}

// A settings file too large to be read is left as it is, never replaced by
// one that would lose what it holds; the user hears of it once.
bool IsSettingsFileReadable(const QString& strFileName)
{
    if (IsRegularOrAbsent(strFileName, nMaxSettingsBytes))
        return true;
    static bool bTold = false;
    if (const QFileInfo info(strFileName); info.isFile() && !std::exchange(bTold, true))
        ProgramMessages::Print(QStringLiteral("the settings file '%1' is over %2 KiB: it is not read, and settings "
                                              "changed in this run are not saved")
                                   .arg(ProgramMessages::Shown(strFileName))
                                   .arg(nMaxSettingsBytes / 1024));
    return false;
}

// Without a folder for the settings file the program runs with the
// defaults; the user hears of it once.
[[maybe_unused]] void TellNoFolder()
{
    static bool bTold = false;
    if (!std::exchange(bTold, true))
        ProgramMessages::Print(QStringLiteral("there is no folder for the settings file (neither XDG_CONFIG_HOME nor "
                                              "HOME is an absolute path, and the password database gives no home): "
                                              "settings changed in this run are not saved"));
}

// Whether the lock file QSettings takes around a write can be had in time.
// QSettings itself waits for it without end, and when something other than
// a live lock sits in its place (a folder, garbage a crash left behind) that
// is 30 seconds or forever.
bool LockCanBeHad(const QString& strLockPath)
{
    // A folder or a FIFO never goes away by itself, and reading a FIFO to
    // see who holds it would block; nor does a file too large to be a lock.
    if (!IsRegularOrAbsent(strLockPath, nMaxLockBytes))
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
    const QString strFolder = ConfigFolder();
    if (strFolder.isEmpty())
        return QString();
    return strFolder + QLatin1Char('/') + QString::fromLatin1(szCompanyName) + QLatin1Char('/')
           + QString::fromLatin1(szAppName) + QStringLiteral(".conf");
#endif
}

// Where the profile is a file, it is opened by name: that file alone is read,
// never the fallback files QSettings would read along with it, which could
// be FIFOs just the same.
std::unique_ptr<QSettings> CSettingsProfile::Open()
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return std::make_unique<QSettings>(QString::fromLatin1(szCompanyName), QString::fromLatin1(szAppName));
#else
    const QString strFileName = FileName();
    if (strFileName.isEmpty())
    {
        TellNoFolder();
        return nullptr;
    }
    if (!IsSettingsFileReadable(strFileName))
        return nullptr;
    return std::make_unique<QSettings>(strFileName, QSettings::IniFormat);
#endif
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
        && (!IsSettingsFileReadable(strFileName) || !LockCanBeHad(strFileName + QStringLiteral(".lock"))))
        return false;
    const std::unique_ptr<QSettings> pSettings = Open();
    if (!pSettings)
        return false;
    pSettings->setValue(SettingKey(strSection, strKey), nValue);
    pSettings->sync();
    return pSettings->status() == QSettings::NoError;
}
