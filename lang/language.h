// The language setting and its persistence in sys/lang.cfg (or, when the game
// folder cannot be written, in the player's own configuration folder).
#pragma once

#include <cstdint>
#include <string>

using LanguageIndex = std::int16_t;  // 0 Italian, 1 English

constexpr int LanguageCount = 2;
inline constexpr char LanguageCodes[LanguageCount][4] = {"ita", "eng"};
inline constexpr const char* LanguageSettingPath = "sys/lang.cfg";

// Where the setting lives. It is read from the first of `userFile` and
// `folderFile` that exists (an empty name is no file) and written to
// `userFile` when it is set, else to `folderFile`. The default is the game
// folder's own file alone. The Session holds the run's (start-up chooses).
struct LanguageSettingFiles {
    std::string userFile;
    std::string folderFile = LanguageSettingPath;
    bool folderWritable = true;  // false: folderFile is only read (an installed game's)
};

// The code of a language: the suffix of its files.
const char* languageCode(LanguageIndex language);
// "sys/lang/<name>.<code>": the file `name` ("dic", "let", "mnu", "rul",
// "lve", "txt") of `language`.
std::string languageFilePath(const char* name, LanguageIndex language);

// The language the setting file names; a missing file, one that is not a
// small regular file, a non-number or a number that is not a language gives
// `current` back.
LanguageIndex readLanguageSetting(const LanguageSettingFiles& files, LanguageIndex current);
// Writes `language` as bare digits, creating the user's folder when the
// file goes there. A failure is one line on standard error; the setting in
// memory holds for the run either way.
void writeLanguageSetting(const LanguageSettingFiles& files, LanguageIndex language);
