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

#include "lang/language.h"
#include "lang/text_file.h"
#include "opponent/rack_leave.h"
#include "platform/kit.h"

// The index built on a thread of its own from a copy of the word list, so a
// language load meanwhile never changes what it reads (behaviour choice 69);
// the vocabulary's index after it, so that no frame of the game builds
// that either (behaviour choice 117). Every copy of the language's record
// shares it; the last one to let go calls it off.
struct IndexBuild {
    Dictionary words;
    std::shared_ptr<const Lexicon> built;
    std::vector<std::string> common;
    std::shared_ptr<const Lexicon> builtCommon;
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

namespace {

// The words of the common vocabulary, sys/lang/voc.<code>, one a line;
// none when the file is missing or unreadable.
std::vector<std::string> vocabularyWords(LanguageIndex language) {
    const std::string path = languageFilePath("voc", language);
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

// Starts the build beside the game; false when no thread can be had.
bool startBuild(OpponentLanguage& words) {
    auto build = std::make_shared<IndexBuild>();
    build->words = dictionary;
    build->common = vocabularyWords(words.language);
    IndexBuild* const job = build.get();
    // The quit signals stay for the main thread, whose waits they end.
    sigset_t quitSignals, before;
    sigemptyset(&quitSignals);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&quitSignals, signal);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &before);
    try {
        build->worker = std::thread([job] {
            job->built = std::make_shared<const Lexicon>(buildLexiconFromDictionary(job->words, &job->cancelled));
            job->words = Dictionary{};
            if (!job->cancelled.load(std::memory_order_relaxed))
                job->builtCommon = std::make_shared<const Lexicon>(buildLexicon(job->common));
            job->common.clear();
            job->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        build.reset();
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (!build) return false;
    words.building = std::move(build);
    return true;
}

// Waits for the build under way and takes what it made; a copy that took
// it first left the thread joined. Every copy is taken on the frames'
// thread.
void takeBuiltIndex(OpponentLanguage& words) {
    IndexBuild& build = *words.building;
    if (build.worker.joinable()) build.worker.join();
    words.full = build.built;
    if (!words.common) words.common = build.builtCommon;
    words.building.reset();
}

}  // namespace

OpponentLanguage openOpponentLanguage(LanguageIndex language) {
    OpponentLanguage words;
    words.language = language;
    const std::string path = languageFilePath("lve", language);
    words.leave = loadRackLeave(path.c_str());
    return words;
}

const Lexicon& fullLexicon(OpponentLanguage& words) {
    if (!words.full) {
        if (words.building)
            takeBuiltIndex(words);
        else
            words.full = std::make_shared<const Lexicon>(buildLexiconFromDictionary());
    }
    return *words.full;
}

bool lexiconReady(OpponentLanguage& words) {
    if (words.full) return true;
    // Headless, a frame may take what it needs, so a run is the same on
    // every machine: the index is built at once, as ever.
    if (!words.building && (!kit::framesAreTimed() || !startBuild(words))) {
        fullLexicon(words);
        return true;
    }
    if (!words.building->done.load(std::memory_order_acquire)) return false;
    takeBuiltIndex(words);
    return true;
}

const Lexicon& commonLexicon(OpponentLanguage& words) {
    if (!words.common) {
        if (words.building)
            takeBuiltIndex(words);  // the build under way makes it too
        else
            words.common = std::make_shared<const Lexicon>(buildLexicon(vocabularyWords(words.language)));
    }
    return *words.common;
}
