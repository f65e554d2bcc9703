// The timed game's part of a record and of the kept game: written and read
// back to the same value at every stage of a game, and refused where a line
// is out of place or out of range.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/timed_record.h"
#include "game/timed_rules.h"

namespace {

// Checks that a timed game survives being written as record text, and that damaged text is turned
// away with a message. Both tests start from the same one-turn record. The first brings a
// TimedGame to a chosen stage, puts its kept form in the record, formats, reads back and compares
// whole records. The second formats a good record, swaps one piece of the text, computes the
// checksum again and looks for the expected problem. The clocks must match the turns in number, so
// each test gives exactly one.
GameRecord recordOf(int players) {
    GameRecord record;
    RecordHeader& h = record.header;
    h.date = "2027-01-04 10:00:00 UTC";
    h.playerCount = static_cast<std::int16_t>(players);
    h.letters = "AAAABBBBCCCCDDDDEEEEFFFFGGGGHHHH01";
    h.bag = "AB";
    for (int s = 0; s < players; ++s) h.racks[static_cast<std::size_t>(s)] = "ABCDEFGH";
    RecordTurn turn;
    turn.kind = TurnKind::Exchange;
    turn.rack = "ABCDEFGH";
    turn.newRack = "HGFEDCBA";
    turn.bagAfter = "AB";
    record.turns.push_back(turn);
    return record;
}

MoveOutcome moveOf(std::int32_t points, const char* word) {
    MoveOutcome move;
    move.accepted = true;
    move.total = points;
    move.wordCount = 1;
    std::snprintf(move.words[0].letters, sizeof move.words[0].letters, "%s", word);
    return move;
}

struct Stage {
    const char* name;
    int players;
    // Takes a freshly started game to the stage by changing the TimedGame, the Game or both. It is
    // a plain function pointer, so the lambdas in the table can capture nothing.
    void (*reach)(TimedGame&, Game&);
    friend void PrintTo(const Stage& s, std::ostream* os) { *os << s.name; }
};

const Stage Stages[] = {
    {"running", 2, [](TimedGame&, Game&) {}},
    {"pastTimeWithABestMoveReplaced", 3,
     [](TimedGame& t, Game& g) {
         // Seven letters go in first and three after them, so any trace of SOCIALE left in the
         // kept game could show up as a difference after reading back.
         noteTimedMove(t, g, 0, moveOf(12, "SOCIALE"));
         noteTimedMove(t, g, 0, moveOf(30, "ORA"));  // shorter, and better
         t.usedMicros[2] = allowanceMicros(t) + 61'000'000;
     }},
    {"wentOut", 4,
     [](TimedGame& t, Game& g) {
         // Bag and rack have to be empty before the move is noted, because that call looks at them
         // to decide whether seat 1 went out.
         g.bag.count = 0;
         std::fill(std::begin(g.seats[1].rack), std::end(g.seats[1].rack), 0);
         noteTimedMove(t, g, 1, moveOf(9, "DUBITO"));
         settleStanding(t, g);
     }},
    {"scoreless", 2,
     [](TimedGame& t, Game& g) {
         for (int k = 0; k < ScorelessTurnsToEnd; ++k) noteTimedExchange(t, static_cast<std::int16_t>(k % 2));
         settleStanding(t, g);
     }},
    {"resignedTied", 3,
     [](TimedGame& t, Game& g) {
         // Seats 0 and 1 stay, with equal racks and no points given to either, so the text has to
         // carry a win shared by two seats.
         resignSeat(t, 2);
         settleStanding(t, g);
     }},
};

class TimedRecordText : public testing::TestWithParam<Stage> {};

TEST_P(TimedRecordText, ReadsBackAsItWasWritten) {
    const Stage& stage = GetParam();
    GameRecord record = recordOf(stage.players);
    Game game;
    game.playerCount = static_cast<std::int16_t>(stage.players);
    for (int s = 0; s < stage.players; ++s)
        for (int k = 0; k < RackSize; ++k) game.seats[s].rack[k] = 'A';
    game.bag.count = 2;
    TimedGame timed;
    startTimedGame(timed, 25);
    countClock(timed, 0, 1000);
    // The first count only starts the clock; this one adds 7,654,321 - 1,000 = 7,653,321
    // microseconds to seat 0, the figure given below as the clock of the record's single turn.
    countClock(timed, 0, 7'654'321);
    stage.reach(timed, game);
    record.timed.game = keptTimedGame(timed);
    record.timed.turnClocks = {7'653'321};

    const std::string text = formatRecord(record);
    EXPECT_EQ(text.compare(0, 23, "lexitura game record 2\n"), 0);
    GameRecord back;
    ASSERT_TRUE(readRecord(text, back).ok()) << readRecord(text, back).problem << "\n" << text;
    EXPECT_EQ(back, record) << text;

    // A record that says nothing of a timed game stays at version 1.
    GameRecord classic = recordOf(stage.players);
    EXPECT_EQ(formatRecord(classic).compare(0, 23, "lexitura game record 1\n"), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, TimedRecordText, testing::ValuesIn(Stages),
                         [](const testing::TestParamInfo<Stage>& info) { return std::string(info.param.name); });

struct BadPart {
    const char* name;
    const char* from;
    const char* to;
    const char* problem;
    friend void PrintTo(const BadPart& b, std::ostream* os) { *os << b.name; }
};

class TimedRecordRefused : public testing::TestWithParam<BadPart> {};

TEST_P(TimedRecordRefused, SayingWhichLine) {
    GameRecord record = recordOf(2);
    startTimedGame(record.timed.game, 10);
    record.timed.turnClocks = {5};
    const std::string good = formatRecord(record);
    const BadPart& bad = GetParam();
    std::string body = good.substr(0, good.rfind("check "));
    const std::size_t at = body.find(bad.from);
    // Without this stop, a piece that is not in the text would hand npos to replace, which throws
    // std::out_of_range.
    ASSERT_NE(at, std::string::npos);
    body.replace(at, std::string(bad.from).size(), bad.to);
    // Sealed again, so that only the part is wrong.
    const std::string text = body + "check " + [&body] {
        char hex[9];
        std::snprintf(hex, sizeof hex, "%08x", checksumOf(body));
        return std::string(hex);
    }() + "\n";
    GameRecord back;
    const ReadProblem problem = readRecord(text, back);
    EXPECT_NE(problem.problem.find(bad.problem), std::string::npos) << problem.problem;
}

// The pieces fit a record of two seats and one turn: seat 3 is out of play, and an empty
// turn-clocks line leaves the one turn without its clock. With the first line set to version 1,
// the reader meets the timed part where it expects turns.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimedRecordRefused,
    testing::Values(BadPart{"aTimeNotOffered", "timed 10\n", "timed 7\n", "no time of 5, 10, 25 or 50 minutes"},
                    BadPart{"aClockMissingForATurn", "turn-clocks 5\n", "turn-clocks\n", "no clock for each turn"},
                    BadPart{"aNegativeClock", "clocks 0 0", "clocks -1 0", "a clock out of range"},
                    BadPart{"anEndOfNoKind", "end none\n", "end later\n", "no end"},
                    BadPart{"aSeatOutOfPlay", "end none\n", "end resigned 3\n", "no seat in play for the end"},
                    BadPart{"thePartInAVersion1File", "lexitura game record 2", "lexitura game record 1",
                            "not a turn"}),
    [](const testing::TestParamInfo<BadPart>& info) { return std::string(info.param.name); });

}  // namespace
