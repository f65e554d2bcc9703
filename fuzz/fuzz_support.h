// What every harness shares: one scratch folder to run in, the trace sent
// to /dev/null, load failures turned into an exception, and a clean state
// (resetProgramState) before each input so that runs don't depend on one another.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"

namespace fuzz {

// Thrown by the load-failure hook: the loader refused its file.
struct LoadRefused {
    std::string path;
};

[[noreturn]] inline void throwLoadRefused(const char* path) { throw LoadRefused{path != nullptr ? path : ""}; }

// Creates the scratch folder with sys/lang/ and img/ and runs from there:
// in memory where the machine offers it, since every input is a file write
// and a disk-backed /tmp can cost milliseconds for each.
// Folders are named lexitura-fuzz-<pid>-XXXXXX; those of processes that are
// gone (a crash, a fork-mode worker) are swept by the next harness.
inline void sweepDeadScratchFolders(const std::string& parent) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ignored)) {
        const std::string name = entry.path().filename().string();
        int pid = 0;
        if (std::sscanf(name.c_str(), "lexitura-fuzz-%d-", &pid) != 1 || pid <= 0) continue;
        if (kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove_all(entry.path(), ignored);
    }
}

inline void enterScratchFolder() {
    const std::string pid = std::to_string(getpid());
    sweepDeadScratchFolders("/dev/shm");
    sweepDeadScratchFolders("/tmp");
    std::string inMemory = "/dev/shm/lexitura-fuzz-" + pid + "-XXXXXX";
    std::string onDisk = "/tmp/lexitura-fuzz-" + pid + "-XXXXXX";
    char* folder = mkdtemp(inMemory.data());
    if (folder == nullptr) folder = mkdtemp(onDisk.data());
    if (folder == nullptr || chdir(folder) != 0) {
        std::perror("scratch folder");
        std::abort();
    }
    // Gone again when the fuzzer ends normally; a crash leaves it to look at.
    static std::string scratchFolder = folder;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder, ignored);
    });
    mkdir("sys", 0755);
    mkdir("sys/lang", 0755);
    mkdir("img", 0755);
}

// The harness runs from its scratch folder, so the paths libFuzzer is given
// (corpus folders, inputs, the artifact prefix and the other file flags) are
// made absolute first; crashing inputs land where they would have without
// the change of folder.
inline void makePathArgumentsAbsolute(int* argc, char*** argv) {
    const std::string here = std::filesystem::current_path().string() + "/";
    static std::vector<std::string> rewritten;
    static std::vector<char*> pointers;
    const char* pathFlags[] = {
        "-artifact_prefix=", "-exact_artifact_path=",          "-dict=",         "-merge_control_file=",
        "-features_dir=",    "-minimize_crash_internal_step=", "-cleanse_crash="};
    bool artifactPrefixGiven = false;
    for (int i = 0; i < *argc; ++i) {
        std::string argument = (*argv)[i];
        if (i > 0 && !argument.empty()) {
            if (argument[0] != '-') {
                if (argument[0] != '/') argument = here + argument;
            } else {
                for (const char* flag : pathFlags) {
                    const std::size_t length = std::strlen(flag);
                    if (argument.compare(0, length, flag) != 0) continue;
                    if (argument.size() > length && argument[length] != '/')
                        argument = std::string(flag) + here + argument.substr(length);
                    if (std::strcmp(flag, "-artifact_prefix=") == 0) artifactPrefixGiven = true;
                }
            }
        }
        rewritten.push_back(argument);
    }
    if (!artifactPrefixGiven) rewritten.push_back("-artifact_prefix=" + here);
    for (std::string& argument : rewritten) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(rewritten.size());
    *argv = pointers.data();
}

// Takes every byte written to it and keeps none.
inline ssize_t dropBytes(void* /*cookie*/, const char* /*bytes*/, std::size_t count) {
    return static_cast<ssize_t>(count);
}

// The game's trace would cost more than the game itself: standard output
// becomes a stream that drops what it is given, so that even the flush
// after every line makes no system call (a dictionary of thousands of lines
// would make thousands). Descriptor 1 goes to /dev/null for anything
// written to it directly.
inline void dropTrace() {
    if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
    static std::FILE* dropped = fopencookie(nullptr, "w", cookie_io_functions_t{nullptr, dropBytes, nullptr, nullptr});
    if (dropped == nullptr) std::abort();
    stdout = dropped;
}

// The common start of every harness: call from LLVMFuzzerInitialize.
inline void initialise(int* argc, char*** argv) {
    makePathArgumentsAbsolute(argc, argv);
    dropTrace();
    enterScratchFolder();
    kit::setLoadFailureHook(throwLoadRefused);
}

inline void writeInput(const char* path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

inline void writeText(const char* path, const std::string& text) {
    writeInput(path, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// A failed check: abort so that libFuzzer keeps the input.
inline void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The shipped premium table, for the harnesses that start a game.
inline std::string validPremiumTable() {
    std::string table;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) table += static_cast<char>('0' + (row + col) % 6);
        table += '\n';
    }
    return table;
}

}  // namespace fuzz
