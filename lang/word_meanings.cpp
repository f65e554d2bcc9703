/*
 * Answers what a played word means from one source per language: an installed dictionary or,
 * failing that, a table found through kit::siteFile. The public functions that touch the shared
 * state take one mutex first, and the helpers in the unnamed namespace rely on it being held. A
 * lookup checks the word, tries the kept answers, picks a source, reads it and keeps the result,
 * even an empty one. Changing the folders or resetting replaces the whole state, so kept answers
 * never outlive the folders they came from.
 */
#include "lang/word_meanings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "lang/freedict_reader.h"
#include "lang/italian_lemmas.h"
#include "lang/meaning_table.h"
#include "lang/wordnet_reader.h"
#include "platform/site_file.h"

namespace {

// The words looked up so far are kept, up to this many, so that the panel
// may ask every frame.
constexpr std::size_t KeptLookups = 256;

struct MeaningSources {
    MeaningFolders folders = defaultMeaningFolders();
    // Unset until first asked, then fixed until the state is replaced: a dictionary installed
    // meanwhile goes unnoticed.
    std::optional<bool> englishInstalled, italianInstalled;
    WordNetSource english;
    FreedictSource italian;
    std::map<std::pair<LanguageIndex, std::string>, WordMeaning> looked;
};

// The lookups may run beside the frames (shell/panel/panel_meaning.cpp): one at a
// time, and never while the folders change or the state is reset.
// Both are made once and never destroyed: a lookup still running when the
// program ends is waited for by the shell's own state, whose destructor may
// run after these would have been.
std::mutex& sourcesGuard() {
    static std::mutex& guard = *new std::mutex;
    return guard;
}

// Callers hold sourcesGuard() for as long as they use the reference.
MeaningSources& sources() {
    static MeaningSources& kept = *new MeaningSources;
    return kept;
}

// Only an unset variable gives null, so one set to nothing yields an empty folder, which
// dictionaryInstalled() takes as no dictionary.
std::string folderFrom(const char* variable, const char* debianFolder) {
    const char* value = std::getenv(variable);
    return value != nullptr ? std::string(value) : std::string(debianFolder);
}

WordMeaning lookUpEnglish(MeaningSources& kept, const std::string& word) {
    kept.english.folder = kept.folders.wordnet;
    std::string lower;
    for (const char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lookUpWordNet(kept.english, lower);
}

WordMeaning lookUpItalian(MeaningSources& kept, const std::string& word) {
    kept.italian.folder = kept.folders.dictd;
    readFreedict(kept.italian);
    // The first candidate with senses wins, so the order of the candidates decides between two
    // headwords that both match.
    for (const std::string& lemma : italianLemmaCandidates(word)) {
        WordMeaning meaning = freedictMeaning(kept.italian, lemma);
        if (!meaning.senses.empty()) return meaning;
    }
    return WordMeaning{};
}

bool dictionaryInstalled(MeaningSources& kept, LanguageIndex language) {
    // A reference, so that the answer below is stored in the state. Any language but 1 counts as
    // Italian here, which is why the public functions let only 0 and 1 through.
    std::optional<bool>& installed = language == 1 ? kept.englishInstalled : kept.italianInstalled;
    if (!installed) {
        const std::string& folder = language == 1 ? kept.folders.wordnet : kept.folders.dictd;
        installed = !folder.empty() && (language == 1 ? wordNetInstalled(folder) : freedictInstalled(folder));
    }
    return *installed;
}

std::string tablePath(const MeaningSources& kept, LanguageIndex language) {
    return kept.folders.tables + "/" + meaningTableName(language);
}

// Where the language's meanings come from. A table is asked for again on
// every lookup until it is there (in the page it arrives on a later frame;
// behaviour choice 245).
enum class MeaningSource { None, Dictionary, Table, TableComing };
// An installed dictionary wins; the tables are not asked about then.
MeaningSource sourceOf(MeaningSources& kept, LanguageIndex language) {
    if (dictionaryInstalled(kept, language)) return MeaningSource::Dictionary;
    if (kept.folders.tables.empty()) return MeaningSource::None;
    switch (kit::siteFile(tablePath(kept, language), meaningTableName(language))) {
        case kit::SiteFile::Present:
            return MeaningSource::Table;
        case kit::SiteFile::Coming:
            return MeaningSource::TableComing;
        case kit::SiteFile::Absent:
            break;
    }
    return MeaningSource::None;
}

// Lets through 1 to 32 capitals; an accent, a space or a slash reaches no reader.
bool plainWord(const std::string& word) {
    if (word.empty() || word.size() > 32) return false;
    for (const char c : word)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

}  // namespace

MeaningFolders defaultMeaningFolders() {
#ifdef __EMSCRIPTEN__
    return MeaningFolders{"", "", "/meanings"};
#else
    return MeaningFolders{folderFrom("LEXITURA_WORDNET_DIR", "/usr/share/wordnet"),
                          folderFrom("LEXITURA_DICTD_DIR", "/usr/share/dictd"),
                          folderFrom("LEXITURA_MEANING_TABLES", "")};
#endif
}

void setMeaningFolders(const MeaningFolders& folders) {
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    MeaningSources& kept = sources();
    // What the readers hold, the installed answers and the kept words all belong to the old
    // folders, so they go together.
    kept = MeaningSources{};
    kept.folders = folders;
}

MeaningFolders meaningFolders() {
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    return sources().folders;
}

bool meaningsInstalled(LanguageIndex language) {
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    if (language != 0 && language != 1) return false;
    const MeaningSource source = sourceOf(sources(), language);
    return source == MeaningSource::Dictionary || source == MeaningSource::Table;
}

bool meaningsComing(LanguageIndex language) {
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    return (language == 0 || language == 1) && sourceOf(sources(), language) == MeaningSource::TableComing;
}

WordMeaning lookUpMeaning(LanguageIndex language, const std::string& word) {
    if (!plainWord(word) || (language != 0 && language != 1)) return WordMeaning{};
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    MeaningSources& kept = sources();
    const auto key = std::make_pair(language, word);
    if (const auto found = kept.looked.find(key); found != kept.looked.end()) return found->second;
    const MeaningSource source = sourceOf(kept, language);
    // Returns without keeping the empty answer: a kept one would hide the word after its table has
    // arrived.
    if (source == MeaningSource::None || source == MeaningSource::TableComing) return WordMeaning{};
    WordMeaning meaning = source == MeaningSource::Table ? meaningFromTable(tablePath(kept, language), word)
                          : language == 1                ? lookUpEnglish(kept, word)
                                                         : lookUpItalian(kept, word);
    // Emptied in one go, not by age: with 256 words kept, the next new one clears them and is then
    // the only one. Words that were not found count too, which spares reading the files for them
    // again.
    if (kept.looked.size() >= KeptLookups) kept.looked.clear();
    kept.looked.emplace(key, meaning);
    return meaning;
}

void resetWordMeanings() {
    const std::lock_guard<std::mutex> lock(sourcesGuard());
    sources() = MeaningSources{};
}
