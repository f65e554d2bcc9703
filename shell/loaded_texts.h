// The texts of the loaded language around the game (the companion panel,
// the replay, the review, the timed game, the word line, the play aids, the
// game from other machines, the kept files), read from sys/lang/txt.<code>
// once at each language switch (shell/session_language.h). The Session
// holds them, shared with whatever still holds those of before a switch.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lang/language.h"
#include "shell/keeping/keeping_words.h"
#include "shell/net/net_words.h"
#include "shell/panel/aid_words.h"
#include "shell/panel/panel_words.h"
#include "shell/panel/typing_words.h"
#include "shell/replay/replay_words.h"
#include "shell/replay/review_words.h"
#include "shell/timed_words.h"

struct Session;

struct LoadedTexts {
    LanguageIndex language = 0;
    PanelWords panel{};
    AidWords aid{};
    ReplayWords replay{};
    ReviewWords review{};
    TimedWords timed{};
    TypingWords typing{};
    NetWords net{};
    KeepingWords keeping{};
    // The file's texts, which the words point into: never copied or moved.
    std::vector<std::string> texts;

    LoadedTexts() = default;
    LoadedTexts(const LoadedTexts&) = delete;
    LoadedTexts& operator=(const LoadedTexts&) = delete;
};

// Every text the program asks of a language's texts file, in the file's
// key order.
std::vector<WantedText> wantedTexts();

// The texts of `language`; a missing or malformed file ends the program
// through the load-failure box, as every data file does.
std::shared_ptr<const LoadedTexts> loadTexts(LanguageIndex language);

// The session's texts, those of the language it last switched to.
const LoadedTexts& textsOf(const Session& session);
