// F12's pictures: numbered files in the folder the program was told to use.
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/host.h"
#include "platform/kit.h"

namespace kit {

namespace {

// lstat looks at the name itself, so a symbolic link counts as taken even when its target is gone.
bool pathTaken(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

}  // namespace

// Counts up from the caller's last number and leaves the one chosen in it: with number 0 and files
// 1 and 2 present, it returns lexitura-3.png and number becomes 3.
std::string nextScreenshotPath(const std::string& folder, int& number) {
    std::string path;
    do {
        path = folder + "/lexitura-" + std::to_string(++number) + ".png";
    } while (pathTaken(path));
    return path;
}

// Returns the path written, or an empty string after a message on standard error; announce
// silences only the success line.
std::string saveScreenshot(const std::string& folder, const std::uint32_t* pixels, int& number, bool announce) {
    if (folder.empty()) {
        std::fputs(
            "lexitura: no folder to keep the screenshot in (no pictures folder, and neither XDG_CONFIG_HOME "
            "nor HOME is set)\n",
            stderr);
        return std::string();
    }
    // The user's folders may not exist yet on a fresh account.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, since create_directories also returns false for a folder that
    // already exists.
    if (error) {
        std::fprintf(stderr, "lexitura: cannot create the screenshot folder %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return std::string();
    }
    const std::string path = nextScreenshotPath(folder, number);
    const std::string reason = writePngFile(path.c_str(), pixels, ScreenWidth, ScreenHeight);
    // A failed write leaves number advanced, so the next call starts at the following one.
    if (!reason.empty()) {
        std::fprintf(stderr, "lexitura: cannot write the screenshot %s: %s\n", path.c_str(), reason.c_str());
        return std::string();
    }
    if (announce) std::fprintf(stderr, "lexitura: screenshot saved as %s\n", path.c_str());
    return path;
}

}  // namespace kit
