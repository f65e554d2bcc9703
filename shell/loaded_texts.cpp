/*
 * Gathers the texts wanted by eight word tables into one list, loads them for a language in a
 * single call, then points each table's fields at the strings that came back. The result is shared
 * and read-only, and a session hands it out through textsOf.
 */
#include "shell/loaded_texts.h"

#include <cstdio>
#include <cstdlib>

#include "shell/session.h"

namespace {

// Each record's fields, given the file's texts in the order of wantedTexts.
void pointWords(LoadedTexts& loaded) {
    // One index runs on through all the calls, so a table added or moved here needs the same place
    // in wantedTexts; otherwise fields get another table's words.
    std::size_t next = 0;
    pointAtTexts(panelWordSlots(), loaded.texts, next, loaded.panel);
    pointAtTexts(aidWordSlots(), loaded.texts, next, loaded.aid);
    pointAtTexts(replayWordSlots(), loaded.texts, next, loaded.replay);
    pointAtTexts(reviewWordSlots(), loaded.texts, next, loaded.review);
    pointAtTexts(timedWordSlots(), loaded.texts, next, loaded.timed);
    pointAtTexts(typingWordSlots(), loaded.texts, next, loaded.typing);
    pointAtTexts(netWordSlots(), loaded.texts, next, loaded.net);
    pointAtTexts(keepingWordSlots(), loaded.texts, next, loaded.keeping);
}

}  // namespace

std::vector<WantedText> wantedTexts() {
    std::vector<WantedText> wanted;
    addWantedTexts(panelWordSlots(), wanted);
    addWantedTexts(aidWordSlots(), wanted);
    addWantedTexts(replayWordSlots(), wanted);
    addWantedTexts(reviewWordSlots(), wanted);
    addWantedTexts(timedWordSlots(), wanted);
    addWantedTexts(typingWordSlots(), wanted);
    addWantedTexts(netWordSlots(), wanted);
    addWantedTexts(keepingWordSlots(), wanted);
    return wanted;
}

std::shared_ptr<const LoadedTexts> loadTexts(LanguageIndex language) {
    auto loaded = std::make_shared<LoadedTexts>();
    loaded->language = language;
    loaded->texts = loadLanguageTexts(language, wantedTexts());
    // Only once the strings are in their final place: the fields point into them, so changing the
    // vector afterwards could leave them dangling.
    pointWords(*loaded);
    return loaded;
}

const LoadedTexts& textsOf(const Session& session) {
    // Start-up switches to the first language before anything is drawn; a
    // session that never did has no texts to show.
    if (session.texts == nullptr) {
        std::fprintf(stderr, "lexitura: the texts are asked for before a language is loaded\n");
        std::abort();
    }
    return *session.texts;
}
