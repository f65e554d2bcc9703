/*
 * Redirects the whole process's standard output to a file by replacing descriptor 1, so later
 * writes through stdout land there with no change to their callers. An empty result from
 * stateTracePath means there is no folder to use. The destination name changes only once the
 * redirect has succeeded, so after a failed call it still names the earlier one.
 */
#include "shell/trace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

std::string destination = "standard output";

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

bool sendTraceTo(const std::string& path) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "lexitura: cannot write the trace to %s: its folder cannot be made: %s\n", path.c_str(),
                     error.message().c_str());
        return false;
    }
    // Text still buffered belongs to the old output; unflushed, it would come out in the new file.
    std::fflush(stdout);
    // Replaced at each start: emptied, not appended to.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0 || dup2(file, STDOUT_FILENO) < 0) {
        std::fprintf(stderr, "lexitura: cannot write the trace to %s: %s\n", path.c_str(), std::strerror(errno));
        if (file >= 0) close(file);
        return false;
    }
    close(file);
    destination = path;
    return true;
}

const std::string& traceDestination() { return destination; }
