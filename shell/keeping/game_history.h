// The game as the companion panel tells it (a Session's `history`): every
// turn the game screen has reported, newest last, the reason of the latest refused move, the squares
// of the last accepted one, and whether the game has come to a standstill
// (the bag empty and every seat passing in turn). Kept from the reports
// (game/turn_report.h), never from the trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/move.h"

struct HistoryWord {
    std::string standing;  // as it stands on the board; a joker's letter in lower case
    std::string reading;   // the reading that is in the list, when that is backwards; else empty
    std::int32_t points = 0;
};

struct HistoryEntry {
    std::int16_t seat = 0;
    std::int16_t turn = 0;  // the turn number as the status block shows it
    bool exchange = false;
    bool hinted = false;             // its seat set a hint up during the turn
    std::vector<HistoryWord> words;  // the line's word first
    std::string jokers;              // the letters the move's jokers stood for
    std::int32_t total = 0;
    std::int32_t scoreAfter = 0;
};

struct RefusalNote {
    std::int16_t seat = 0;
    MoveRefusal why = MoveRefusal::None;
    std::string word;       // NotAWord, NoWord: as laid on the board
    std::string backwards;  // NotAWord: as read backwards
};

struct GameHistory {
    std::vector<HistoryEntry> entries;
    bool refused = false;  // the latest try was refused: `refusal` says why
    RefusalNote refusal;
    long refusals = 0;                       // refused tries reported so far, to tell a new one
    std::vector<int> lastMoveSquares;        // squareIndex of each tile of the last accepted move
    int emptyBagPasses = 0;                  // exchanges in a row with the bag empty
    long gameNumber = 0;                     // counts the new games reported
    std::int16_t hintsSeen[SeatCount] = {};  // each seat's hintsUsed at its last reported turn
};

// A game taken up again: its history is `restored` from here on, counted
// as a new game.
void restoreGameHistory(GameHistory& history, GameHistory restored);

// True once the bag is empty and every seat has passed in turn since.
bool noMoreMoves(const GameHistory& history, const Game& game);

// The report of one turn, with the game as the turn left it (the frame
// loop's followers, shell/turn_followers.h).
struct TurnReport;
void takeTurnReport(GameHistory& history, const Game& game, const TurnReport& report);
