// The computer playing real games through the frame loop on a headless kit,
// with the real search on word lists thinned out of the built ones: a
// person against the computer for many turns in each language, and four
// computer seats playing on past an empty bag. Every computer turn must end
// within its frames in a move the rules accept (its premium lines in the
// trace, its score the one the search worked out) or in an exchange, and
// nothing may be written on standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/language_data.h"
#include "core/process_wide.h"
#include "game/move.h"
#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/lay_planned_move.h"
#include "opponent/lexicon.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using testing_support::CapturedStream;
using testing_support::countOf;

namespace {

// A computer turn takes two to three seconds; this is a generous bound.
constexpr long TurnFrameLimit = 600;

void quietFrame(std::uint32_t held) {
    testing_support::QuietStdout quiet;
    frameWith(held);
}

void tapQuietly(std::uint32_t held) {
    quietFrame(held);
    quietFrame(0);
}

// What one computer turn did.
struct ComputerTurnSeen {
    long frames = -1;  // -1: the turn did not end
    bool moved = false;
    int squaresLaid = 0;
    int premiumLines = 0;
    std::int32_t scored = 0;
    OpponentChoice choice;
    std::string trace;       // standard output during the turn
    std::string rulesTrace;  // what the rules alone write for the same move
};

class ComputerPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::ModestQuota);
        {
            testing_support::QuietStdout quiet;
            startHeadlessKit(-1);
        }
        playComputerSeats();
        tapQuietly(0);  // the reset frame: the title from here on
        errors_ = std::make_unique<CapturedStream>(STDERR_FILENO);
    }
    void TearDown() override {
        const std::string written = errors_->text();
        EXPECT_EQ(written, "") << "the computer wrote on standard error";
        dropComputerTurn(testSession.computer, currentGame, screens);
        resetProgramState();
    }

    // Through the options screen, as a person would: the other language,
    // then CIRCLE, which loads it (and the computer's word index).
    void switchLanguageInOptions() {
        while (screens.mainMenuCursor != 2) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnCross);
        while (screens.optionsCursor != 5) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnRight);
        tapQuietly(kit::BtnCircle);
    }

    void startGame(int players, std::array<std::int16_t, 4> kinds) {
        currentGame.playerCount = static_cast<std::int16_t>(players);
        for (int seat = 0; seat < 4; ++seat)
            currentGame.seatKinds[seat] = static_cast<SeatKind>(kinds[static_cast<std::size_t>(seat)]);
        while (screens.mainMenuCursor != 0) tapQuietly(kit::BtnDown);
        tapQuietly(kit::BtnCross);
        tapQuietly(kit::BtnCross);
        ASSERT_EQ(screens.screenState, ScreenGame);
    }

    // The trace of the move laid in one go on a copy of the game as the turn
    // started it.
    static std::string rulesTraceOf(const PlannedMove& move, int seat, const Player& playerBefore,
                                    const Board& boardBefore, std::int16_t turnBefore, std::int16_t pendingBefore,
                                    const TileBag& bagBefore) {
        Game game = currentGame;
        game.board = boardBefore;
        game.turnCount = turnBefore;
        game.firstMovePending = pendingBefore;
        game.bag = bagBefore;
        game.seats[seat] = playerBefore;
        game.currentSeat = static_cast<std::int16_t>(seat);
        std::string text;
        TraceSink trace = TraceSink::into(text);
        layPlannedMove(game, loadedRules(), move, trace);
        return text;
    }

    ComputerTurnSeen playComputerTurn() {
        ComputerTurnSeen seen;
        const std::int16_t turn = currentGame.turnCount;
        const int seat = seatToMove(currentGame);
        const Board before = currentGame.board;
        const Player playerBefore = currentGame.seats[seat];
        const std::int16_t pendingBefore = currentGame.firstMovePending;
        const TileBag bagBefore = currentGame.bag;
        const std::int32_t scoreBefore = currentGame.seats[seat].score;
        CapturedStream out(STDOUT_FILENO);
        for (long frame = 1; frame <= TurnFrameLimit; ++frame) {
            frameWith(0);
            if (currentGame.turnCount != turn) {
                seen.frames = frame;
                break;
            }
        }
        seen.trace = out.text();
        seen.choice = testSession.computer.choice;
        for (int s = 0; s < BoardSquares; ++s) seen.squaresLaid += currentGame.board.square[s] != before.square[s];
        seen.moved = seen.squaresLaid > 0;
        seen.premiumLines = countOf(seen.trace, "..::|| ");
        if (seen.moved)
            seen.rulesTrace =
                rulesTraceOf(seen.choice.move, seat, playerBefore, before, turn, pendingBefore, bagBefore);
        seen.scored = currentGame.seats[seat].score - scoreBefore;
        return seen;
    }

    // The person's turn: R held, TRIANGLE, the rack exchanged.
    void personExchanges() {
        const std::int16_t turn = currentGame.turnCount;
        quietFrame(kit::BtnR);
        if (screens.rackMode == RackSwap) tapQuietly(kit::BtnR | kit::BtnCross), quietFrame(kit::BtnR);
        if (screens.rackMode == RackDirection) tapQuietly(kit::BtnR | kit::BtnCircle), quietFrame(kit::BtnR);
        quietFrame(kit::BtnR | kit::BtnTriangle);
        quietFrame(0);
        ASSERT_EQ(currentGame.turnCount, turn + 1);
    }

    void expectAcceptedOrExchanged(const ComputerTurnSeen& seen) {
        ASSERT_GT(seen.frames, 0) << "the computer's turn did not end";
        if (seen.choice.exchange) {
            EXPECT_FALSE(seen.moved);
            EXPECT_EQ(seen.trace, "");  // an exchange writes nothing, nor does the search
            return;
        }
        // Nothing but the rules' own lines: the search writes nothing.
        EXPECT_EQ(seen.trace, seen.rulesTrace);
        EXPECT_TRUE(seen.moved);
        EXPECT_EQ(seen.squaresLaid, seen.choice.move.tileCount);
        EXPECT_EQ(seen.premiumLines, seen.choice.move.tileCount);
        EXPECT_EQ(seen.scored, seen.choice.move.score);
    }

    std::unique_ptr<CapturedStream> errors_;
    testing_support::ScratchDir dir;
};

