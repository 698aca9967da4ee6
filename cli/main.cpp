/*
 * Parses the options, then either prints one of the information texts or runs the keys from the
 * arguments or standard input, returning the exit status. The streams are switched to binary
 * first, so that error messages about options are covered too.
 */
#include "cli/HelpText.h"
#include "cli/KeyRunner.h"
#include "cli/Options.h"
#include "cli/StandardStreams.h"
#include "cli/TokenReader.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    UseBinaryStandardOutput();
    KeysOptions options;
    std::string strError;
    if (!ParseOptions(argc, argv, options, strError))
    {
        std::fprintf(stderr, "quibbo-keys: %s\nTry quibbo-keys --help for more.\n", strError.c_str());
        return nExitUsage;
    }
    if (options.bHelp || options.bVersion || options.bKeyNumbers)
    {
        if (options.bHelp)
            PrintHelp(stdout);
        else if (options.bVersion)
            PrintVersion(stdout);
        else
            PrintKeyNumbers(stdout);
        // The print functions report nothing, and ferror also catches a write that failed before
        // this last flush.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
        {
            std::fprintf(stderr, "quibbo-keys: cannot write to standard output\n");
            return nExitFailure;
        }
        return nExitOk;
    }

    if (options.keyArgs.empty())
    {
        CTokenReader reader(stdin);
        return RunTokens(options, reader, stdout, stderr);
    }
    CTokenReader reader(options.keyArgs);
    return RunTokens(options, reader, stdout, stderr);
}
