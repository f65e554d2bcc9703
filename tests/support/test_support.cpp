/*
 * Gives tests a throwaway working directory, byte-exact file access, a muted standard output and
 * captured shell commands. The current directory and descriptor 1 belong to the whole process, so
 * each guard class saves the old state when built and restores it when destroyed. Nested guards
 * must therefore end in reverse order.
 */
#include "tests/support/test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testing_support {

ScratchDir::ScratchDir() {
    // mkdtemp overwrites the X's in place, so it needs this writable copy.
    std::string pattern = (fs::temp_directory_path() / "lexitura-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    previous_ = fs::current_path().string();
    fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Step out before deleting; the error_code overloads report failures without throwing from the
    // destructor.
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

static std::string slurp(const std::string& path) {
    std::string text = readFile(path);
    std::remove(path.c_str());
    return text;
}

QuietStdout::QuietStdout() {
    // Text still buffered here would otherwise be flushed into /dev/null later.
    std::fflush(stdout);
    std::cout.flush();
    saved_ = dup(STDOUT_FILENO);
    int sink = open("/dev/null", O_WRONLY);
    dup2(sink, STDOUT_FILENO);
    close(sink);
}

QuietStdout::~QuietStdout() {
    std::fflush(stdout);
    std::cout.flush();
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
}

int runCommand(const std::string& command, std::string* out, std::string* err) {
    char outName[] = "/tmp/lexitura-out-XXXXXX";
    char errName[] = "/tmp/lexitura-err-XXXXXX";
    int outFd = mkstemp(outName);
    int errFd = mkstemp(errName);
    close(outFd);
    close(errFd);
    // The redirections are appended as text: in "a; b" they cover only b.
    std::string full = command + " >" + outName + " 2>" + errName;
    int status = std::system(full.c_str());
    std::string o = slurp(outName), e = slurp(errName);
    if (out) *out = o;
    if (err) *err = e;
    if (status == -1) return -1;
    // A shell killed by signal 9 yields 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testing_support
