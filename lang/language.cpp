// Stub: replaced by the language setting.
#include "lang/language.h"
#include "game/state.h"
const char* currentLanguageCode() { return LanguageCodes[settings.language]; }
void readLanguageSetting() {}
void writeLanguageSetting() {}
