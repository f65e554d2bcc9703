/*
 * Turns the newest word move of the game history into lines that tell what its first word means.
 * The search goes back from the last entry to one that is no exchange; the word is put in
 * capitals, looked up in the current game's language, and the senses found become one line each.
 * Headwords and sense texts pass through latin1From, which gives one byte for a character.
 */
#include "shell/panel_meaning.h"

#include <algorithm>
#include <cctype>

#include "core/state.h"
#include "lang/freedict_reader.h"
#include "lang/word_meanings.h"
#include "shell/game_history.h"

namespace {

// A headword worth naming: one that is not the word itself.
bool sameWord(const std::string& word, const std::string& lemma) { return foldToGameLetters(lemma) == word; }

std::string senseText(const WordSense& sense) {
    return (sense.part.empty() ? std::string("- ") : "(" + sense.part + ") ") + latin1From(sense.text);
}

}  // namespace

std::string latin1From(const std::string& utf8) {
    std::string out;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        if (lead < 0x80) {
            out += lead >= 0x20 || lead == '\t' ? static_cast<char>(lead) : ' ';
            ++at;
            continue;
        }
        // The lead byte tells how many bytes follow; a stray continuation byte gives 0 and ends as
        // one '?'. For C3 A9, extra is 1 and c starts as 3, then becomes 3 * 64 + 0x29 = 0xE9,
        // which Latin-1 holds as it stands.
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
            // Compared with the first sense's lemma, which lemmaShown keeps from then on: lemmas
            // A, A, B give the word's line, a bare indent, and an indent followed by B.
            if (sense.lemma != lemmaShown) head += latin1From(sense.lemma);
        }
        if (head.back() != ' ') head += ' ';
        lines.push_back(head + senseText(sense));
    }
    return lines;
}

std::vector<std::string> meaningPanelLines() {
    const GameHistory& history = gameHistory();
    for (auto entry = history.entries.rbegin(); entry != history.entries.rend(); ++entry) {
        if (entry->exchange) continue;
        // A newest move without words ends the search with nothing, rather than bringing back the
        // meaning of an older word.
        if (entry->words.empty()) return {};
        // The word as it reads in the list, in capitals (a joker's letter too).
        const HistoryWord& played = entry->words.front();
        std::string word = played.reading.empty() ? played.standing : played.reading;
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return meaningLines(word, lookUpMeaning(currentGame.language, word));
    }
    return {};
}
