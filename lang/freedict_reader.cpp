/*
 * Looks up Italian words in a dictd dictionary and returns their English senses. readFreedict
 * loads the index and the unpacked text once, and indexFreedict files each usable index line under
 * its headword folded to plain capitals. freedictMeaning then finds a folded word, cuts its
 * entries out of the text by offset and length, and splits them into senses. All of it is held in
 * the caller's FreedictSource, which must be read before a lookup can find anything.
 */
#include "lang/freedict_reader.h"

#include "platform/file_range.h"
#include "platform/files.h"
#include "platform/gzip_data.h"

namespace {

constexpr const char* IndexName = "/freedict-ita-eng.index";
constexpr const char* TextName = "/freedict-ita-eng.dict.dz";
// Counted in bytes, so an accented letter in UTF-8 takes two.
constexpr std::size_t LongestHeadword = 64;

// The base-64 alphabet, worth 0 to 63 in the order A-Z, a-z, 0-9, + and /; -1 marks any other
// character.
int digitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The capital a Latin-1 letter (as a code point) stands for, or 0.
char plainCapital(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<char>(c - U'a' + 'A');
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c);
    // É, 0xC9, becomes 0xE9 and so gives E. The multiplication sign 0xD7 becomes 0xF7, which is in
    // no range below and gives 0.
    if (c >= 0xC0 && c <= 0xDE) c |= 0x20;  // an accented capital folds like its small letter
    constexpr struct {
        char32_t from, to;
        char letter;
    } Accented[] = {{0xE0, 0xE5, 'A'}, {0xE7, 0xE7, 'C'}, {0xE8, 0xEB, 'E'}, {0xEC, 0xEF, 'I'}, {0xF1, 0xF1, 'N'},
                    {0xF2, 0xF6, 'O'}, {0xF9, 0xFC, 'U'}, {0xFD, 0xFD, 'Y'}, {0xFF, 0xFF, 'Y'}};
    for (const auto& range : Accented)
        if (c >= range.from && c <= range.to) return range.letter;
    return 0;
}

// An entry's lines: the headword and its pronunciation, then one line a
// sense ("1. city, town" or just "city, town").
std::string headwordOf(const std::string& entry) {
    std::string lemma = entry.substr(0, entry.find('\n'));
    // The pronunciation starts at the first " /"; without one the whole first line is the
    // headword.
    if (const std::size_t sound = lemma.find(" /"); sound != std::string::npos) lemma.resize(sound);
    return lemma;
}

// Adds to what meaning already holds, so the limit and the check for repeats run across all the
// entries of a word.
void addSenses(const std::string& entry, WordMeaning& meaning) {
    std::size_t end = entry.find('\n');
    if (end == std::string::npos) return;
    const std::string lemma = headwordOf(entry);
    std::size_t start = end + 1;
    while (start < entry.size() && meaning.senses.size() < MaxWordSenses) {
        end = entry.find('\n', start);
        if (end == std::string::npos) end = entry.size();
        std::string line = entry.substr(start, end - start);
        start = end + 1;
        std::size_t digits = 0;
        while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
        // A number goes only when ". " follows it: "1. city" becomes "city", while "3 times" stays
        // whole.
        if (digits > 0 && line.compare(digits, 2, ". ") == 0) line.erase(0, digits + 2);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.erase(0, 1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        if (line.empty()) continue;
        bool seen = false;
        for (const WordSense& sense : meaning.senses) seen = seen || sense.text == line;
        if (!seen) meaning.senses.push_back(WordSense{lemma, "", line});
    }
}

}  // namespace

