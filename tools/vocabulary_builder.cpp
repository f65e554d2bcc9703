/*
 * Extracts words from dictd dictionaries and plain lists, expands Italian ones into inflected
 * candidates, and filters the result. The text flows one way: the index and translation readers
 * cut raw words out, italianForms folds and inflects them, withinDictionary keeps the real ones,
 * and withoutExcluded drops the unwanted. The filters compare strings exactly, so words must be
 * folded before they reach them. The functions share no changing state; each returns a new list.
 */
#include "tools/vocabulary_builder.h"

#include <algorithm>
#include <unordered_set>

#include "tools/dictionary_builder.h"

namespace tools {
namespace {

// The number a dictd index writes in base 64 (A-Z a-z 0-9 + /).
bool decodeNumber(std::string_view digits, std::size_t& out) {
    // The most significant digit comes first: "BA" is 1 * 64 + 0 = 64. Ten digits are at most 60
    // bits, which fit a 64-bit size_t. On failure `out` is left untouched.
    std::size_t value = 0;
    if (digits.empty() || digits.size() > 10) return false;
    for (char c : digits) {
        int digit = 0;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A';
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            digit = c - '0' + 52;
        else if (c == '+')
            digit = 62;
        else if (c == '/')
            digit = 63;
        else
            return false;
        value = value * 64 + static_cast<std::size_t>(digit);
    }
    out = value;
    return true;
}

// Empty parts are kept, so field positions stay fixed: "a\n" gives "a" and "", and an empty text
// gives one empty part. The parts are views, valid only as long as the text behind them.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        std::size_t to = text.find(separator, from);
        if (to == std::string_view::npos) to = text.size();
        parts.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return parts;
}

// Spaces and the punctuation of a translation line end a word; letters of
// any alphabet (bytes from 0x80 up) stay in it, for foldWord to judge.
bool endsWord(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the next test without
    // this cast. Digits do end a word.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return false;
    return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-');
}

// Alternates between skipping separators and taking a run of word characters, so no empty word is
// added: "red, blue-green" gives "red" and "blue-green".
void addWords(std::string_view line, std::vector<std::string>& out) {
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && endsWord(line[at])) ++at;
        std::size_t end = at;
        while (end < line.size() && !endsWord(line[end])) ++end;
        if (end > at) out.emplace_back(line.substr(at, end - at));
        at = end;
    }
}