class PersonAgainstComputer : public ComputerPlayTest, public ::testing::WithParamInterface<int> {};

// The default game: player 1 a person (who exchanges every turn here),
// player 2 the computer, in Italian, or in English chosen on the options.
TEST_P(PersonAgainstComputer, EveryComputerTurnEndsInAnAcceptedMoveOrAnExchange) {
    constexpr int ComputerTurns = 8;
    const int language = GetParam();
    if (language == 1) switchLanguageInOptions();
    ASSERT_EQ(currentGame.language, language);
    startGame(2, {1, 0, 1, 1});
    // Built by the new game, before the computer's first turn: no frame of
    // its turns builds it.
    ASSERT_NE(testSession.opponentLanguage.full, nullptr);
    EXPECT_GT(testSession.opponentLanguage.full->wordCount, 0u);
    std::int32_t scoredMoves = 0;
    int moves = 0;
    long longest = 0;
    for (int turn = 0; turn < ComputerTurns; ++turn) {
        if (seatToMove(currentGame) == 0) personExchanges();
        ASSERT_EQ(seatToMove(currentGame), 1);
        const ComputerTurnSeen seen = playComputerTurn();
        expectAcceptedOrExchanged(seen);
        if (HasFatalFailure()) return;
        if (seen.moved) {
            ++moves;
            scoredMoves += seen.choice.move.score;
        }
        longest = std::max(longest, seen.frames);
    }
    // The score the status block shows is the sum of the moves.
    EXPECT_EQ(currentGame.seats[1].score, scoredMoves);
    EXPECT_EQ(currentGame.seats[0].score, 0);
    EXPECT_GE(moves, ComputerTurns / 2);
    RecordProperty("longest_turn_frames", std::to_string(longest));
}

INSTANTIATE_TEST_SUITE_P(Languages, PersonAgainstComputer, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "ita" : "eng"; });

// Four computer seats on a small bag: they play one after another, the bag
// empties, and play goes on; after every turn each tile of the letter set
// is on the board, on a rack or in the bag, exactly once.
TEST_F(ComputerPlayTest, FourComputerSeatsPlayOnPastAnEmptyBag) {
    // Every fourth tile of the built set, both jokers kept: a bag of a few
    // tiles once the racks are dealt, so that it runs out early.
    const std::string full = soak_testing::builtGameFile("sys/lang/let.ita");
    std::string small;
    for (std::size_t k = 0; k < full.size(); ++k)
        if (k % 4 == 0 || full[k] == '0' || full[k] == '1') small += full[k];
    testing_support::writeFile("sys/lang/let.ita", small);
    switchLanguageInOptions();
    switchLanguageInOptions();  // back to Italian, with the small set loaded
    ASSERT_EQ(letterSet, small);

    startGame(4, {0, 0, 0, 0});
    std::array<int, 256> inSet{};
    for (char tile : letterSet) ++inSet[static_cast<std::uint8_t>(tile)];
    std::vector<std::pair<std::uint8_t, std::uint8_t>> laidJokers;  // code, letter
    int turnsAfterEmpty = 0, moves = 0;
    for (int turn = 0; turn < 200 && turnsAfterEmpty < 8; ++turn) {
        const int seat = seatToMove(currentGame);
        EXPECT_EQ(seat, turn % 4);
        const ComputerTurnSeen seen = playComputerTurn();
        expectAcceptedOrExchanged(seen);
        if (HasFatalFailure()) return;
        if (seen.moved) {
            ++moves;
            const PlannedMove& laid = seen.choice.move;
            for (int k = 0; k < laid.tileCount; ++k) {
                const std::uint8_t code = laid.tiles[k];
                if (code == '0' || code == '1') laidJokers.emplace_back(code, laid.jokerLetters[code - '0']);
            }
        }
        if (currentGame.bag.count == 0) ++turnsAfterEmpty;

        std::array<int, 256> found{};
        for (std::uint8_t square : currentGame.board.square) ++found[square];
        for (int s = 0; s < 4; ++s)
            for (int k = 0; k < RackSize; ++k) ++found[currentGame.seats[s].rack[k]];
        for (int k = 0; k < currentGame.bag.count; ++k) ++found[currentGame.bag.tiles[static_cast<std::size_t>(k)]];
        for (const auto& [code, letter] : laidJokers) {
            --found[letter];
            ++found[code];
        }
        found[0] = 0;
        ASSERT_EQ(found, inSet) << "a tile was lost or made up at turn " << turn;
    }
    EXPECT_EQ(turnsAfterEmpty, 8);
    EXPECT_GT(moves, 4);
}

}  // namespace