std::optional<std::uint64_t> dictdNumber(const std::string& digits) {
    // Eight digits of six bits make 48 bits, so the value cannot overflow.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit < 0) return std::nullopt;
        // The highest digit comes first: "Bk" is 1 * 64 + 36 = 100.
        value = value * 64 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

// One character without a plain capital rejects the whole word with an empty result, so phrases
// with spaces and words with hyphens or apostrophes are refused. "città" folds to "CITTA".
std::string foldToGameLetters(const std::string& word) {
    std::string folded;
    std::size_t at = 0;
    while (at < word.size()) {
        const auto lead = static_cast<unsigned char>(word[at]);
        char32_t c = lead;
        if (lead >= 0x80) {
            // Two-byte sequences hold every Latin-1 letter; anything else has none.
            if ((lead & 0xE0) != 0xC0 || at + 1 >= word.size()) return std::string();
            const auto next = static_cast<unsigned char>(word[at + 1]);
            if ((next & 0xC0) != 0x80) return std::string();
            // Five bits of the lead byte and six of the next: 0xC3 0xA0 gives 0xE0, which is à.
            c = (static_cast<char32_t>(lead & 0x1F) << 6) | (next & 0x3F);
            at += 2;
        } else {
            at += 1;
        }
        const char letter = plainCapital(c);
        if (letter == 0) return std::string();
        folded += letter;
    }
    return folded;
}

void indexFreedict(FreedictSource& source, const std::string& index, std::string text) {
    // Set before the lines are read, because each entry's range is checked against this text.
    source.text = std::move(text);
    source.entries.clear();
    std::size_t start = 0;
    while (start < index.size()) {
        std::size_t end = index.find('\n', start);
        if (end == std::string::npos) end = index.size();
        const std::string line = index.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab > LongestHeadword) continue;
        const std::size_t tab2 = line.find('\t', tab + 1);
        if (tab2 == std::string::npos) continue;
        std::string lengthDigits = line.substr(tab2 + 1);
        if (!lengthDigits.empty() && lengthDigits.back() == '\r') lengthDigits.pop_back();
        const std::optional<std::uint64_t> offset = dictdNumber(line.substr(tab + 1, tab2 - tab - 1));
        const std::optional<std::uint64_t> length = dictdNumber(lengthDigits);
        // Subtracting after the offset test avoids a sum that could wrap. In a text of 100 bytes,
        // offset 90 with length 20 is refused, since only 10 remain.
        if (!offset || !length || *length == 0 || *offset > source.text.size() ||
            *length > source.text.size() - *offset)
            continue;
        const std::string headword = line.substr(0, tab);
        if (headword.rfind("00database", 0) == 0 || headword.rfind("00-database", 0) == 0) continue;
        const std::string folded = foldToGameLetters(headword);
        if (folded.empty()) continue;
        // Different headwords may share a key, as "e" and "è" do under "E"; they stay in index
        // order.
        source.entries[folded].push_back(DictdEntry{headword, *offset, *length});
    }
}

bool freedictInstalled(const std::string& folder) {
    std::string none;
    std::uint64_t size = 0;
    // Asks for zero bytes, since only the size of the index matters; the text file is not looked
    // at.
    return kit::readFileRange((folder + IndexName).c_str(), 0, 0, none, size).empty() && size > 0;
}

void readFreedict(FreedictSource& source) {
    if (source.read) return;
    // Set before the files are opened, so a failed read is not tried again at each call. A failure
    // below leaves the text and entries as they were.
    source.read = true;
    std::string index, packed, text;
    if (!kit::readRegularFile((source.folder + IndexName).c_str(), MaxDictdIndexBytes, index).empty()) return;
    if (!kit::readRegularFile((source.folder + TextName).c_str(), MaxDictdPackedBytes, packed).empty()) return;
    if (!kit::unpackGzip(packed, MaxDictdTextBytes, text).empty()) return;
    indexFreedict(source, index, std::move(text));
}

// The word must already be in folded capitals, as the keys are; an unknown one gives a meaning
// without senses.
WordMeaning freedictMeaning(const FreedictSource& source, const std::string& word) {
    WordMeaning meaning;
    const auto found = source.entries.find(word);
    if (found == source.entries.end()) return meaning;
    // The entries of the word itself, else the others: the index files a
    // name or a phrase under its first word too ("Città" of Vatican City
    // under città).
    for (const bool own : {true, false})
        for (const DictdEntry& entry : found->second) {
            // On the second pass this stops as soon as there are senses, so other entries are used
            // only when the word's own gave none, and only the first of them that has any.
            if (!own && !meaning.senses.empty()) return meaning;
            if (meaning.senses.size() >= MaxWordSenses) return meaning;
            const std::string text = source.text.substr(entry.offset, entry.length);
            // An entry is the word's own when the headword in its text equals the one in the
            // index. The first pass takes those, the second the rest.
            if ((headwordOf(text) == entry.headword) == own) addSenses(text, meaning);
        }
    return meaning;
}
