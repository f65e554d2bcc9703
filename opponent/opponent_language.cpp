// What the opponent derives from the loaded language.
#include "opponent/opponent_language.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "lang/text_file.h"
#include "opponent/rack_leave.h"

namespace {

bool lexiconBuilt = false;  // `lexicon` is the loaded language's
Lexicon vocabulary;
bool vocabularyBuilt = false;

// Back to program start: no index, the zero leave table.
void resetOpponentLanguage() {
    lexicon = Lexicon{};
    lexiconBuilt = false;
    vocabulary = Lexicon{};
    vocabularyBuilt = false;
    rackLeave = RackLeave{};
}

}  // namespace

void rebuildLexicon() {
    registerProgramStateReset(resetOpponentLanguage);
    lexicon = Lexicon{};
    lexiconBuilt = false;
    vocabulary = Lexicon{};
    vocabularyBuilt = false;
    const std::string path = languageFilePath("lve");
    rackLeave = loadRackLeave(path.c_str());
}

void followLanguageSwitches() { installLanguageListener(rebuildLexicon); }

const Lexicon& currentLexicon() {
    if (!lexiconBuilt) {
        registerProgramStateReset(resetOpponentLanguage);
        lexicon = buildLexiconFromDictionary();
        lexiconBuilt = true;
    }
    return lexicon;
}

const Lexicon& currentVocabulary() {
    if (!vocabularyBuilt) {
        registerProgramStateReset(resetOpponentLanguage);
        const std::string path = languageFilePath("voc");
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
        vocabulary = buildLexicon(words);
        vocabularyBuilt = true;
    }
    return vocabulary;
}
