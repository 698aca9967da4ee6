/*
 * Tries each source of the folder in turn, treating a relative path like a missing one, and asks
 * the password database only when HOME gives nothing usable.
 */
#include "shell/ConfigFolder.h"

#include <QDir>
#include <QFile>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace
{
QString AbsoluteOrEmpty(const QString& strPath) { return QDir::isAbsolutePath(strPath) ? strPath : QString(); }

QString PasswordDatabaseHome()
{
#if defined(Q_OS_UNIX)
    std::vector<char> buffer(4096);
    passwd entry = {};
    passwd* pEntry = nullptr;
    // ERANGE means the buffer was too small for the entry, so it doubles from 4096 bytes and the
    // last try is at 1 MiB.
    while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &pEntry) == ERANGE
           && buffer.size() < std::size_t{1024} * 1024)
        buffer.resize(buffer.size() * 2);
    // The entry's strings lie in the buffer, so the path is converted to a QString before that is
    // freed.
    if (pEntry && pEntry->pw_dir)
        return QFile::decodeName(pEntry->pw_dir);
#endif
    return QString();
}
} // namespace

QString ConfigFolder()
{
    if (QString strConfig = AbsoluteOrEmpty(qEnvironmentVariable("XDG_CONFIG_HOME")); !strConfig.isEmpty())
        return strConfig;
    QString strHome = AbsoluteOrEmpty(qEnvironmentVariable("HOME"));
    if (strHome.isEmpty())
        strHome = AbsoluteOrEmpty(PasswordDatabaseHome());
    if (strHome.isEmpty())
        return QString();
    // Cleaning drops a doubled slash: a home of "/home/u/" gives "/home/u/.config".
    return QDir::cleanPath(strHome + QStringLiteral("/.config"));
}
