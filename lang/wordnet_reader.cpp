/*
 * Turns an English word into a few definitions from the database's text files. For each part of
 * speech the candidate headwords are searched for in the sorted index; the offsets on the line
 * found lead into the data file, and the definition is cut from the line there. The irregular
 * forms are kept in the caller's WordNetSource, whose folder must be set before the first lookup.
 * Lines that do not parse count as not found.
 */
#include "lang/wordnet_reader.h"

#include <cstdlib>
#include <vector>

#include "lang/sorted_lines.h"
#include "platform/file_range.h"
#include "platform/files.h"

namespace {

// One part number indexes this array, PartShown and the irregular forms, and is cast to WordPart,
// so all of them must keep the same order.
constexpr const char* PartNames[WordPartCount] = {"noun", "verb", "adj", "adv"};
constexpr const char* PartShown[WordPartCount] = {"n.", "v.", "adj.", "adv."};
// Senses read for each part: the first two are all that are shown.
constexpr std::size_t SensesRead = 2;

// Runs of spaces give no empty fields, so the positions used by senseOffsets count real fields
// only.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < line.size()) {
        std::size_t space = line.find(' ', at);
        if (space == std::string::npos) space = line.size();
        if (space > at) out.push_back(line.substr(at, space - at));
        at = space + 1;
    }
    return out;
}

// The length limit also bounds the value: six digits are at most 999999, so sums made from the
// counts cannot overflow.
bool isDigits(const std::string& text, std::size_t most) {
    if (text.empty() || text.size() > most) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The synset offsets of an index line: "lemma pos synset_cnt p_cnt
// [pointer...] sense_cnt tagsense_cnt offset...". Nothing for a line that
// does not add up.
std::vector<unsigned long> senseOffsets(const std::string& line) {
    const std::vector<std::string> parts = fields(line);
    if (parts.size() < 4 || !isDigits(parts[2], 6) || !isDigits(parts[3], 6)) return {};
    const std::size_t senses = std::strtoul(parts[2].c_str(), nullptr, 10);
    const std::size_t pointers = std::strtoul(parts[3].c_str(), nullptr, 10);
    // For "cat n 2 1 @ 2 1 00000100 00000200" there is one pointer, so the offsets start at field
    // 4 + 1 + 2 = 7, and 9 - 7 leaves room for both senses.
    const std::size_t first = 4 + pointers + 2;
    // The length is compared first because the subtraction is unsigned and would wrap on a shorter
    // line.
    if (first > parts.size() || parts.size() - first < senses) return {};
    std::vector<unsigned long> offsets;
    for (std::size_t k = first; k < first + senses && offsets.size() < SensesRead; ++k) {
        if (!isDigits(parts[k], 10)) return {};
        offsets.push_back(std::strtoul(parts[k].c_str(), nullptr, 10));
    }
    return offsets;
}

std::string spacedLemma(std::string lemma) {
    for (char& c : lemma)
        if (c == '_') c = ' ';
    return lemma;
}

}  // namespace

bool wordNetInstalled(const std::string& folder) {
    std::string none;
    std::uint64_t size = 0;
    // Zero bytes are asked for, as only the error text and the file's size matter; an empty index
    // counts as not installed.
    return kit::readFileRange((folder + "/index.noun").c_str(), 0, 0, none, size).empty() && size > 0;
}

void readIrregularForms(WordNetSource& source) {
    if (source.formsRead) return;
    // Set before reading, so a list that fails is not tried again on every lookup.
    source.formsRead = true;
    for (int part = 0; part < WordPartCount; ++part) {
        std::string text;
        const std::string path = source.folder + "/" + PartNames[part] + ".exc";
        if (kit::readRegularFile(path.c_str(), MaxExceptionListBytes, text).empty())
            addIrregularForms(text, source.irregular[part]);
    }
}

std::optional<std::string> wordNetDefinition(const std::string& dataLine, unsigned long offset) {
    // The line starts with its own offset, eight digits.
    const std::size_t space = dataLine.find(' ');
    // An offset that lands inside a line, or on another one, is caught here instead of yielding
    // the wrong text.
    if (space == std::string::npos || !isDigits(dataLine.substr(0, space), 10) ||
        std::strtoul(dataLine.c_str(), nullptr, 10) != offset)
        return std::nullopt;
    const std::size_t bar = dataLine.find(" | ");
    if (bar == std::string::npos) return std::nullopt;
    // From "... | a small animal; "the cat sat"" this keeps "a small animal".
    std::string gloss = dataLine.substr(bar + 3);
    // The definitions come first, the quoted examples after "; ".
    if (const std::size_t example = gloss.find("; \""); example != std::string::npos) gloss.resize(example);
    if (!gloss.empty() && gloss.front() == '"') return std::nullopt;  // examples only
    while (!gloss.empty() && (gloss.back() == ' ' || gloss.back() == ';' || gloss.back() == '\r')) gloss.pop_back();
    if (gloss.empty()) return std::nullopt;
    return gloss;
}

WordMeaning lookUpWordNet(WordNetSource& source, const std::string& word) {
    WordMeaning meaning;
    if (word.empty()) return meaning;
    readIrregularForms(source);
    // The first and second sense of each part that has the word.
    std::vector<WordSense> firsts, seconds;
    // Ends once enough parts have the word: one found as noun and verb never has its adjective and
    // adverb files opened.
    for (int part = 0; part < WordPartCount && firsts.size() < MaxWordSenses; ++part) {
        const std::string index = source.folder + "/index." + PartNames[part];
        const std::string data = source.folder + "/data." + PartNames[part];
        for (const std::string& lemma :
             englishLemmaCandidates(word, static_cast<WordPart>(part), source.irregular[part])) {
            const std::optional<std::string> line = findSortedLine(index, lemma);
            if (!line) continue;
            std::vector<std::string> definitions;
            // Unusable data lines are skipped, so when the first sense fails the second moves up
            // into its place.
            for (const unsigned long offset : senseOffsets(*line)) {
                const std::optional<std::string> dataLine = readLineAt(data, offset);
                if (!dataLine) continue;
                if (std::optional<std::string> definition = wordNetDefinition(*dataLine, offset))
                    definitions.push_back(std::move(*definition));
            }
            // A headword without a usable definition does not settle the part; the next candidate
            // is tried. The first that has one ends the search for this part.
            if (definitions.empty()) continue;
            firsts.push_back(WordSense{spacedLemma(lemma), PartShown[part], definitions[0]});
            if (definitions.size() > 1)
                seconds.push_back(WordSense{spacedLemma(lemma), PartShown[part], definitions[1]});
            break;
        }
    }
    for (WordSense& sense : firsts)
        if (meaning.senses.size() < MaxWordSenses) meaning.senses.push_back(std::move(sense));
    // Reached with one sense only when a single part had the word, so the second sense added here
    // belongs to that same part and headword.
    if (meaning.senses.size() == 1 && !seconds.empty()) meaning.senses.push_back(std::move(seconds.front()));
    return meaning;
}
