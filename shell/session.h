// Everything the program keeps from one frame to the next, as one value:
// the game, the screens, and the state of every part of the program around
// them. The frame loop owns one Session and passes it down; starting over
// is assigning a fresh one. What stays process-wide instead is listed in
// core/process_wide.h.
#pragma once

#include "core/game.h"
#include "core/screens.h"
#include "core/timed_game.h"
#include "lang/language.h"
#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"
#include "shell/desk_settings.h"
#include "shell/keeping/game_history.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_chat.h"
#include "shell/net/net_page.h"
#include "shell/net/net_session.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/hint_key.h"
#include "shell/panel/move_preview.h"
#include "shell/panel/panel_meaning.h"
#include "shell/panel/pointing.h"
#include "shell/replay/left_game_review.h"
#include "shell/replay/replay_state.h"

struct Session {
    Game game;
    Screens screens;
    // The computer plays its seats (start-up turns it on; a test without
    // it works every seat with the real buttons).
    bool computerOpponent = false;
    ComputerTurn computer;  // opponent/computer_turn.h: the turn under way and its pace
    // opponent/opponent_language.h: the loaded language's word indexes and
    // leave table, made afresh at each language switch (shell/session_language.h)
    OpponentLanguage opponentLanguage;
    ShownHint hint;            // shell/panel/hint_key.h
    MovePreviewCache preview;  // shell/panel/move_preview.h
    CompanionPanel panel;      // shell/panel/companion_panel.h
    ReplaySession replay;      // shell/replay/replay_state.h
    MoveEntry moveEntry;       // shell/panel/pointing.h: a move typed or pointed at (behaviour choices 155 and 158)
    NetSession net;            // shell/net/net_session.h: a game played from other machines
    NetPage netPage;           // shell/net/net_page.h: the title's page to host, join or watch one
    ChatLine netChat;          // shell/net/net_chat.h: the chat of a game from other machines
    ReviewRun leftGameReview;  // shell/replay/left_game_review.h: the game just left, reviewed for the title's panel
    // The followers of the game's turns (shell/turn_followers.h).
    GameHistory history;    // shell/keeping/game_history.h: the game as the panel tells it
    Keeping keeping;        // shell/keeping/game_keeping.h: the kept game and the records
    TimedGame timed;        // core/timed_game.h: a timed game's clocks and end (inactive in a classic game)
    KeptDeskSettings desk;  // shell/desk_settings.h: the player's choices about the window, and their file
    LanguageSettingFiles languageFiles;  // lang/language.h: where the language setting is read and written
    MeaningLookups meanings;             // shell/panel/panel_meaning.h: the meaning of the word last played
    // The loaded language's texts (shell/loaded_texts.h), shared with
    // whatever still holds those of before a switch.
    std::shared_ptr<const LoadedTexts> texts;
};
