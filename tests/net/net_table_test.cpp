// The table's checks of a received turn: only the seat to move, only the
// turn the game is at, only the seat's own tiles; the rules' refusals come
// back as the game's own; a refused turn leaves the game exactly as it was,
// and an accepted one leaves it as the same move made at the keyboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/process_wide.h"
#include "game/move.h"
#include "lang/dictionary.h"
#include "net/table.h"

namespace {

const std::string Bag = "ABCDEFGHIJKLMNOPQRST";  // the top is its end

class NetTableTest : public testing::Test {
protected:
    void SetUp() override {
        resetProcessWideState();
        for (const char* word : {"CASA", "ASSE"})
            appendDictionaryWord(dictionary, static_cast<int>(std::strlen(word)) - 2, word[0] - 'A', word);
        std::memcpy(game.seats[0].rack, "CASAEIOU", RackSize);
        std::memcpy(game.seats[1].rack, "SSEELRTN", RackSize);
        game.seats[0].rackCount = game.seats[1].rackCount = RackSize;
        std::memcpy(game.bag.tiles, Bag.data(), Bag.size());
        game.bag.count = static_cast<std::int16_t>(Bag.size());
    }
    void TearDown() override { resetProcessWideState(); }

    static PlayMessage play(const char* line) {
        const ReadMessage read = readMessage(line);
        EXPECT_EQ(read.problem, MessageProblem::None) << line;
        return std::get<PlayMessage>(read.message);
    }

    // The table's turn, which must leave the game as it was when refused.
    TableTurn refusedTurn(std::int16_t seat, const char* line) {
        const Game before = game;
        TraceSink trace = TraceSink::nothing();
        TableTurn turn = tablePlay(game, seat, play(line), trace);
        EXPECT_TRUE(turn.refused.has_value()) << line;
        EXPECT_FALSE(turn.outcome.has_value()) << line;
        EXPECT_TRUE(game == before) << line;
        return turn;
    }

