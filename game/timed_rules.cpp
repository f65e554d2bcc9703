/*
 * Charges playing time to the seats, notices when a timed game ends and turns that end into final
 * scores. While the game runs, countClock adds each slice of time to one seat, and the turn
 * functions keep the scoreless run and the best moves. Whatever ends the game goes through
 * endGame, and from then on the counting and turn functions return without effect, so the first
 * end stands. settleStanding comes next, and traceEnd after it, as it prints the standing worked
 * out there. Times are in microseconds, and losses are held as negative points.
 */
#include "game/timed_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/screens.h"

namespace {

bool seatInPlay(const Game& game, int seat) { return seat >= 0 && seat < game.playerCount && seat < SeatCount; }

bool rackEmpty(const Player& player) {
    for (int i = 0; i < RackSize; ++i)
        if (player.rack[i] != 0) return false;
    return true;
}

// Besides recording the end, this drops an open resign question and stops the clocks. The seat is
// -1 when the end belongs to no seat.
void endGame(TimedGame& timed, GameEnd end, std::int16_t seat) {
    timed.end = end;
    timed.endSeat = seat;
    timed.resignAsked = false;
    holdClocks(timed);
}

std::string seatWord(int seat) { return "player " + std::to_string(seat + 1); }

}  // namespace

void startTimedGame(TimedGame& timed, std::int16_t minutes) {
    timed = TimedGame{};
    timed.active = true;
    timed.minutes = minutes;
}

std::int64_t allowanceMicros(const TimedGame& timed) {
    return static_cast<std::int64_t>(timed.minutes) * MicrosPerMinute;
}

std::int64_t remainingMicros(const TimedGame& timed, int seat) {
    // A seat outside the table counts as having used nothing, so pastTime is false for it.
    if (seat < 0 || seat >= SeatCount) return allowanceMicros(timed);
    return allowanceMicros(timed) - timed.usedMicros[seat];
}

// Exactly zero left is not yet past, which agrees with timePenalty charging nothing at that point.
bool pastTime(const TimedGame& timed, int seat) { return remainingMicros(timed, seat) < 0; }

std::int32_t timePenalty(std::int64_t used, std::int64_t allowance) {
    const std::int64_t past = used - allowance;
    if (past <= 0) return 0;
    // Rounds up to whole minutes: one microsecond past gives 1 minute and 10 points, 61 seconds
    // past give 2 minutes and 20 points.
    const std::int64_t minutes = (past + MicrosPerMinute - 1) / MicrosPerMinute;
    // Capped before narrowing, so a huge time cannot turn into a negative penalty.
    return static_cast<std::int32_t>(std::min<std::int64_t>(minutes * PenaltyPerMinute, 2147483647));
}

// behaviour choice 182
bool countClock(TimedGame& timed, std::int16_t seat, std::int64_t now) {
    if (!timed.active || timed.end != GameEnd::None || seat < 0 || seat >= SeatCount) return false;
    // Taken before the time is added, so that the return value is true only for the count that
    // crosses the limit and not for those after it.
    const bool pastBefore = pastTime(timed, seat);
    // A time line that went back (it never should) counts nothing.
    if (timed.countedUpTo >= 0 && now > timed.countedUpTo) timed.usedMicros[seat] += now - timed.countedUpTo;
    // The mark moves even when nothing was added. From a mark of 5,000,000 a count at 5,016,000
    // charges 16,000 to the seat passed in, so a seat's last slice must be counted before the turn
    // goes to the next seat.
    timed.countedUpTo = now;
    return !pastBefore && pastTime(timed, seat);
}

void holdClocks(TimedGame& timed) { timed.countedUpTo = -1; }

