#include "lang/meaning_table.h"

#include <algorithm>
#include <map>
#include <optional>

#include "lang/sorted_lines.h"
#include "platform/kit.h"

namespace {

// A panel line keeps at most one character more than it has pixels (each
// character of the panel's faces is one pixel wide at least, and the extra
// one keeps the "..."): a text longer than that shows no more of it.
constexpr std::size_t KeptCharacters = static_cast<std::size_t>(kit::PanelWidth) + 1;

std::string cleanField(const std::string& text, std::size_t characters) {
    std::string out;
    std::size_t counted = 0;
    for (const char c : text) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation && counted++ == characters) break;
        out += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
    }
    return out;
}

std::string fieldAt(const std::string& line, std::size_t& at) {
    const std::size_t tab = line.find('\t', at);
    const std::size_t end = tab == std::string::npos ? line.size() : tab;
    std::string field = line.substr(at, end - at);
    at = tab == std::string::npos ? line.size() + 1 : tab + 1;
    return field;
}

WordMeaning parsedFields(const std::string& fields) {
    WordMeaning meaning;
    std::size_t at = 0;
    while (at < fields.size() && static_cast<int>(meaning.senses.size()) < MaxWordSenses) {
        WordSense sense;
        sense.lemma = fieldAt(fields, at);
        if (at > fields.size()) break;  // a broken line: no part nor text
        sense.part = fieldAt(fields, at);
        if (at > fields.size()) break;
        sense.text = fieldAt(fields, at);
        meaning.senses.push_back(std::move(sense));
    }
    return meaning;
}

std::optional<std::string> fieldsOf(const std::string& path, const std::string& word) {
    const std::optional<std::string> line = findSortedLine(path, word);
    if (!line || line->size() <= word.size()) return std::nullopt;
    return line->substr(word.size() + 1);
}

}  // namespace

std::string meaningTableName(LanguageIndex language) { return std::string("meanings.") + languageCode(language); }

std::string meaningTableFields(const WordMeaning& meaning) {
    std::string fields;
    for (const WordSense& sense : meaning.senses) {
        if (!fields.empty()) fields += '\t';
        fields += cleanField(sense.lemma, std::string::npos) + '\t' + cleanField(sense.part, std::string::npos) + '\t' +
                  cleanField(sense.text, KeptCharacters);
    }
    return fields;
}

MeaningTable makeMeaningTable(std::vector<std::string> words,
                              const std::function<WordMeaning(const std::string&)>& meaningOf) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    // A meaning met before is written once: later words name the first.
    std::map<std::string, std::string> firstWordOf;
    MeaningTable table;
    for (const std::string& word : words) {
        if (word.empty() || word.find_first_of(" \t\n") != std::string::npos) continue;
        const WordMeaning meaning = meaningOf(word);
        // A headword that reads as a reference cannot be told from one.
        if (meaning.senses.empty() || meaning.senses.front().lemma.starts_with("=")) continue;
        ++table.wordsWithMeaning;
        const std::string fields = meaningTableFields(meaning);
        const auto [first, isNew] = firstWordOf.emplace(fields, word);
        table.text += word + " " + (isNew ? fields : "=" + first->second) + "\n";
    }
    table.meanings = firstWordOf.size();
    return table;
}

WordMeaning meaningFromTable(const std::string& path, const std::string& word) {
    std::optional<std::string> fields = fieldsOf(path, word);
    // One step only: a reference names a word with senses of its own.
    if (fields && !fields->empty() && fields->front() == '=') fields = fieldsOf(path, fields->substr(1));
    if (!fields || fields->empty() || fields->front() == '=') return WordMeaning{};
    return parsedFields(*fields);
}
