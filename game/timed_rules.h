// The rules of the timed game: each seat's clock, which runs only in its
// turn, the penalty for time past, the three ways the game ends and the
// final standing. Free functions over the Game and the TimedGame beside it;
// the frame loop decides when a clock runs (shell/timed_play.h).
#pragma once

#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/timed_game.h"
#include "core/trace_sink.h"
#include "game/move.h"

// Points a seat loses for every minute, or part of one, past its time.
constexpr std::int32_t PenaltyPerMinute = 10;
constexpr std::int64_t MicrosPerMinute = 60'000'000;

// A new timed game of `minutes` a seat: every clock at zero, nothing ended.
void startTimedGame(TimedGame& timed, std::int16_t minutes);

std::int64_t allowanceMicros(const TimedGame& timed);
// What is left on the seat's clock; negative once past its time.
std::int64_t remainingMicros(const TimedGame& timed, int seat);
bool pastTime(const TimedGame& timed, int seat);

// 10 points for every minute or part of one that `used` runs past `allowance`.
std::int32_t timePenalty(std::int64_t used, std::int64_t allowance);

// Counts the time since the last count, up to `now` (microseconds on the
// kit's steady time line), on `seat`'s clock. The first count after the
// clocks were held only starts them. Returns true when this count took the
// seat past its time.
bool countClock(TimedGame& timed, std::int16_t seat, std::int64_t now);
// No clock runs until the next count (the game paused or left).
void holdClocks(TimedGame& timed);

// A committed turn of `seat`, with the game as the turn left it: the run of
// scoreless turns, the seat's best move, and the end when this turn ends the
// game (the bag empty and the seat's rack with it; six scoreless turns).
void noteTimedMove(TimedGame& timed, const Game& after, std::int16_t seat, const MoveOutcome& move);
void noteTimedExchange(TimedGame& timed, std::int16_t seat);
// The seat gives the game up: it ends at once.
void resignSeat(TimedGame& timed, std::int16_t seat);

// The points of the tiles on a rack (a joker counts nothing).
std::int32_t rackValue(const Player& player);

// The standing of the game that has just ended: each seat's score before,
// what the racks move (the seat that went out gains what the others lose;
// after six scoreless turns each seat loses its rack; a resignation moves
// nothing), the time penalties, and the winner among the seats that did not
// resign. The final scores become the seats' scores.
void settleStanding(TimedGame& timed, Game& game);

// "9:47.016": minutes, seconds and milliseconds; "-0:03.500" past the time.
std::string clockText(std::int64_t micros);
// "9:47" as the screens show a clock: whole seconds, rounded up while time
// is left, so a clock reads 0:00 only when it has run out.
std::string shortClockText(std::int64_t micros);

// The trace of the timed game: its start, each seat's clock after its turn,
// a clock running out, the end and the standing.
void traceTimedStart(const TimedGame& timed, TraceSink& trace);
void traceClockAfterTurn(const TimedGame& timed, std::int16_t seat, TraceSink& trace);
void tracePastTime(std::int16_t seat, TraceSink& trace);
void traceEnd(const TimedGame& timed, const Game& game, TraceSink& trace);

// The screen a timed game shows, given how it stands: the game, or its end.
std::int16_t timedGameScreen(const TimedGame& timed);