// behaviour choice 183
void noteTimedMove(TimedGame& timed, const Game& after, std::int16_t seat, const MoveOutcome& move) {
    if (!timed.active || timed.end != GameEnd::None || !move.accepted || seat < 0 || seat >= SeatCount) return;
    // One run is shared by all seats: a zero from any of them lengthens it, and any other total
    // sets it back to 0.
    timed.scorelessTurns = move.total == 0 ? static_cast<std::int16_t>(timed.scorelessTurns + 1) : 0;
    BestMove& best = timed.best[seat];
    // An empty word means no best move yet, so the seat's first word is taken even at 0 points.
    // Later ones must score more, so the earlier of two equal moves stays.
    if (move.wordCount > 0 && (best.word[0] == 0 || move.total > best.points)) {
        // The points are those of the whole move, but only its first word is kept as the name.
        const FormedWord& line = move.words[0];
        std::string word(line.letters);
        // Letters held in reverse are turned round for display: "TAC" becomes "CAT".
        if (!line.forwards) std::reverse(word.begin(), word.end());
        // The whole record anew: a shorter word leaves nothing of the longer one behind.
        best = BestMove{};
        best.points = move.total;
        std::snprintf(best.word, sizeof best.word, "%s", word.c_str());
    }
    // Looks at the rack after any refill. Going out is tested first, so a last tile laid for no
    // points, even as the run reaches its limit, ends the game as WentOut.
    if (after.bag.count == 0 && rackEmpty(after.seats[seat])) {
        endGame(timed, GameEnd::WentOut, seat);
    } else if (timed.scorelessTurns >= ScorelessTurnsToEnd) {
        endGame(timed, GameEnd::Scoreless, -1);
    }
}

void noteTimedExchange(TimedGame& timed, std::int16_t seat) {
    if (!timed.active || timed.end != GameEnd::None || seat < 0 || seat >= SeatCount) return;
    // An exchange scores nothing, so it always lengthens the run, and the scoreless end is the
    // only one it can bring.
    timed.scorelessTurns = static_cast<std::int16_t>(timed.scorelessTurns + 1);
    if (timed.scorelessTurns >= ScorelessTurnsToEnd) endGame(timed, GameEnd::Scoreless, -1);
}

void resignSeat(TimedGame& timed, std::int16_t seat) {
    if (!timed.active || timed.end != GameEnd::None || seat < 0 || seat >= SeatCount) return;
    endGame(timed, GameEnd::Resigned, seat);
}

std::int32_t rackValue(const Player& player) {
    std::int32_t value = 0;
    for (int i = 0; i < RackSize; ++i) {
        const std::uint8_t tile = player.rack[i];
        // Empty places (0) and jokers ('0', '1') fall outside A to Z and add nothing.
        if (tile >= 'A' && tile <= 'Z') value += LetterValues[tile - 'A'];
    }
    return value;
}

// Call once for each ended game: the final scores are written over the seats' scores, so a second
// call would take them as the scores before and charge racks and time again.
void settleStanding(TimedGame& timed, Game& game) {
    if (timed.end == GameEnd::None) return;
    const std::int64_t allowance = allowanceMicros(timed);
    std::int32_t leftByOthers = 0;
    for (int seat = 0; seat < SeatCount; ++seat) {
        SeatStanding& line = timed.standing[seat];
        // Cleared for every seat before the test, so seats not in play show zeros.
        line = SeatStanding{};
        if (!seatInPlay(game, seat)) continue;
        line.before = game.seats[seat].score;
        if (timed.end == GameEnd::WentOut && seat != timed.endSeat) {
            line.racks = -rackValue(game.seats[seat]);
            leftByOthers += -line.racks;
        } else if (timed.end == GameEnd::Scoreless) {
            line.racks = -rackValue(game.seats[seat]);
        }
    }
    // Done after the loop, when all the other racks are known: racks worth 7 and 5 give those
    // seats -7 and -5, and the seat that went out +12.
    if (timed.end == GameEnd::WentOut && seatInPlay(game, timed.endSeat))
        timed.standing[timed.endSeat].racks = leftByOthers;
    std::int32_t best = 0;
    bool any = false;
    for (int seat = 0; seat < SeatCount && seatInPlay(game, seat); ++seat) {
        SeatStanding& line = timed.standing[seat];
        // The time penalty applies whichever way the game ended, to a resigned seat as well.
        line.time = -timePenalty(timed.usedMicros[seat], allowance);
        // For example 120 before, -7 for the rack and -20 for two minutes past give 93.
        line.final = line.before + line.racks + line.time;
        game.seats[seat].score = line.final;
        // A seat that resigned does not win, whatever its score.
        if (timed.end == GameEnd::Resigned && seat == timed.endSeat) continue;
        // The flag lets the first eligible seat set the mark, since finals can be below zero: with
        // -5 and -12 the best is -5, where a plain start from 0 would match no seat.
        if (!any || line.final > best) best = line.final;
        any = true;
    }
    timed.winnerMask = 0;
    for (int seat = 0; seat < SeatCount && seatInPlay(game, seat); ++seat) {
        if (timed.end == GameEnd::Resigned && seat == timed.endSeat) continue;
        // Every eligible seat equal to the best gets its bit, so a tie of seats 0 and 2 gives a
        // mask of 5.
        if (timed.standing[seat].final == best)
            timed.winnerMask = static_cast<std::int16_t>(timed.winnerMask | 1 << seat);
    }
}

