// The CRC-32 of each language's installed word list (its file's bytes),
// read once per language for whoever keeps the record: a record names the
// list it was played with, and a table checks its joiners have the same.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "lang/language.h"

struct WordListChecksums {
    std::array<std::optional<std::uint32_t>, LanguageCount> known;
};

// 0 for a language that is not one, or a list that cannot be read.
std::uint32_t dictionaryChecksum(WordListChecksums& checksums, std::int16_t language);
