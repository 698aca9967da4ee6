/*
 * On Windows, flushes both streams before changing their mode, so text already buffered goes out
 * under the old one.
 */
#include "cli/StandardStreams.h"

#include <cstdio>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

void UseBinaryStandardOutput()
{
#if defined(_WIN32)
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}
