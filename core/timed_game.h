// The timed game's own state beside the Game: each seat's clock, the run of
// turns that scored nothing, each seat's best move, and how the game ended
// with its final standing. A classic game leaves it inactive. A flat value,
// like the Game, so it is copied, compared and kept as one; the rules that
// change it are free functions in game/timed_rules.h.
#pragma once

#include <cstdint>

#include "core/game.h"

// The time a seat may have for the whole game, in minutes, as the clock
// screen offers it.
constexpr std::int16_t ClockChoices[] = {5, 10, 25, 50};
constexpr int ClockChoiceCount = 4;
constexpr std::int16_t DefaultClockMinutes = 10;

// How a timed game ended.
enum class GameEnd : std::int8_t {
    None = 0,       // still being played
    WentOut = 1,    // the bag empty, a seat laid its last tile
    Scoreless = 2,  // six turns in a row scored nothing
    Resigned = 3,   // a seat gave the game up
};

// Turns in a row without a point that end the game.
constexpr int ScorelessTurnsToEnd = 6;

// A seat's best move of the game: its points and the word it laid along its
// line, as the list reads it ("" while the seat has made no move).
struct BestMove {
    std::int32_t points = 0;
    char word[24] = {};
    bool operator==(const BestMove&) const = default;
};

// One seat's line of the final standing.
struct SeatStanding {
    std::int32_t before = 0;  // the score when the game ended
    std::int32_t racks = 0;   // what the racks took away (negative) or brought (the seat that went out)
    std::int32_t time = 0;    // the time penalty, 0 or negative
    std::int32_t final = 0;   // before + racks + time
    bool operator==(const SeatStanding&) const = default;
};

struct TimedGame {
    bool active = false;  // the game on the game screen is a timed one
    std::int16_t minutes = DefaultClockMinutes;
    // The time each seat's clock has run, in microseconds.
    std::int64_t usedMicros[SeatCount] = {};
    std::int16_t scorelessTurns = 0;  // turns in a row that scored nothing, up to the last
    BestMove best[SeatCount] = {};
    GameEnd end = GameEnd::None;
    std::int16_t endSeat = -1;  // the seat that went out or resigned
    SeatStanding standing[SeatCount] = {};
    std::int16_t winnerMask = 0;  // bit s: seat s has the best final score (more than one bit: a tie)
    // Not part of the game: the moment, on the clock's own time line, up to
    // which the running clock was counted; -1 while no clock runs.
    std::int64_t countedUpTo = -1;
    // Not part of the game: the resignation of the seat to move waits for
    // its confirmation.
    bool resignAsked = false;

    bool operator==(const TimedGame&) const = default;
};
