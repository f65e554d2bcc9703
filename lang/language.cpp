// The language setting: its code table entry and the file that keeps it.
#include "lang/language.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace {

// The setting is one small number; anything longer is not a setting file.
constexpr std::size_t MaxSettingBytes = 4096;

bool exists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(path, error);
}

// behaviour choice 27
void reportWriteFailure(const std::string& path, const char* why) {
    std::fprintf(stderr, "lexitura: cannot save the language setting in %s: %s\n", path.c_str(), why);
}

}  // namespace

const char* languageCode(LanguageIndex language) { return LanguageCodes[language]; }

std::string languageFilePath(const char* name, LanguageIndex language) {
    return std::string("sys/lang/") + name + "." + languageCode(language);
}

LanguageIndex readLanguageSetting(const LanguageSettingFiles& files, LanguageIndex current) {
    // The player's own file wins over the one shipped in the game folder
    // (behaviour choice 25).
    const std::string& path = exists(files.userFile) ? files.userFile : files.folderFile;
    std::string bytes;
    // Only a small regular file is read (behaviour choice 34): anything else
    // counts as no file, with one line saying why unless it is simply absent.
    const std::string problem = kit::readRegularFile(path.c_str(), MaxSettingBytes, bytes);
    if (!problem.empty()) {
        if (!kit::isMissingFileReason(problem))
            std::fprintf(stderr, "lexitura: ignoring %s: %s\n", path.c_str(), problem.c_str());
        return current;
    }
    std::istringstream in(bytes);
    std::int16_t value = 0;
    // Nothing is taken from a non-number, an out-of-range number, nor a
    // number that names no language (it would index past the code table).
    if (!(in >> value)) return current;
    if (value < 0 || value >= LanguageCount) return current;  // behaviour choice 1
    return value;
}

void writeLanguageSetting(const LanguageSettingFiles& files, LanguageIndex language) {
    const bool toUser = !files.userFile.empty();
    const std::string& path = toUser ? files.userFile : files.folderFile;
    if (!toUser && !files.folderWritable) {
        reportWriteFailure("the user's configuration folder", "neither XDG_CONFIG_HOME nor HOME names one");
        return;
    }
    // A fresh account has no configuration folder for the game yet.
    if (toUser) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (error) {
            reportWriteFailure(path, error.message().c_str());
            return;
        }
    }
    const std::string why = kit::writeFileAtomically(path, std::to_string(language));
    if (!why.empty()) reportWriteFailure(path, why.c_str());
}
