/*
 * Works out the folders the game reads its data from and writes its files to. The choice rests on
 * environment variables, reached through a lookup the caller passes in, and on which folders exist
 * on disk. The user's config, state and pictures folders are each found by a chain of fallbacks,
 * and chooseWriteLocations turns to them for whichever of its two folders cannot be written. An
 * empty string stands for a folder that could not be worked out.
 */
#include "shell/keeping/folders.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/files.h"

namespace {

constexpr const char* GameName = "lexitura";

// Unset and empty variables both come back empty, so callers need one test; building a string from
// a null pointer would be undefined.
std::string variable(const EnvironmentLookup& env, const char* name) {
    const char* value = env(name);
    return value != nullptr ? std::string(value) : std::string();
}

// A relative value counts as unset, as the XDG base directory rules ask; it would otherwise depend
// on the working directory.
bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// With the error code passed, a path that cannot be examined counts as no folder instead of
// throwing.
bool isFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

// $XDG_CONFIG_HOME, else ~/.config; empty when neither can be worked out.
std::string configHome(const EnvironmentLookup& env) {
    const std::string xdg = variable(env, "XDG_CONFIG_HOME");
    if (isAbsolute(xdg)) return xdg;
    const std::string home = variable(env, "HOME");
    if (isAbsolute(home)) return home + "/.config";
    return std::string();
}

// $XDG_STATE_HOME, else ~/.local/state, as configHome.
std::string stateHome(const EnvironmentLookup& env) {
    const std::string xdg = variable(env, "XDG_STATE_HOME");
    if (isAbsolute(xdg)) return xdg;
    const std::string home = variable(env, "HOME");
    if (isAbsolute(home)) return home + "/.local/state";
    return std::string();
}

// XDG_PICTURES_DIR="$HOME/Pictures" as user-dirs.dirs writes it: a quoted
// value that is absolute or starts with $HOME/.
std::string picturesFromUserDirs(const std::string& configFolder, const std::string& home) {
    if (configFolder.empty()) return std::string();
    // Like every file the game reads, only a small regular file (behaviour
    // choice 31): a pipe in its place must not hold the start up.
    std::string text;
    // The reader returns a reason for failure, so empty means the text was read.
    if (!kit::readRegularFile((configFolder + "/user-dirs.dirs").c_str(), 64 * 1024, text).empty())
        return std::string();
    std::istringstream in(text);
    const std::string key = "XDG_PICTURES_DIR=\"";
    std::string line;
    while (std::getline(in, line)) {
        // The length test asks for one character beyond the key. A line holding only the key also
        // ends in a quote, its opening one, and the value's length below would wrap around.
        if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.compare(0, 6, "$HOME/") == 0) {
            if (!isAbsolute(home)) return std::string();
            // Cutting five characters keeps the slash: with a home of /home/a, $HOME/Pictures
            // becomes /home/a/Pictures.
            value = home + value.substr(5);
        }
        // The first line that matches the key decides, even when its value is refused.
        return isAbsolute(value) ? value : std::string();
    }
    return std::string();
}

}  // namespace

const char* processEnvironment(const char* name) { return std::getenv(name); }

// behaviour choice 28
std::string defaultGameFolder(const std::string& executableFolder, const std::string& installedData) {
    // Data beside the executable wins over installed data, so a copy run from its own folder uses
    // its own files.
    if (isFolder(executableFolder + "/sys")) return executableFolder;
    const std::string installed = executableFolder + "/" + installedData;
    // Normalising works on the text alone: /usr/bin with ../share/game becomes /usr/share/game.
    if (!installedData.empty() && isFolder(installed + "/sys"))
        return std::filesystem::path(installed).lexically_normal().string();
    return executableFolder;
}

// Makes the same tests in the same order as defaultGameFolder, so it is true just when that
// function picks the installed data; change the two together.
bool runsInstalled(const std::string& executableFolder, const std::string& installedData) {
    return !isFolder(executableFolder + "/sys") && !installedData.empty() &&
           isFolder(executableFolder + "/" + installedData + "/sys");
}

std::string userConfigFolder(const EnvironmentLookup& env) {  // behaviour choice 16
    const std::string home = configHome(env);
    return home.empty() ? std::string() : home + "/" + GameName;
}

std::string userStateFolder(const EnvironmentLookup& env) {  // behaviour choice 100
    const std::string home = stateHome(env);
    return home.empty() ? std::string() : home + "/" + GameName;
}

// behaviour choice 26
std::string userPicturesFolder(const EnvironmentLookup& env) {
    const std::string home = variable(env, "HOME");
    // Listed in order of preference. All three are worked out before any is tested, so
    // user-dirs.dirs is looked for even when the variable is set.
    const std::vector<std::string> candidates = {
        variable(env, "XDG_PICTURES_DIR"),
        picturesFromUserDirs(configHome(env), home),
        isAbsolute(home) ? home + "/Pictures" : std::string(),
    };
    for (const std::string& candidate : candidates)
        if (isAbsolute(candidate) && isFolder(candidate)) return candidate;
    // The fallback is not tested for existence, and it is empty when the config folder cannot be
    // worked out.
    return userConfigFolder(env);
}

// behaviour choice 24
bool folderTakesFiles(const std::string& folder) {
    std::string probe = folder + "/.lexitura-probe-XXXXXX";
    // Creating a file really tries the folder, which also catches a read-only mount that
    // permission bits do not show. mkstemp writes the chosen name over the X's, so probe then
    // names the file to remove.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

// The two folders are judged separately; one that can be written leaves its fields at their
// defaults.
WriteLocations chooseWriteLocations(bool settingsFolderWritable, bool gameFolderWritable,
                                    const EnvironmentLookup& env) {
    WriteLocations locations;
    if (!settingsFolderWritable) {
        const std::string config = userConfigFolder(env);
        if (!config.empty()) locations.language.userFile = config + "/lang.cfg";
        // Without a folder of the user's the setting holds for the run only.
        locations.language.folderWritable = false;
    }
    if (!gameFolderWritable) {
        const std::string pictures = userPicturesFolder(env);
        locations.screenshotFolder = pictures;  // empty: no picture can be kept
        locations.announceScreenshots = !pictures.empty();
        locations.stateFolder = userStateFolder(env);
    }
    return locations;
}
