// The language setting: its code table entry and sys/lang.cfg.
#include "lang/language.h"

#include <fstream>

#include "core/state.h"

const char* currentLanguageCode() { return LanguageCodes[settings.language]; }

void readLanguageSetting() {
    std::ifstream in(LanguageSettingPath);
    std::int16_t value = 0;
    // A failed open leaves the stream failed, so nothing is taken; neither is
    // a non-number, an out-of-range number, nor a number that names no
    // language (it would index past the code table).
    if (!(in >> value)) return;
    if (value < 0 || value >= LanguageCount) return;
    settings.language = value;
}

void writeLanguageSetting() {
    std::ofstream out(LanguageSettingPath, std::ios::out | std::ios::trunc);
    out << settings.language;
}
