// sys/lang.cfg as a player might leave it: the language stays a language.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "lang/language.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    // Start from either language, so a refused value is seen to keep it.
    const std::int16_t before = static_cast<std::int16_t>(size % LanguageCount);
    currentGame.language = before;
    fuzz::writeInput(LanguageSettingPath, data, size);
    currentGame.language = readLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    fuzz::check(currentGame.language == 0 || currentGame.language == 1, "the language is not a language");
    fuzz::check(std::strlen(languageCode(currentGame.language)) == 3, "the language code is not three letters");

    // What is written reads back the same.
    writeLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    currentGame.language = static_cast<std::int16_t>(1 - currentGame.language);
    const std::int16_t written = static_cast<std::int16_t>(1 - currentGame.language);
    currentGame.language = readLanguageSetting(LanguageSettingFiles{}, currentGame.language);
    fuzz::check(currentGame.language == written, "the written setting does not read back");
    return 0;
}
