// Helpers shared by the tests: scratch folders, files, captured output.
#pragma once

#include <string>

namespace testing_support {

// A fresh empty folder under the system's temporary folder; the current
// directory is moved into it. Removed (and the old directory restored) by
// the destructor.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// Writes bytes to path (relative to the current directory), creating folders.
void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// Sends standard output (the game's trace) to /dev/null while it lives.
class QuietStdout {
public:
    QuietStdout();
    ~QuietStdout();
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;

private:
    int saved_ = -1;
};

// Runs a command through the shell; returns its exit status and fills the
// outputs.
int runCommand(const std::string& command, std::string* out = nullptr, std::string* err = nullptr);

}  // namespace testing_support
