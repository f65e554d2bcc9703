// The timed game's rules: the ways it ends, what the racks and the clocks
// take from the scores, the winner, and the clocks themselves.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/timed_game.h"
#include "game/timed_rules.h"

namespace {

// A game of `players` seats with these racks ("" an empty rack) and scores.
Game gameWith(const std::vector<std::string>& racks, const std::vector<std::int32_t>& scores, int bagTiles) {
    Game game;
    game.playerCount = static_cast<std::int16_t>(racks.size());
    for (std::size_t s = 0; s < racks.size(); ++s) {
        Player& seat = game.seats[s];
        std::memset(seat.rack, 0, sizeof seat.rack);
        // A rack shorter than the array leaves zero bytes behind it, and an empty string copies
        // nothing, so that rack stays all zero. The string must not be longer than the rack, since
        // nothing here cuts it.
        std::memcpy(seat.rack, racks[s].data(), racks[s].size());
        // The count is full even for an empty rack, so going out has to show from the letters
        // themselves: in TwoSeatsGoingOut seat 0 goes out with this count.
        seat.rackCount = RackSize;
        seat.score = scores[s];
    }
    game.bag.count = static_cast<std::int16_t>(bagTiles);
    for (int k = 0; k < bagTiles; ++k) game.bag.tiles[k] = 'E';
    return game;
}

MoveOutcome acceptedMove(std::int32_t points, const char* word) {
    MoveOutcome move;
    move.accepted = true;
    move.total = points;
    move.wordCount = 1;
    std::snprintf(move.words[0].letters, sizeof move.words[0].letters, "%s", word);
    return move;
}

enum class Ending { GoingOut, Scoreless, Resigning };

struct EndingCase {
    const char* name;
    Ending ending;
    std::vector<std::string> racks;  // as the last turn left them
    std::vector<std::int32_t> scores;
    std::int16_t seat;                     // who went out, resigned, or made the last scoreless turn
    std::vector<std::int64_t> pastMicros;  // time past each seat's allowance (negative: time left)
    GameEnd end;
    // Score before, change for racks, change for time, final score. {90, -8, -20, 62} is 90, less
    // 8 for the H left, less 20 for time.
    std::vector<SeatStanding> standing;
    // Bit s stands for seat s: 0b100 is seat 2 alone, 0b011 a tie of seats 0 and 1.
    std::int16_t winnerMask;
    friend void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }
};

constexpr std::int64_t Second = 1'000'000;

// Rack values: Q 10, Z 8, H 8, B 4, E 1, A 1, a joker 0.
const EndingCase EndingCases[] = {
    {"TwoSeatsGoingOut",
     Ending::GoingOut,
     {"", "QE"},
     {100, 120},
     0,
     {-Second, -Second},
     GameEnd::WentOut,
     {{100, 11, 0, 111}, {120, -11, 0, 109}},
     0b01},
    {"ThreeSeatsGoingOutWithAJokerLeft",
     Ending::GoingOut,
     {"ZA", "", "0B"},
     {50, 60, 70},
     1,
     {-1, -1, -1},
     GameEnd::WentOut,
     {{50, -9, 0, 41}, {60, 13, 0, 73}, {70, -4, 0, 66}},
     0b010},
    {"FourSeatsGoingOutPastTime",
     Ending::GoingOut,
     {"A", "E", "H", ""},
     {90, 90, 90, 80},
     3,
     {Second, 60 * Second, 60 * Second + 1, -Second},
     GameEnd::WentOut,
     {{90, -1, -10, 79}, {90, -1, -10, 79}, {90, -8, -20, 62}, {80, 10, 0, 90}},
     0b1000},
    {"TwoSeatsSixScorelessTurns",
     Ending::Scoreless,
     {"QZ", "E"},
     {200, 190},
     1,
     {-1, -1},
     GameEnd::Scoreless,
     {{200, -18, 0, 182}, {190, -1, 0, 189}},
     0b10},
    {"ThreeSeatsSixScorelessTurnsTied",
     Ending::Scoreless,
     {"A", "B", "AAAA"},
     {41, 44, 40},
     2,
     {-1, -1, -1},
     GameEnd::Scoreless,
     {{41, -1, 0, 40}, {44, -4, 0, 40}, {40, -4, 0, 36}},
     0b011},
    {"FourSeatsSixScorelessTurnsPastTime",
     Ending::Scoreless,
     {"E", "E", "E", "E"},
     {10, 20, 30, 40},
     0,
     {-1, -1, 3 * 60 * Second, 5 * 60 * Second - 1},
     GameEnd::Scoreless,
     {{10, -1, 0, 9}, {20, -1, 0, 19}, {30, -1, -30, -1}, {40, -1, -50, -11}},
     0b0010},
    {"TwoSeatsResigning",
     Ending::Resigning,
     {"QZ", "E"},
     {300, 10},
     0,
     {-1, -1},
     GameEnd::Resigned,
     {{300, 0, 0, 300}, {10, 0, 0, 10}},
     0b10},
    {"ThreeSeatsResigningPastTime",
     Ending::Resigning,
     {"A", "B", "C"},
     {10, 20, 30},
     1,
     {-1, 90 * Second, -1},
     GameEnd::Resigned,
     {{10, 0, 0, 10}, {20, 0, -20, 0}, {30, 0, 0, 30}},
     0b100},
    {"FourSeatsResigning",
     Ending::Resigning,
     {"A", "B", "C", "D"},
     {10, 20, 30, 40},
     3,
     {-1, -1, -1, -1},
     GameEnd::Resigned,
     {{10, 0, 0, 10}, {20, 0, 0, 20}, {30, 0, 0, 30}, {40, 0, 0, 40}},
     0b100},
};

