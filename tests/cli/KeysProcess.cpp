/*
 * Runs quibbo-keys as a child process and gathers its exit code, output, peak memory and the
 * amount of standard input it read. RunKeys puts the input in a temporary file, builds the
 * argument and environment arrays, and redirects the child's three standard streams with spawn
 * file actions. It then polls the child's memory until it ends, and reads the output files only
 * after that. Parent and child share the input file's offset, which both feeds the child and
 * measures its reading.
 */
#include "KeysProcess.h"

#include "../SanitizerOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// A file in the test's temporary folder, removed when done. Files rather
// than pipes, so that neither side can block on a full pipe.
class CTempFile
{
public:
    CTempFile()
    {
        // mkstemp overwrites the six X characters in place, so afterwards the pattern holds the
        // real path.
        std::string pattern = testing::TempDir() + "quibbo-keys-XXXXXX";
        m_nFd = mkstemp(pattern.data());
        // A throw here means the destructor never runs, so -1 is not closed and no path is
        // unlinked.
        if (m_nFd < 0)
            throw std::runtime_error("mkstemp: " + std::string(std::strerror(errno)));
        m_strPath = pattern;
    }
    ~CTempFile()
    {
        close(m_nFd);
        unlink(m_strPath.c_str());
    }
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;

    int Fd() const { return m_nFd; }

    void Write(const std::string& text) const
    {
        std::size_t nDone = 0;
        // write may take fewer bytes than asked for, so each round continues from nDone.
        while (nDone < text.size())
        {
            const ssize_t n = write(m_nFd, text.data() + nDone, text.size() - nDone);
            if (n <= 0)
                throw std::runtime_error("write to a temporary file failed");
            nDone += static_cast<std::size_t>(n);
        }
        // The child's duplicate of this descriptor shares its offset: without the rewind it would
        // start at the end of the text and read nothing.
        lseek(m_nFd, 0, SEEK_SET);
    }

    std::string Read() const
    {
        // A fresh open starts at offset 0, while the child's writing has moved the offset behind
        // m_nFd.
        std::ifstream file(m_strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    int m_nFd = -1;
    std::string m_strPath;
};

// Drops inherited entries that are overridden before adding the new ones, so an overridden name is
// not listed twice: with A=0 inherited and A set to 1, just A=1 remains.
std::vector<std::string> Environment(const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> result;
    for (char** p = environ; *p; ++p)
    {
        const std::string entry = *p;
        const std::string name = entry.substr(0, entry.find('='));
        if (!overrides.contains(name))
            result.push_back(entry);
    }
    for (const auto& [name, value] : overrides)
        result.push_back(name + "=" + value);
    return result;
}

// The most memory the process has had resident since its exec, in kilobytes;
// 0 once it has ended.
long PeakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    // strtol skips the blanks after the colon and stops at the unit. An ended process has no such
    // line, which leads to the 0 below.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return 0;
}

// Waits for the process to end, reading its peak memory until it does: the
// peak the kernel reports after the end would count the memory of this
// process too, which the child shared until its exec.
int WaitWatchingMemory(pid_t pid, long& nPeakKilobytes)
{
    for (;;)
    {
        nPeakKilobytes = std::max(nPeakKilobytes, PeakKilobytes(pid));
        siginfo_t info{};
        // WNOWAIT leaves the child unreaped, so waitpid can still fetch its status. With WNOHANG
        // the call also returns 0 while the child runs; si_pid, zeroed beforehand, tells the two
        // apart.
        if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
            break;
        usleep(1000);
    }
    int nStatus = 0;
    while (waitpid(pid, &nStatus, 0) < 0 && errno == EINTR)
    {
    }
    return nStatus;
}

// The pointers lead into the strings' own buffers, so the vector must outlive the result
// unchanged. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (std::string& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}
} // namespace

std::vector<std::string> KeysRun::OutLines() const
{
    std::vector<std::string> lines;
    std::istringstream stream(strOut);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// When both are set, stdinPath wins over stdinText. Failing to start throws; a failing program is
// just reported in the result.
KeysRun RunKeys(const KeysInvocation& invocation)
{
    CTempFile in, out, err;
    in.Write(invocation.stdinText.value_or(""));

    std::vector<std::string> argv = {QUIBBO_KEYS_PATH};
    argv.insert(argv.end(), invocation.args.begin(), invocation.args.end());
    std::vector<std::string> envp = Environment(invocation.environment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (invocation.stdinPath)
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, invocation.stdinPath->c_str(), O_RDONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, in.Fd(), STDIN_FILENO);
    if (invocation.stdoutPath)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, invocation.stdoutPath->c_str(), O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, out.Fd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), STDERR_FILENO);

    pid_t pid = 0;
    // posix_spawn returns the error number itself, so errno is not consulted.
    const int nSpawnError =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (nSpawnError != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(nSpawnError));

    // A program that never stops reading endless input must not run the
    // test machine out of memory: it is stopped after 20 seconds of CPU time.
    const rlimit cpuLimit{20, 20};
    prlimit(pid, RLIMIT_CPU, &cpuLimit, nullptr);

    KeysRun run;
    const int nStatus = WaitWatchingMemory(pid, run.nPeakKilobytes);
    // Death by a signal is reported as shells do it: signal 9 gives 137.
    run.nExitCode = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : 128 + WTERMSIG(nStatus);
    // The shared offset shows how far the child read, including what it only buffered. With
    // stdinPath it stays 0.
    run.nStdinRead = lseek(in.Fd(), 0, SEEK_CUR);
    run.strOut = out.Read();
    run.strErr = WithoutSanitizerNotes(err.Read());
    return run;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

std::string Joined(const std::vector<std::string>& args)
{
    std::string result;
    for (const std::string& arg : args)
        result += (result.empty() ? "" : " ") + arg;
    return result;
}