// The word must be strictly longer than the ending, so cutting the ending off always leaves a
// stem: "CO" itself does not match "CO".
bool endsWith(const std::string& word, std::string_view end) {
    return word.size() > end.size() && word.compare(word.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool isCommonEnglishList(std::string_view fileName) {
    for (std::string_view prefix : {"english-words.", "american-words."}) {
        if (fileName.substr(0, prefix.size()) != prefix) continue;
        // The whole remainder is compared, so "english-words.35" passes and "english-words.350"
        // does not.
        const std::string_view size = fileName.substr(prefix.size());
        return size == "10" || size == "20" || size == "35";
    }
    return false;
}

std::vector<std::string> indexHeadwords(std::string_view index) {
    std::vector<std::string> words;
    for (std::string_view line : split(index, '\n')) {
        const std::string_view headword = line.substr(0, line.find('\t'));
        // The database's entries must go before the words are cut: digits are separators, so
        // "00database" would otherwise add the word "database".
        if (headword.empty() || headword.substr(0, 10) == "00database" || headword.substr(0, 11) == "00-database")
            continue;
        addWords(headword, words);
    }
    return words;
}

std::vector<std::string> translationWords(std::string_view index, std::string_view text) {
    std::vector<std::string> words;
    for (std::string_view line : split(index, '\n')) {
        const std::vector<std::string_view> fields = split(line, '\t');
        if (fields.size() < 3 || fields[0].substr(0, 10) == "00database" || fields[0].substr(0, 11) == "00-database")
            continue;
        std::size_t offset = 0, length = 0;
        if (!decodeNumber(fields[1], offset) || !decodeNumber(fields[2], length)) continue;
        // The offset is checked first so that the subtraction cannot wrap below zero; testing
        // offset + length instead could overflow on a damaged index.
        if (offset > text.size() || length > text.size() - offset) continue;
        const std::string_view entry = text.substr(offset, length);
        const std::size_t firstLineEnd = entry.find('\n');
        if (firstLineEnd == std::string_view::npos) continue;
        for (std::string_view translation : split(entry.substr(firstLineEnd + 1), '\n')) addWords(translation, words);
    }
    return words;
}

// Rules are applied by spelling alone and may overlap, so the list can hold duplicates and
// non-words; withinDictionary removes both. The folded word itself always comes first.
std::vector<std::string> italianForms(std::string_view word) {
    const std::optional<std::string> folded = foldWord(word);
    if (!folded) return {};
    const std::string& w = *folded;
    std::vector<std::string> forms = {w};
    const auto stem = [&](std::size_t cut) { return w.substr(0, w.size() - cut); };
    if (endsWith(w, "IO")) forms.push_back(stem(1));
    if (endsWith(w, "CA")) forms.push_back(stem(1) + "HE");
    if (endsWith(w, "GA")) forms.push_back(stem(1) + "HE");
    // AMICO gives AMICHI and AMICI here, then the O rule below adds AMICI again, with AMICA and
    // AMICE.
    if (endsWith(w, "CO")) {
        forms.push_back(stem(1) + "HI");
        forms.push_back(stem(1) + "I");
    }
    if (endsWith(w, "GO")) forms.push_back(stem(1) + "HI");
    if (endsWith(w, "O")) {
        forms.push_back(stem(1) + "I");
        forms.push_back(stem(1) + "A");  // an adjective's feminine, and its plural below
        forms.push_back(stem(1) + "E");
    }
    if (endsWith(w, "A")) forms.push_back(stem(1) + "E");
    if (endsWith(w, "E")) forms.push_back(stem(1) + "I");
    // A regular verb's present, past participle and gerund.
    struct Conjugation {
        std::string_view infinitive;
        std::vector<std::string_view> endings;
    };
    // Each infinitive ending must be three letters long, as the loop below always cuts three:
    // FINIRE becomes FIN, and with ISCO gives FINISCO.
    static const Conjugation conjugations[] = {
        {"ARE", {"O", "I", "A", "IAMO", "ATE", "ANO", "ATO", "ATA", "ATI", "ANDO"}},
        {"ERE", {"O", "I", "E", "IAMO", "ETE", "ONO", "UTO", "UTA", "UTI", "UTE", "ENDO"}},
        {"IRE", {"O", "I", "E", "IAMO", "ITE", "ONO", "ITO", "ITA", "ITI", "ENDO", "ISCO", "ISCI", "ISCE", "ISCONO"}},
    };
    for (const Conjugation& conjugation : conjugations)
        if (endsWith(w, conjugation.infinitive))
            for (std::string_view ending : conjugation.endings) forms.push_back(stem(3) + std::string(ending));
    return forms;
}

std::vector<std::string> withinDictionary(const std::vector<std::string>& candidates,
                                          const std::vector<std::string>& dictionary) {
    // Walking the dictionary rather than the candidates gives the result its order; `seen` guards
    // against a word listed twice in the dictionary.
    const std::unordered_set<std::string> wanted(candidates.begin(), candidates.end());
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    for (const std::string& word : dictionary)
        if (wanted.count(word) != 0 && seen.insert(word).second) words.push_back(word);
    return words;
}

bool isLetterPlural(std::string_view word) {
    // The length is tested first, which makes reading both letters valid for an empty or
    // one-letter word. Only capitals match, so the word must already be folded.
    return word.size() == 2 && word[1] == 'S' && word[0] >= 'A' && word[0] <= 'Z' && word != "AS" && word != "IS" &&
           word != "US";
}

std::vector<std::string> excludedWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::string_view line : split(text, '\n')) {
        // Without a "#" find returns npos and the whole line is kept. The trimming below then
        // strips spaces, digits and a carriage return from both ends, so "CIAO  # note" becomes
        // "CIAO"; separators inside the line stay.
        line = line.substr(0, line.find('#'));
        while (!line.empty() && endsWord(line.back())) line.remove_suffix(1);
        while (!line.empty() && endsWord(line.front())) line.remove_prefix(1);
        if (!line.empty()) words.emplace_back(line);
    }
    return words;
}

// Unlike withinDictionary, this keeps repeated words. With dropLetterPlurals false, "CS" stays
// unless the excluded list names it.
std::vector<std::string> withoutExcluded(const std::vector<std::string>& words,
                                         const std::vector<std::string>& excluded, bool dropLetterPlurals) {
    const std::unordered_set<std::string> out(excluded.begin(), excluded.end());
    std::vector<std::string> kept;
    for (const std::string& word : words)
        if (out.count(word) == 0 && !(dropLetterPlurals && isLetterPlural(word))) kept.push_back(word);
    return kept;
}

}  // namespace tools