class TimedEndings : public testing::TestWithParam<EndingCase> {};

// Brings each case to its end by its own kind of turn, then settles it. In
// FourSeatsGoingOutPastTime seat 3 goes out and gains what the others hold, 1 + 1 + 8 = 10, for
// 90. Seat 0 ran one second over and ends on 90 - 1 - 10 = 79.
TEST_P(TimedEndings, SettleTheStandingAndTheWinner) {
    const EndingCase& c = GetParam();
    Game game = gameWith(c.racks, c.scores, 0);
    TimedGame timed;
    startTimedGame(timed, 10);
    for (std::size_t s = 0; s < c.pastMicros.size(); ++s)
        timed.usedMicros[s] = allowanceMicros(timed) + c.pastMicros[s];
    if (c.ending == Ending::GoingOut) {
        // The 12 points do not reach the standing: TwoSeatsGoingOut still counts from the 100 set
        // in the game, so adding a move's total to the score is the caller's part.
        noteTimedMove(timed, game, c.seat, acceptedMove(12, "OUT"));
    } else if (c.ending == Ending::Scoreless) {
        // Five scoreless turns, exchanges and a move of no points, do not end it; the sixth does.
        for (int turn = 0; turn < 5; ++turn) {
            if (turn == 2) {
                noteTimedMove(timed, game, static_cast<std::int16_t>(turn % game.playerCount), acceptedMove(0, "JO"));
            } else {
                noteTimedExchange(timed, static_cast<std::int16_t>(turn % game.playerCount));
            }
            ASSERT_EQ(timed.end, GameEnd::None) << turn;
        }
        // With four seats, seat 0 makes both the fifth and the sixth turn, so the run is counted
        // over the turns of the whole table and not for each seat.
        noteTimedExchange(timed, c.seat);
    } else {
        resignSeat(timed, c.seat);
    }
    // Stops here if the end is another one, since the standing depends on it: a resignation takes
    // nothing for racks, the other two ends do.
    ASSERT_EQ(timed.end, c.end);
    settleStanding(timed, game);
    for (std::size_t s = 0; s < c.standing.size(); ++s) {
        EXPECT_EQ(timed.standing[s], c.standing[s])
            << "seat " << s + 1 << ": " << timed.standing[s].before << " " << timed.standing[s].racks << " "
            << timed.standing[s].time << " " << timed.standing[s].final;
        // Settling also writes the final score into the game. It may fall below zero, as in 30 - 1
        // - 30 = -1.
        EXPECT_EQ(game.seats[s].score, c.standing[s].final);
    }
    // A seat that resigned does not win, however high its score: in TwoSeatsResigning 300 loses to
    // 10.
    EXPECT_EQ(timed.winnerMask, c.winnerMask);
    // A game that has ended takes no more turns and runs no clock.
    const TimedGame ended = timed;
    noteTimedExchange(timed, 0);
    // A first count returns false in a running game too, so it is the comparison below that shows
    // no reading was kept.
    EXPECT_FALSE(countClock(timed, 0, 123456789));
    EXPECT_EQ(timed, ended);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedEndings, testing::ValuesIn(EndingCases),
                         [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST(TimedRules, GoingOutNeedsTheBagEmpty) {
    Game game = gameWith({"", "QE"}, {0, 0}, 3);
    TimedGame timed;
    startTimedGame(timed, 5);
    noteTimedMove(timed, game, 0, acceptedMove(20, "CASA"));
    EXPECT_EQ(timed.end, GameEnd::None);
    // A refused move is no turn at all.
    MoveOutcome refused;
    // A refused move leaves the run of scoreless turns at 0, where an accepted move of no points
    // would make it 1.
    noteTimedMove(timed, game, 0, refused);
    EXPECT_EQ(timed.scorelessTurns, 0);
}

// There are ten exchanges in all, but five on each side of the one-point move, so no six scoreless
// turns come in a row.
TEST(TimedRules, APointScoredStartsTheScorelessRunAgain) {
    Game game = gameWith({"A", "B"}, {0, 0}, 10);
    TimedGame timed;
    startTimedGame(timed, 5);
    for (int turn = 0; turn < 5; ++turn) noteTimedExchange(timed, static_cast<std::int16_t>(turn % 2));
    noteTimedMove(timed, game, 1, acceptedMove(1, "AB"));
    EXPECT_EQ(timed.scorelessTurns, 0);
    for (int turn = 0; turn < 5; ++turn) noteTimedExchange(timed, static_cast<std::int16_t>(turn % 2));
    EXPECT_EQ(timed.end, GameEnd::None);
}

TEST(TimedRules, TheBestMoveIsTheHighestScoringWithItsWordAsRead) {
    Game game = gameWith({"A", "B"}, {0, 0}, 10);
    TimedGame timed;
    startTimedGame(timed, 5);
    noteTimedMove(timed, game, 0, acceptedMove(12, "CASA"));
    MoveOutcome backwards = acceptedMove(30, "ASAC");
    // Marked as not reading forwards, ASAC is kept as CASA. The 20 points of the next move are
    // fewer than 30 and change nothing.
    backwards.words[0].forwards = false;
    noteTimedMove(timed, game, 0, backwards);
    noteTimedMove(timed, game, 0, acceptedMove(20, "ORA"));
    EXPECT_EQ(timed.best[0].points, 30);
    EXPECT_STREQ(timed.best[0].word, "CASA");
    EXPECT_STREQ(timed.best[1].word, "");
}

// With 300,000,000 microseconds allowed, a started minute costs as much as a whole one: 1
// microsecond over costs 10, 60,000,000 over still 10, and 60,000,001 over already 20.
TEST(TimedRules, PenaltyIsTenPointsForEveryMinuteOrPartOfOne) {
    const std::int64_t allowance = 5 * MicrosPerMinute;
    EXPECT_EQ(timePenalty(allowance - 1, allowance), 0);
    EXPECT_EQ(timePenalty(allowance, allowance), 0);
    EXPECT_EQ(timePenalty(allowance + 1, allowance), 10);
    EXPECT_EQ(timePenalty(allowance + MicrosPerMinute, allowance), 10);
    EXPECT_EQ(timePenalty(allowance + MicrosPerMinute + 1, allowance), 20);
    EXPECT_EQ(timePenalty(allowance + 59 * MicrosPerMinute, allowance), 590);
}

TEST(TimedRules, ClockCountsOnlyFromItsFirstCountAndSaysWhenItRunsOut) {
    TimedGame timed;
    startTimedGame(timed, 5);
    EXPECT_FALSE(countClock(timed, 1, 1000));  // starts the count
    EXPECT_EQ(timed.usedMicros[1], 0);
    countClock(timed, 1, 5000);
    EXPECT_EQ(timed.usedMicros[1], 4000);
    // The 4,000 microseconds since the last reading go on the seat named in this call, which is
    // index 0.
    countClock(timed, 0, 9000);  // the turn passed: seat 1's time goes on seat 1
    EXPECT_EQ(timed.usedMicros[0], 4000);
    holdClocks(timed);
    countClock(timed, 0, 900000000);  // a held clock starts again without the time held
    EXPECT_EQ(timed.usedMicros[0], 4000);
    // The time used goes from 4,000 to 300,004,000 against 300,000,000 allowed. The count that
    // crosses the allowance returns true; the next one returns false, though the seat stays past
    // time.
    EXPECT_TRUE(countClock(timed, 0, 900000000 + allowanceMicros(timed)));
    EXPECT_FALSE(countClock(timed, 0, 900000000 + allowanceMicros(timed) + 1));
    EXPECT_TRUE(pastTime(timed, 0));
}

TEST(TimedRules, ClockTexts) {
    EXPECT_EQ(clockText(0), "0:00.000");
    EXPECT_EQ(clockText(587'984'000), "9:47.984");
    EXPECT_EQ(clockText(-3'500'000), "-0:03.500");
    EXPECT_EQ(shortClockText(600'000'000), "10:00");
    // Whole seconds round up, so one microsecond left still shows as a second, and -61.5 seconds
    // becomes -61, shown as -1:01.
    EXPECT_EQ(shortClockText(1), "0:01");
    EXPECT_EQ(shortClockText(0), "0:00");
    EXPECT_EQ(shortClockText(-61'500'000), "-1:01");
}

}  // namespace
