/*
 * Turns raw word-list text into a sorted list of distinct capital-letter words, and such a list
 * back into text. buildDictionary cuts the input into lines and hands each to foldWord, which
 * decodes one code point at a time and drops the whole word at the first it can't accept.
 * Duplicates go only after folding, since different spellings can fold to the same word. The vowel
 * filter and the file-name test are separate steps that buildDictionary does not apply.
 */
#include "tools/dictionary_builder.h"

#include <algorithm>

namespace tools {
namespace {

// Lies beyond what the decoder can assemble (21 bits at most). baseLetter gives 0 for it, so
// foldWord drops the word without a separate test.
constexpr char32_t NoCodePoint = 0xFFFFFFFF;

// Decodes the code point that starts at text[pos] and moves pos past it;
// NoCodePoint for a malformed sequence.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    // The caller must make sure pos is inside the text.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t value = 0;
    // The lead byte's high bits give the number of continuation bytes, each adding six bits: C3 A8
    // becomes (3 << 6) | 0x28 = 0xE8, è.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return NoCodePoint;
    }
    for (int k = 0; k < extra; ++k) {
        if (pos >= text.size()) return NoCodePoint;
        const auto next = static_cast<unsigned char>(text[pos++]);
        if ((next & 0xC0) != 0x80) return NoCodePoint;
        value = (value << 6) | (next & 0x3F);
    }
    return value;
}

// 0xD7 is the multiplication sign, which sits among the accented capitals.
bool isUpperCase(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

// The plain capital a Latin letter stands for, or 0 when it has none.
char baseLetter(char32_t c) {
    if (c >= U'a' && c <= U'z') return static_cast<char>(c - U'a' + 'A');
    if (c >= U'A' && c <= U'Z') return static_cast<char>(c);
    if (c >= 0xC0 && c <= 0xDE) c |= 0x20;  // an accented capital folds like its small letter
    switch (c) {
        case U'à':
        case U'á':
        case U'â':
        case U'ã':
        case U'ä':
        case U'å':
            return 'A';
        case U'è':
        case U'é':
        case U'ê':
        case U'ë':
            return 'E';
        case U'ì':
        case U'í':
        case U'î':
        case U'ï':
            return 'I';
        case U'ò':
        case U'ó':
        case U'ô':
        case U'õ':
        case U'ö':
            return 'O';
        case U'ù':
        case U'ú':
        case U'û':
        case U'ü':
            return 'U';
        case U'ç':
            return 'C';
        case U'ñ':
            return 'N';
        case U'ý':
        case U'ÿ':
            return 'Y';
        // Letters such as ß, æ and ø end here, which rejects their word.
        default:
            return 0;
    }
}

}  // namespace

std::optional<std::string> foldWord(std::string_view listedWord) {
    std::string folded;
    std::size_t pos = 0;
    while (pos < listedWord.size()) {
        const char32_t c = nextCodePoint(listedWord, pos);
        // Must come before baseLetter, which would accept a capital.
        if (isUpperCase(c)) return std::nullopt;
        const char letter = baseLetter(c);
        if (letter == 0) return std::nullopt;
        folded += letter;
        // Counts folded letters, not UTF-8 bytes, and stops early on long lines.
        if (folded.size() > LongestWord) return std::nullopt;
    }
    if (folded.size() < ShortestWord) return std::nullopt;
    return folded;
}

std::vector<std::string> buildDictionary(std::string_view wordList) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < wordList.size()) {
        std::size_t end = wordList.find('\n', start);
        if (end == std::string_view::npos) end = wordList.size();
        std::string_view line = wordList.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (auto word = foldWord(line)) words.push_back(std::move(*word));
        // Without a final newline, end is the text's size, so start passes it and the loop ends.
        start = end + 1;
    }
    // Within one length, alphabetical order is also first-letter order.
    std::sort(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    });
    // std::unique drops only neighbouring equals, so it relies on the sort above.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

bool hasVowel(std::string_view foldedWord) { return foldedWord.find_first_of("AEIOU") != std::string_view::npos; }

std::size_t removeWordsWithoutVowel(std::vector<std::string>& words) {
    const std::size_t before = words.size();
    // The remaining words keep their order, so a sorted list stays sorted.
    std::erase_if(words, [](const std::string& word) { return !hasVowel(word); });
    return before - words.size();
}

bool isEnglishSourceList(std::string_view fileName) {
    constexpr int LargestSize = 70;
    for (std::string_view stem : {"english-words.", "american-words."}) {
        if (!fileName.starts_with(stem)) continue;
        const std::string_view size = fileName.substr(stem.size());
        // At most two digits: "english-words.100" fails here, "english-words.80" at the final
        // comparison.
        if (size.empty() || size.size() > 2) return false;
        int value = 0;
        for (const char digit : size) {
            if (digit < '0' || digit > '9') return false;
            value = value * 10 + (digit - '0');
        }
        return value <= LargestSize;
    }
    return false;
}

std::string dictionaryText(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word;
        text += '\n';
    }
    return text;
}

}  // namespace tools
