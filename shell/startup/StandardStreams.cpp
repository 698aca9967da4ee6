#include "shell/startup/StandardStreams.h"

#include <QtGlobal>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

void OpenStandardStreams()
{
#if defined(Q_OS_UNIX)
    for (int nFd = 0; nFd <= 2; ++nFd)
    {
        if (::fcntl(nFd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one closed, as those below it are
        // open by now.
        const int nNull = ::open("/dev/null", O_RDWR);
        if (nNull >= 0 && nNull != nFd)
        {
            ::dup2(nNull, nFd);
            ::close(nNull);
        }
    }
#endif
}
