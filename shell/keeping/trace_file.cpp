#include "shell/keeping/trace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/trace.h"

namespace {

// What stands at `path` when it is not a plain file the trace may replace.
std::string notARegularFile(mode_t mode) {
    if (S_ISLNK(mode)) return "is a symbolic link, which is not followed";
    if (S_ISFIFO(mode)) return "is a named pipe, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
    if (S_ISDIR(mode)) return "is a directory";
    return "is not a regular file";
}

// Opens the state folder's trace.txt for writing, emptied, or says why not
// (behaviour choice 130). The link is not followed (O_NOFOLLOW), the open
// never waits for a pipe's reader (O_NONBLOCK), and what was opened is
// looked at before anything is emptied or written.
int openOwnTraceFile(const std::string& path, std::string& reason) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (file < 0) {
        const int error = errno;
        struct stat there;
        reason = lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode) ? notARegularFile(there.st_mode)
                                                                             : std::strerror(error);
        return -1;
    }
    struct stat opened;
    if (fstat(file, &opened) != 0)
        reason = std::strerror(errno);
    else if (!S_ISREG(opened.st_mode))
        reason = notARegularFile(opened.st_mode);
    if (!reason.empty()) {
        close(file);
        return -1;
    }
    // Replaced at each start; the writes block as standard output's do.
    if (ftruncate(file, 0) != 0 || fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK) != 0) {
        reason = std::strerror(errno);
        close(file);
        return -1;
    }
    return file;
}

}  // namespace

std::string stateTracePath(const EnvironmentLookup& env) {
    const std::string folder = userStateFolder(env);
    if (folder.empty()) {
        std::fputs(
            "lexitura: no state folder (neither XDG_STATE_HOME nor HOME is set): the trace goes to standard "
            "output\n",
            stderr);
        return std::string();
    }
    return folder + "/trace.txt";
}

bool sendTraceTo(const std::string& path, TraceFileOrigin origin) {
    const char* const fallBack = origin == TraceFileOrigin::StateFolder ? "; the trace goes to standard output" : "";
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "lexitura: cannot write the trace to %s: its folder cannot be made: %s%s\n", path.c_str(),
                     error.message().c_str(), fallBack);
        return false;
    }
    std::fflush(stdout);
    std::string reason;
    // Replaced at each start: emptied, not appended to.
    const int file = origin == TraceFileOrigin::StateFolder
                         ? openOwnTraceFile(path, reason)
                         : open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0 && reason.empty()) reason = std::strerror(errno);
    if (file >= 0 && dup2(file, STDOUT_FILENO) < 0) reason = std::strerror(errno);
    if (!reason.empty()) {
        std::fprintf(stderr, "lexitura: cannot write the trace to %s: %s%s\n", path.c_str(), reason.c_str(), fallBack);
        if (file >= 0) close(file);
        return false;
    }
    close(file);
    setTraceDestination(path);
    return true;
}
