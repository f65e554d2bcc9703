// The Italian-English dictionary as Debian installs it (/usr/share/dictd):
// freedict-ita-eng.index lists each headword with the offset and length of
// its entry ("word<TAB>offset<TAB>length", both numbers in dictd's base 64),
// and freedict-ita-eng.dict.dz holds the entries' text, gzip packed in
// chunks (dictzip). The files are small (some 50 KiB each): they are read
// whole once, the text unpacked, the headwords indexed in the game's
// spelling (capitals without accents: città is CITTA).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "lang/word_meaning.h"

// Their limits: the index and the packed text may run to 8 MiB each, the
// unpacked text to 32 MiB.
constexpr std::size_t MaxDictdIndexBytes = 8 * 1024 * 1024;
constexpr std::size_t MaxDictdPackedBytes = 8 * 1024 * 1024;
constexpr std::size_t MaxDictdTextBytes = 32 * 1024 * 1024;

struct DictdEntry {
    std::string headword;  // as the index spells it
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct FreedictSource {
    std::string folder;                                                // holds freedict-ita-eng.index and .dict.dz
    bool read = false;                                                 // tried once, whatever came of it
    std::string text;                                                  // the unpacked entries
    std::unordered_map<std::string, std::vector<DictdEntry>> entries;  // by headword in the game's spelling
};

// Whether the folder holds the dictionary's index.
bool freedictInstalled(const std::string& folder);

// A number in dictd's base 64 (A-Z a-z 0-9 + /, most significant first);
// nothing for an empty one, another character, or one past 2^48.
std::optional<std::uint64_t> dictdNumber(const std::string& digits);

// A word of UTF-8 in the game's spelling: capitals A-Z, accents dropped;
// empty when a character has no such letter (a space, an apostrophe).
std::string foldToGameLetters(const std::string& word);

// Fills `source` from the index and the unpacked text (the tests' way in):
// the index's lines that do not parse, or point outside the text, are passed
// over, and so are the dictionary's own "00database" entries.
void indexFreedict(FreedictSource& source, const std::string& index, std::string text);

// Reads the files, once; a missing or unusable one leaves the source empty.
void readFreedict(FreedictSource& source);

// The senses of the first entries filed under `word` (game spelling).
WordMeaning freedictMeaning(const FreedictSource& source, const std::string& word);
