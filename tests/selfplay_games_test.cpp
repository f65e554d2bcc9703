// Self-play on a tiny game folder: the games follow the rules (no refused
// move, no tile lost), end once nobody can move, and give the same results
// for any number of worker processes; the summary counts pairs and ties.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language_data.h"
#include "opponent/lexicon.h"
#include "opponent/opponent_language.h"
#include "tests/support/shell_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"
#include "tools/self_play_pool.h"
#include "tools/self_play_setup.h"
#include "tools/self_play_summary.h"

namespace {

// Plays whole games between two computer players and checks the records they leave, then checks
// the summary's arithmetic on hand-made records. The fixture has to write the game folder and the
// word list below before it loads the language, and it takes both players from the loaded leave
// table before changing one of them. The options then point at those players and at the lexicon,
// and the tests hand them to the game functions. In a game's record, scores and turns are indexed
// by player, the racks by seat.
const std::string Words =
    "AB\nBA\nAD\nHA\nHI\nID\nBE\nDE\nFA\nHE\nEH\nAH\nCAB\nBAD\nDAB\nACE\nBEE\nFED\nHAD\nBIG\nDIG\nFIG\nGAB\n"
    "HIDE\nBEAD\nCAGE\nFACE\nDEAF\nGIBE\nBADGE\nCHIDE\n";

class SelfPlayGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell_testing::writeGameFolder();
        // This has to precede the load below, which reads from the current folder; the ScratchDir
        // member has already made that a scratch folder.
        testing_support::writeFile("sys/lang/dic.ita", Words);
        std::string problem;
        ASSERT_TRUE(loadSelfPlayLanguage(".", "ita", words, problem)) << problem;
        ASSERT_TRUE(selfPlayerNamed("greedy", words.leave, greedy, problem));
        ASSERT_TRUE(selfPlayerNamed("equity", words.leave, equity, problem));
        // Keeping jokers and vowels is worth something, so the two players differ.
        equity.leave.keepFirst[JokerLeaveSlot] = 800;
        equity.leave.keepFirst['E' - 'A'] = 150;
        equity.leave.exchange = 100;
        // The options keep addresses, not copies, so the players must stay alive while a game
        // runs; as fixture members they do.
        options.graph = &fullLexicon(words);
        options.players[0] = &equity;
        options.players[1] = &greedy;
    }

    testing_support::ScratchDir dir;
    testing_support::QuietStdout quiet;
    OpponentLanguage words;
    SelfPlayer greedy, equity;
    SelfPlayOptions options;
};

TEST_F(SelfPlayGamesTest, GamesKeepEveryTileAndEndWhenNobodyCanMove) {
    for (bool swapped : {false, true}) {
        // Both rounds ask for the same deal, so only the player who opens changes.
        const SelfPlayGame game = playSelfPlayGame(options, selfPlayDeal(7, 0), swapped);
        EXPECT_EQ(game.refused, 0);
        ASSERT_LT(static_cast<int>(game.turnLog.size()), options.maxTurns) << "the game never ended";
        EXPECT_EQ(game.ended.bag.count, 0);
        // Every tile is on the board, on a rack or in the bag.
        std::size_t tiles = static_cast<std::size_t>(game.ended.bag.count);
        // Only occupancy counts, not the letter: a laid joker shows the letter it was played as
        // and is still one tile.
        for (std::uint8_t square : game.ended.board.square) tiles += square != 0 ? 1 : 0;
        for (int seat = 0; seat < 2; ++seat)
            for (int k = 0; k < RackSize; ++k) tiles += game.ended.seats[seat].rack[k] != 0 ? 1 : 0;
        EXPECT_EQ(tiles, letterSet.size());
        // The scores are the sums of the turns, the player in the first seat opens.
        std::int32_t sums[2] = {};
        std::int16_t turns[2] = {};
        for (const SelfPlayTurn& turn : game.turnLog) {
            sums[turn.player] += turn.score;
            ++turns[turn.player];
        }
        EXPECT_EQ(game.turnLog.front().player, swapped ? 1 : 0);
        for (int player = 0; player < 2; ++player) {
            EXPECT_EQ(game.score[player], sums[player]);
            EXPECT_EQ(game.turns[player], turns[player]);
        }
        EXPECT_GT(game.score[0] + game.score[1], 0);
    }
}

TEST_F(SelfPlayGamesTest, ResultsDoNotDependOnTheNumberOfWorkers) {
    SelfPlayRun run;
    run.seed = 3;
    // A pair yields two games, so three pairs give the six results expected below.
    run.pairs = 3;
    run.workers = 1;
    const std::vector<SelfPlayGame> alone = playSelfPlayGames(options, run);
    run.workers = 4;
    const std::vector<SelfPlayGame> shared = playSelfPlayGames(options, run);
    ASSERT_EQ(alone.size(), 6u);
    ASSERT_EQ(shared.size(), alone.size());
    bool dealsDiffer = false;
    for (std::size_t game = 0; game < alone.size(); ++game) {
        EXPECT_EQ(alone[game].score[0], shared[game].score[0]) << "game " << game;
        EXPECT_EQ(alone[game].score[1], shared[game].score[1]) << "game " << game;
        EXPECT_EQ(alone[game].turnLog.size(), shared[game].turnLog.size()) << "game " << game;
        dealsDiffer = dealsDiffer || alone[game].score[0] != alone[0].score[0];
    }
    EXPECT_TRUE(dealsDiffer) << "every game was dealt the same";
}

// Both players get the same number of turns, so the first player's gain per turn is (first -
// second) / turns: finished(40, 20, 10) gives 2.
SelfPlayGame finished(std::int32_t first, std::int32_t second, std::int16_t turns) {
    SelfPlayGame game;
    game.score[0] = first;
    game.score[1] = second;
    game.turns[0] = game.turns[1] = turns;
    return game;
}

TEST(SelfPlaySummaryTest, WinsTiesAndPointsPerTurnOverPairs) {
    struct Case {
        const char* what;
        std::vector<SelfPlayGame> games;
        double winRate, tieRate, gain;
        bool noMargin;
    };
    // Two consecutive games make a pair. In the last case the first pair is split, a win rate of
    // 0.5 and a gain of (2 - 2) / 2 = 0, and the second is won twice, 1.0 and 2. The means are
    // 0.75 and 1.0, and as the pairs disagree the margin is not zero. The other cases hold a
    // single pair and expect a margin of zero.
    const Case cases[] = {
        {"every game won", {finished(30, 10, 10), finished(40, 20, 10)}, 1.0, 0.0, 2.0, true},
        {"a tie counts half", {finished(10, 10, 5), finished(10, 10, 5)}, 0.5, 1.0, 0.0, true},
        {"one pair split, one won",
         {finished(30, 10, 10), finished(10, 30, 10), finished(30, 10, 10), finished(30, 10, 10)},
         0.75,
         0.0,
         1.0,
         false},
    };
    for (const Case& c : cases) {
        const SelfPlaySummary summary = summarizeSelfPlay(c.games);
        EXPECT_DOUBLE_EQ(summary.winRate.value, c.winRate) << c.what;
        EXPECT_DOUBLE_EQ(summary.tieRate, c.tieRate) << c.what;
        EXPECT_DOUBLE_EQ(summary.pointsPerTurnGain.value, c.gain) << c.what;
        EXPECT_EQ(summary.winRate.margin == 0.0, c.noMargin) << c.what;
    }
}

}  // namespace