    Game game;
};

TEST_F(NetTableTest, AMoveIsPlayedAsTheSameMoveAtTheKeyboard) {
    // The seat moved CASA to the front in another order, E first.
    const char* line = "play 0 8,6 right ECASIOAU 4 AA";
    Game atKeyboard = game;
    Player& arranged = atKeyboard.seats[0];
    std::memcpy(arranged.rack, "ECASIOAU", RackSize);
    arranged.lastTile = 4;
    arranged.direction = DirRight;
    std::string keyboardTrace, tableTrace;
    TraceSink keyboardSink = TraceSink::into(keyboardTrace), tableSink = TraceSink::into(tableTrace);
    // "ECASI" is no word: refused at the keyboard and at the table alike.
    ASSERT_FALSE(playMove(atKeyboard, loadedRules(), moveSetUpBy(arranged, 8, 6), keyboardSink).accepted);
    const TableTurn refused = refusedTurn(0, line);
    EXPECT_EQ(writeMessage(*refused.refused), "refused not-a-word ECASI");

    // CASA from the place after E.
    keyboardTrace.clear();
    atKeyboard = game;
    std::memcpy(atKeyboard.seats[0].rack, "CASAEIOU", RackSize);
    atKeyboard.seats[0].lastTile = 3;
    atKeyboard.seats[0].direction = DirDown;
    const MoveOutcome expected =
        playMove(atKeyboard, loadedRules(), moveSetUpBy(atKeyboard.seats[0], 5, 8), keyboardSink);
    ASSERT_TRUE(expected.accepted);
    atKeyboard.currentSeat = seatToMove(atKeyboard);

    const TableTurn turn = tablePlay(game, 0, play("play 0 5,8 down CASAEIOU 3 AA"), tableSink);
    ASSERT_FALSE(turn.refused.has_value());
    EXPECT_TRUE(game == atKeyboard);
    EXPECT_EQ(tableTrace, keyboardTrace);
    EXPECT_EQ(turn.move.total, expected.total);
    ASSERT_TRUE(turn.outcome.has_value());
    EXPECT_EQ(writeMessage(*turn.outcome), "moved 0 0 5,8 down CASA 4 4 16");
    // The mover alone learns the draw: the bag's top four.
    EXPECT_EQ(writeMessage(turn.rack), "rack 0 QRSTEIOU");
    EXPECT_EQ(game.currentSeat, 1);
}

TEST_F(NetTableTest, AJokerShowsItsLetterInLowerCase) {
    std::memcpy(game.seats[0].rack, "CA0AEIOU", RackSize);
    TraceSink trace = TraceSink::nothing();
    const TableTurn turn = tablePlay(game, 0, play("play 0 8,5 right CA0AEIOU 3 SA"), trace);
    ASSERT_FALSE(turn.refused.has_value());
    EXPECT_EQ(writeMessage(*turn.outcome), "moved 0 0 8,5 right CAsA 3 3 16");
    EXPECT_EQ(game.board.square[squareIndex(8, 7)], 'S');
}

// The rows of the bad-input table that the table itself answers.
TEST_F(NetTableTest, RefusesTilesTheSeatDoesNotHold) {
    for (const char* line : {
             "play 0 8,6 right CASAEIOZ 3 AA",  // a tile it does not hold
             "play 0 8,6 right CASSEIOU 3 AA",  // one of its tiles twice, another missing
             "play 0 8,6 right CASA0IOU 3 AA",  // a joker it does not hold
             "play 0 8,6 right CASA.IOU 3 AA",  // an empty place for a tile it holds
             "play 0 8,6 right SSEELRTN 3 AA",  // the other seat's rack
         })
        EXPECT_EQ(writeMessage(*refusedTurn(0, line).refused), "refused not-your-tiles") << line;
}

TEST_F(NetTableTest, RefusesWhatTheRulesRefuseWithTheGamesOwnReason) {
    EXPECT_EQ(writeMessage(*refusedTurn(0, "play 0 0,0 right CASAEIOU 3 AA").refused), "refused misses-centre");
    EXPECT_EQ(writeMessage(*refusedTurn(0, "play 0 8,8 right AACSEIOU 3 AA").refused), "refused not-a-word AACS");
    EXPECT_EQ(writeMessage(*refusedTurn(0, "play 0 8,15 right CASAEIOU 3 AA").refused), "refused off-board");

    TraceSink trace = TraceSink::nothing();
    ASSERT_FALSE(tablePlay(game, 0, play("play 0 8,8 right CASAEIOU 3 AA"), trace).refused.has_value());
    EXPECT_EQ(writeMessage(*refusedTurn(1, "play 1 8,8 down SSEELRTN 3 AA").refused), "refused occupied-square");
    EXPECT_EQ(writeMessage(*refusedTurn(1, "play 1 0,0 down SSEELRTN 3 AA").refused), "refused touches-nothing");
    EXPECT_EQ(writeMessage(*refusedTurn(1, "play 1 9,0 right SSEELRTN 0 AA").refused), "refused touches-nothing");
}

TEST_F(NetTableTest, RefusesAMoveOutOfTurnOrOneAlreadyPlayed) {
    EXPECT_EQ(writeMessage(*refusedTurn(1, "play 0 8,8 down SSEELRTN 3 AA").refused), "refused not-your-turn");
    EXPECT_EQ(writeMessage(*refusedTurn(0, "play 1 8,8 right CASAEIOU 3 AA").refused), "refused stale-turn");
    EXPECT_EQ(writeMessage(*refusedTurn(0, "play -1 8,8 right CASAEIOU 3 AA").refused), "refused stale-turn");
    // A seat the game does not have.
    EXPECT_EQ(writeMessage(*refusedTurn(2, "play 0 8,8 right CASAEIOU 3 AA").refused), "refused not-your-turn");

    TraceSink trace = TraceSink::nothing();
    const char* line = "play 0 8,8 right CASAEIOU 3 AA";
    ASSERT_FALSE(tablePlay(game, 0, play(line), trace).refused.has_value());
    // The same line again, as a resent copy: never played twice.
    EXPECT_EQ(writeMessage(*refusedTurn(0, line).refused), "refused stale-turn");
    EXPECT_EQ(game.turnCount, 1);
}

TEST_F(NetTableTest, AnExchangeIsTheSeatsOnlyInItsTurn) {
    const Game before = game;
    TableTurn turn = tableExchange(game, 1, ExchangeMessage{0});
    EXPECT_EQ(writeMessage(*turn.refused), "refused not-your-turn");
    turn = tableExchange(game, 0, ExchangeMessage{3});
    EXPECT_EQ(writeMessage(*turn.refused), "refused stale-turn");
    EXPECT_TRUE(game == before);

    turn = tableExchange(game, 0, ExchangeMessage{0});
    ASSERT_FALSE(turn.refused.has_value());
    EXPECT_EQ(writeMessage(*turn.outcome), "exchanged 0 0 20");
    EXPECT_EQ(game.turnCount, 1);
    EXPECT_EQ(game.currentSeat, 1);
    EXPECT_TRUE(std::equal(turn.rack.rack.begin(), turn.rack.rack.end(), turn.exchange.drawn));
    EXPECT_TRUE(placesSeatTiles(game.seats[0], turn.rack.rack));
    EXPECT_EQ(game.bag.count, before.bag.count);
}

TEST(NetTableLinesTest, TheGameLineHoldsNothingPrivate) {
    Game game;
    game.playerCount = 3;
    game.language = 1;
    game.turnCount = 7;
    game.bag.count = 42;
    EXPECT_EQ(writeMessage(tableGameLine(game)), "game 3 1 7 42");
}

}  // namespace
