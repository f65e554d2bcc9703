/*
 * Works out a word list's checksum on first request and answers later ones from the caller's
 * WordListChecksums.
 */
#include "shell/keeping/word_list_checksum.h"

#include <string>

#include "game/game_record.h"
#include "platform/files.h"

namespace {

constexpr std::size_t MaxDictionaryBytes = 64 * kit::MiB;

}  // namespace

std::uint32_t dictionaryChecksum(WordListChecksums& checksums, std::int16_t language) {
    if (language < 0 || language >= LanguageCount) return 0;
    std::optional<std::uint32_t>& cached = checksums.known[static_cast<std::size_t>(language)];
    // A failed read is stored as 0 too, so that list is not tried again with these checksums.
    if (!cached) {
        std::string bytes;
        const std::string path = std::string("sys/lang/dic.") + LanguageCodes[language];
        cached = kit::readRegularFile(path.c_str(), MaxDictionaryBytes, bytes).empty() ? checksumOf(bytes) : 0;
    }
    return *cached;
}
