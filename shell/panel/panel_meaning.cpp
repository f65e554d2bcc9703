/*
 * Finds the word last played, looks up its meaning and keeps the finished lines, so that later
 * frames asking for the same word get them without a new lookup. meaningPanelLines picks the word,
 * linesFor answers from the kept lines, collects a finished lookup or starts one, and meaningLines
 * and latin1From make the text. The state is all in the caller's MeaningLookups. One background
 * lookup runs at a time: a newer word waits until the earlier one is done.
 */
#include "shell/panel/panel_meaning.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>

#include "lang/freedict_reader.h"
#include "lang/word_meanings.h"
#include "platform/kit.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/panel_view.h"

namespace {

bool inBackground(const MeaningLookups& lookups) {
#ifdef __EMSCRIPTEN__
    (void)lookups;
    // False even when the tests ask for the background, so std::async is never reached in a
    // browser build.
    return false;
#else
    return lookups.alwaysInBackground || kit::framesAreTimed();
#endif
}

// The lines of the word once they are known; none until then.
std::vector<std::string> linesFor(MeaningLookups& lookups, LanguageIndex language, const std::string& word) {
    // Language and word must both match. The kept lines may be empty and still be known, which
    // spares a word without a meaning a lookup on every frame.
    if (lookups.known && lookups.language == language && lookups.word == word) return lookups.lines;
    if (lookups.pending.valid()) {
        // A wait of zero seconds only asks whether the result is there, so the frame is not held
        // up.
        if (lookups.pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
        // get() leaves `pending` invalid, which makes room for the next lookup. A result for a
        // word no longer asked for is dropped, and the word wanted now is looked up below.
        const WordMeaning meaning = lookups.pending.get();
        if (lookups.pendingLanguage == language && lookups.pendingWord == word) {
            lookups.language = language;
            lookups.word = word;
            lookups.lines = meaningLines(word, meaning);
            lookups.known = true;
            return lookups.lines;
        }
    }
    if (!inBackground(lookups)) {
        const WordMeaning meaning = lookUpMeaning(language, word);
        // The page's table still on its way: asked again on the next frame.
        if (meaning.senses.empty() && meaningsComing(language)) return {};
        lookups.language = language;
        lookups.word = word;
        lookups.lines = meaningLines(word, meaning);
        lookups.known = true;
        return lookups.lines;
    }
    lookups.known = false;
    lookups.pendingLanguage = language;
    lookups.pendingWord = word;
    // The lambda holds copies of the language and the word, so the thread shares nothing with
    // `lookups`. `pending` is invalid by now; assigning over an unfinished std::async future would
    // block the frame.
    lookups.pending = std::async(std::launch::async, [language, word] { return lookUpMeaning(language, word); });
    return {};
}

// A headword worth naming: one that is not the word itself.
bool sameWord(const std::string& word, const std::string& lemma) { return foldToGameLetters(lemma) == word; }

// A sense with no part of speech starts with a dash in place of the brackets.
std::string senseText(const WordSense& sense) {
    return (sense.part.empty() ? std::string("- ") : "(" + sense.part + ") ") + latin1From(sense.text);
}

}  // namespace

// Each pass decodes one character. For the bytes C3 A9, the lead gives one extra byte and c = 3;
// the next gives (3 << 6) | 0x29 = 0xE9, written as a single byte.
std::string latin1From(const std::string& utf8) {
    std::string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            // Control characters other than the tab become spaces, so a line break in the
            // dictionary can't end up inside a panel line.
            out += lead >= 0x20 || lead == '\t' ? static_cast<char>(lead) : ' ';
            ++at;
            continue;
        }
        int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : 0;
        char32_t c = extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        ++at;
        bool whole = extra > 0;
        for (int k = 0; k < extra && whole; ++k, ++at) {
            if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80)
                whole = false;
            else
                c = (c << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3F);
        }
        // This value lies in none of the ranges below, so it comes out as "?". So do the codes
        // 0x80 to 0x9F.
        if (!whole) c = 0xFFFD;  // a broken sequence: a letter unknown
        if (c >= 0xA0 && c <= 0xFF)
            out += static_cast<char>(c);
        else if (c >= 0x2010 && c <= 0x2015)
            out += '-';
        else if (c == 0x2018 || c == 0x2019)
            out += '\'';
        else if (c == 0x201C || c == 0x201D)
            out += '"';
        else
            out += '?';
    }
    return out;
}

// The first line opens with the word, and with its lemma if that differs; later lines are indented
// and name a lemma only where it is not the first sense's.
std::vector<std::string> meaningLines(const std::string& word, const WordMeaning& meaning) {
    std::vector<std::string> lines;
    std::string lemmaShown;
    for (const WordSense& sense : meaning.senses) {
        std::string head;
        if (lines.empty()) {
            head = word;
            if (!sameWord(word, sense.lemma)) head += ": " + latin1From(sense.lemma);
            lemmaShown = sense.lemma;
        } else {
            head = "   ";
            if (sense.lemma != lemmaShown) head += latin1From(sense.lemma);
        }
        if (head.back() != ' ') head += ' ';
        // A sense of any length is one panel line: only what the line can show is kept.
        lines.push_back(shownPart(head + senseText(sense), kit::PanelWidth));
    }
    return lines;
}

// Goes back from the newest entry past exchanges. The first other entry decides: if it has no
// words the answer is empty, and older moves are not tried.
std::vector<std::string> meaningPanelLines(MeaningLookups& lookups, const GameHistory& history, std::int16_t language) {
    for (auto entry = history.entries.rbegin(); entry != history.entries.rend(); ++entry) {
        if (entry->exchange) continue;
        if (entry->words.empty()) return {};
        // The word as it reads in the list, in capitals (a joker's letter too).
        const HistoryWord& played = entry->words.front();
        std::string word = played.reading.empty() ? played.standing : played.reading;
        // The unsigned char matters: std::toupper is undefined for negative values, which a
        // Latin-1 letter such as 0xE9 is where char is signed.
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return linesFor(lookups, language, word);
    }
    return {};
}

void lookUpMeaningsInBackground(MeaningLookups& lookups) { lookups.alwaysInBackground = true; }

// Only waits: the result is collected by the next call of meaningPanelLines.
void waitForMeaningLookup(MeaningLookups& lookups) {
    if (lookups.pending.valid()) lookups.pending.wait();
}