std::string clockText(std::int64_t micros) {
    const bool negative = micros < 0;
    // The sign is taken off first and printed separately, as a minutes figure of 0 would lose it:
    // -3,500,000 gives "-0:03.500". Parts of a millisecond are dropped.
    const std::int64_t millis = (negative ? -micros : micros) / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld:%02lld.%03lld", negative ? "-" : "",
                  static_cast<long long>(millis / 60000), static_cast<long long>(millis / 1000 % 60),
                  static_cast<long long>(millis % 1000));
    return text;
}

std::string shortClockText(std::int64_t micros) {
    const bool negative = micros < 0;
    // Time left rounds up and time past rounds down: 586,000,001 shows "9:47", -3,500,000 shows
    // "-0:03", and the first second past the limit shows "-0:00".
    const std::int64_t seconds = negative ? (-micros) / 1'000'000 : (micros + 999'999) / 1'000'000;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld:%02lld", negative ? "-" : "", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

void traceTimedStart(const TimedGame& timed, TraceSink& trace) {
    char text[64];
    std::snprintf(text, sizeof text, "timed game: %i minutes a player", static_cast<int>(timed.minutes));
    trace.line(text);
}

void traceClockAfterTurn(const TimedGame& timed, std::int16_t seat, TraceSink& trace) {
    if (seat < 0 || seat >= SeatCount) return;
    // Both in whole milliseconds, so that they add up to the seat's time.
    const std::int64_t used = timed.usedMicros[seat] / 1000 * 1000;
    // With ten minutes allowed and 12,984,700 used, the line gives 0:12.984 used and 9:47.016
    // left. Cutting both figures separately would give 9:47.015 and lose a millisecond.
    const std::string line = "clock " + seatWord(seat) + ": " + clockText(used) + " used, " +
                             clockText(allowanceMicros(timed) - used) + " left";
    trace.line(line.c_str());
}

void tracePastTime(std::int16_t seat, TraceSink& trace) {
    const std::string line = "clock " + seatWord(seat) + ": past its time";
    trace.line(line.c_str());
}

// Prints the stored standing and winner mask, so settleStanding must have run before.
void traceEnd(const TimedGame& timed, const Game& game, TraceSink& trace) {
    std::string line = "game over: ";
    if (timed.end == GameEnd::WentOut) line += seatWord(timed.endSeat) + " went out";
    if (timed.end == GameEnd::Scoreless) line += "six turns without a point";
    if (timed.end == GameEnd::Resigned) line += seatWord(timed.endSeat) + " resigned";
    trace.line(line.c_str());
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat) {
        const SeatStanding& s = timed.standing[seat];
        char text[160];
        std::snprintf(text, sizeof text, "standing %s: %ld racks %ld time %ld final %ld", seatWord(seat).c_str(),
                      static_cast<long>(s.before), static_cast<long>(s.racks), static_cast<long>(s.time),
                      static_cast<long>(s.final));
        trace.line(text);
    }
    std::string winners;
    int count = 0;
    for (int seat = 0; seat < SeatCount; ++seat)
        if ((timed.winnerMask & 1 << seat) != 0) {
            // The first number brings the space after "player" or "players", the later ones " and
            // ": a mask of 5 reads "winners: players 1 and 3 (a tie)".
            winners += (count++ == 0 ? " " : " and ") + std::to_string(seat + 1);
        }
    line = count > 1 ? "winners: players" + winners + " (a tie)" : "winner: player" + winners;
    trace.line(line.c_str());
}

std::int16_t timedGameScreen(const TimedGame& timed) {
    return timed.end == GameEnd::None ? ScreenGame : ScreenGameOver;
}
