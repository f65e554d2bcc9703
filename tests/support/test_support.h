// Helpers shared by the tests: scratch folders, files, captured output.
#pragma once

#include <string>

namespace testing_support {

// Whether this build runs under AddressSanitizer, which makes every frame
// far slower and holds freed memory back in its quarantine.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderAddressSanitizer = true;
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif
#else
inline constexpr bool UnderAddressSanitizer = false;
#endif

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
