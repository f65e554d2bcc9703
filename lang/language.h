// The language setting and its persistence in sys/lang.cfg.
#pragma once

#include <cstdint>

using LanguageIndex = std::int16_t;  // 0 Italian, 1 English

constexpr int LanguageCount = 2;
inline constexpr char LanguageCodes[LanguageCount][4] = {"ita", "eng"};
inline constexpr const char* LanguageSettingPath = "sys/lang.cfg";

// The code of settings.language: the suffix of the per-language files.
const char* currentLanguageCode();

// Reads sys/lang.cfg into settings.language; a missing file, a non-number or
// a number that is not a language leaves the setting as it is.
void readLanguageSetting();
// Writes settings.language to sys/lang.cfg as bare digits; failures are silent.
void writeLanguageSetting();
