// What the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/program_state.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "lang/text_file.h"
#include "opponent/rack_leave.h"
#include "platform/kit.h"

namespace {

bool lexiconBuilt = false;         // `lexicon` is the loaded language's
LanguageIndex loadedLanguage = 0;  // the language the index is built for
Lexicon vocabulary;
bool vocabularyBuilt = false;

// The words of the common vocabulary, sys/lang/voc.<code>, one a line;
// none when the file is missing or unreadable.
std::vector<std::string> vocabularyWords() {
    const std::string path = languageFilePath("voc", loadedLanguage);
    std::string problem;
    std::vector<std::string> words;
    if (const std::unique_ptr<char[]> text = readTextFile(path.c_str(), MaxDictionaryBytes, problem)) {
        LineCursor lines{text.get()};
        while (lines.advance()) {
            std::string word(lines.line, lines.length);
            if (!word.empty() && word.back() == '\r') word.pop_back();
            words.push_back(std::move(word));
        }
    }
    return words;
}

// The index built on a thread of its own from a copy of the word list, so a
// language load meanwhile never changes what it reads (behaviour choice 69);
// the vocabulary's index after it, so that no frame of the game builds
// that either (behaviour choice 117).
struct IndexBuild {
    Dictionary words;
    Lexicon built;
    std::vector<std::string> common;
    Lexicon builtCommon;
    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    std::thread worker;

    IndexBuild() = default;
    IndexBuild(const IndexBuild&) = delete;
    IndexBuild& operator=(const IndexBuild&) = delete;
    // At the program's exit too: the thread is called off and waited for.
    ~IndexBuild() {
        cancelled = true;
        if (worker.joinable()) worker.join();
    }
};
std::unique_ptr<IndexBuild> building;

// Starts the build beside the game; false when no thread can be had.
bool startBuild() {
    auto build = std::make_unique<IndexBuild>();
    build->words = dictionary;
    build->common = vocabularyWords();
    IndexBuild* const job = build.get();
    // The quit signals stay for the main thread, whose waits they end.
    sigset_t quitSignals, before;
    sigemptyset(&quitSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
    try {
        build->worker = std::thread([job] {
            job->built = buildLexiconFromDictionary(job->words, &job->cancelled);
            job->words = Dictionary{};
            if (!job->cancelled.load(std::memory_order_relaxed)) job->builtCommon = buildLexicon(job->common);
            job->common.clear();
            job->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        build.reset();
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!build) return false;
    building = std::move(build);
    return true;
}

void takeBuiltIndex() {
    building->worker.join();
    lexicon = std::move(building->built);
    if (!vocabularyBuilt) {
        vocabulary = std::move(building->builtCommon);
        vocabularyBuilt = true;
    }
    building.reset();
    lexiconBuilt = true;
}

// Back to program start: no index, the zero leave table.
void resetOpponentLanguage() {
    building.reset();
    lexicon = Lexicon{};
    lexiconBuilt = false;
    vocabulary = Lexicon{};
    vocabularyBuilt = false;
    rackLeave = RackLeave{};
    loadedLanguage = 0;
}

}  // namespace

void rebuildLexicon(LanguageIndex language) {
    registerProgramStateReset(resetOpponentLanguage);
    loadedLanguage = language;
    building.reset();  // a build of the language before is called off
    lexicon = Lexicon{};
    lexiconBuilt = false;
    vocabulary = Lexicon{};
    vocabularyBuilt = false;
    const std::string path = languageFilePath("lve", language);
    rackLeave = loadRackLeave(path.c_str());
}

void followLanguageSwitches() { installLanguageListener(rebuildLexicon); }

const Lexicon& currentLexicon() {
    if (!lexiconBuilt) {
        registerProgramStateReset(resetOpponentLanguage);
        if (building) {
            takeBuiltIndex();
        } else {
            lexicon = buildLexiconFromDictionary();
            lexiconBuilt = true;
        }
    }
    return lexicon;
}

bool lexiconReady() {
    if (lexiconBuilt) return true;
    // Headless, a frame may take what it needs, so a run is the same on
    // every machine: the index is built at once, as ever.
    if (!building && (!kit::framesAreTimed() || !startBuild())) {
        currentLexicon();
        return true;
    }
    if (!building->done.load(std::memory_order_acquire)) return false;
    takeBuiltIndex();
    return true;
}

const Lexicon& currentVocabulary() {
    if (!vocabularyBuilt) {
        registerProgramStateReset(resetOpponentLanguage);
        if (building) {
            takeBuiltIndex();  // the build under way makes it too
        } else {
            vocabulary = buildLexicon(vocabularyWords());
            vocabularyBuilt = true;
        }
    }
    return vocabulary;
}
