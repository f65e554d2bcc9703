// The computer's levels: on positions of real games every level's move is
// accepted by the rules with its score, the beginner's words are all of the
// common vocabulary, the kept best moves are the best listed; on small
// positions the beginner keeps to its words; the champion chooses the same
// for a seed and sees nothing of the other racks or the bag.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/move.h"
#include "game/new_game.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "opponent/move_generator.h"
#include "opponent/opponent_language.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "tests/support/move_oracle.h"
#include "tests/support/opponent_games.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"
#include "tests/support/words_formed.h"

namespace {

constexpr PlayLevel Levels[] = {PlayLevel::Beginner, PlayLevel::Casual, PlayLevel::Strong, PlayLevel::Champion};

class PlayLevelTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        resetProgramState();
        ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
        ASSERT_EQ(chdir(LEXITURA_GAME_DIR), 0);
        currentGame.language = static_cast<std::int16_t>(GetParam());
        testing_support::QuietStdout quiet;
        loadLanguageResources(currentGame.language);
        words_ = openOpponentLanguage(currentGame.language);
        letterSet_ = letterSet;
        premiums_ = opponent_games::premiumTable(testing_support::readFile("sys/table.txt"));
    }
    void TearDown() override {
        ASSERT_EQ(chdir(here_), 0);
        resetProgramState();
    }

    // Positions of a game of the strong level against itself, with the
    // letter set's counts a seat sees.
    std::vector<OpponentPosition> positions(std::uint64_t seed, int turns) const {
        std::vector<OpponentPosition> faced =
            opponent_games::selfPlayPositions(fullLexicon(words_), words_.leave, letterSet_, premiums_, seed, turns);
        for (OpponentPosition& position : faced)
            for (char tile : letterSet_) {
                const int slot = tile == '0' || tile == '1' ? JokerLeaveSlot : tile - 'A';
                if (slot >= 0 && slot < 27) ++position.setCounts[slot];
            }
        return faced;
    }

    std::string letterSet_;
    mutable OpponentLanguage words_;  // the language's indexes and leave table
    PremiumGrid premiums_{};

private:
    char here_[4096];
};

TEST_P(PlayLevelTest, EveryLevelPlaysMovesTheRulesAcceptAndTheEasierOnesTheirOwnWords) {
    const int turns = testing_support::UnderAddressSanitizer ? 5 : 12;
    std::vector<OpponentPosition> faced = positions(4, turns);
    ASSERT_GE(faced.size(), static_cast<std::size_t>(turns - 2));
    const LevelWords words = levelWordsOf(words_);
    ASSERT_GT(words.vocabulary->wordCount, 3000u);
    int moves = 0;
    for (std::size_t i = 0; i < faced.size(); ++i) {
        const OpponentPosition position = i % 3 == 2 ? opponent_games::withBothJokers(faced[i]) : faced[i];
        for (PlayLevel level : Levels) {
            const OpponentChoice choice = chooseLevelMove(level, position, words, positionSeed(position));
            if (choice.exchange) continue;
            std::int32_t points = -1;
            EXPECT_TRUE(move_oracle::playPlanned(position, choice.move, &points))
                << "level " << static_cast<int>(level) << ", position " << i;
            EXPECT_EQ(points, choice.move.score) << "level " << static_cast<int>(level) << ", position " << i;
            ++moves;
            if (level == PlayLevel::Strong || level == PlayLevel::Champion) continue;
            // Casual reads the common words either way, the Beginner forwards only.
            for (const std::string& word : words_formed::wordsOnBoard(position.board, choice.move)) {
                const LexiconReading reading = readRun(*words.vocabulary, word.c_str(), static_cast<int>(word.size()));
                if (level == PlayLevel::Beginner)
                    EXPECT_EQ(reading, LexiconReading::Forwards) << word << ", position " << i;
                else
                    EXPECT_NE(reading, LexiconReading::NotAWord) << word << ", position " << i;
            }
        }
    }
    EXPECT_GT(moves, 3 * turns);
}

TEST_P(PlayLevelTest, TheKeptBestMovesAreTheBestListed) {
    const std::vector<OpponentPosition> faced = positions(5, testing_support::UnderAddressSanitizer ? 4 : 10);
    for (std::size_t i = 0; i < faced.size(); ++i) {
        const OpponentPosition position = i % 2 ? opponent_games::withBothJokers(faced[i]) : faced[i];
        std::vector<PlannedMove> listed = listLegalMoves(position, fullLexicon(words_), words_.leave);
        std::sort(listed.begin(), listed.end(), betterMove);
        MoveSearch search;
        startMoveSearch(search, position, fullLexicon(words_), words_.leave, ChampionCandidates);
        while (!continueMoveSearch(search, 5000)) {
        }
        const std::size_t kept = std::min(listed.size(), static_cast<std::size_t>(ChampionCandidates));
        ASSERT_EQ(search.collector.top.size(), kept) << "position " << i;
        for (std::size_t k = 0; k < kept; ++k)
            EXPECT_EQ(move_oracle::boardKey(search.collector.top[k]), move_oracle::boardKey(listed[k]))
                << "position " << i << ", move " << k;
    }
}

TEST_P(PlayLevelTest, TheChampionChoosesTheSameForASeedAndSeesNoOtherRack) {
    Game game = currentGame;
    game.playerCount = 2;
    {
        testing_support::QuietStdout quiet;
        startNewGame(game);
    }
    const LevelWords words = levelWordsOf(words_);
    // A few moves in, so the board has words to play against.
    for (int turn = 0; turn < 4; ++turn) {
        game.currentSeat = seatToMove(game);
        const OpponentChoice choice =
            chooseLevelMove(PlayLevel::Strong, seatPosition(game, game.currentSeat), words, 1);
        if (choice.exchange) {
            exchangeRack(game);
            continue;
        }
        game.board = boardWithMove(game.board, choice.move);
        game.firstMovePending = 0;
        ++game.turnCount;
    }
    const int seat = seatToMove(game);
    const OpponentChoice first = chooseLevelMove(PlayLevel::Champion, seatPosition(game, seat), words, 77);
    const OpponentChoice again = chooseLevelMove(PlayLevel::Champion, seatPosition(game, seat), words, 77);
    ASSERT_FALSE(first.exchange);
    EXPECT_EQ(move_oracle::boardKey(first.move), move_oracle::boardKey(again.move));
    // The other seat's rack and the order of the bag are what the champion
    // must not see: change them all and it chooses the same.
    Player& other = game.seats[1 - seat];
    std::reverse(game.bag.tiles, game.bag.tiles + game.bag.count);
    for (int k = 0; k < RackSize && k < game.bag.count; ++k) std::swap(other.rack[k], game.bag.tiles[k]);
    const OpponentChoice blind = chooseLevelMove(PlayLevel::Champion, seatPosition(game, seat), words, 77);
    EXPECT_EQ(move_oracle::boardKey(first.move), move_oracle::boardKey(blind.move));
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayLevelTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "ita" : "eng"; });

TEST(ChampionUnseenTilesTest, ALetterSeenMoreOftenThanTheSetHoldsItShowsAJoker) {
    // The set holds one B and two jokers; the board shows two Bs, so one of
    // them is a joker: the tiles the champion cannot see are one joker, and
    // every rack it draws for the next seat holds that joker alone.
    const Lexicon graph = buildLexicon({"AB", "BA", "AA", "ABA"});
    RackLeave noLeave;
    const LevelWords words{&graph, nullptr, &noLeave};
    OpponentPosition position;
    position.firstMove = false;
    position.board.square[squareIndex(8, 8)] = 'B';
    position.board.square[squareIndex(2, 2)] = 'B';
    std::fill(position.rack, position.rack + RackSize, static_cast<std::uint8_t>('A'));
    for (std::int16_t& value : position.letterValues) value = 1;
    position.setCounts[0] = RackSize;
    position.setCounts['B' - 'A'] = 1;
    position.setCounts[JokerLeaveSlot] = 2;
    position.bagCount = 1;
    LevelSearch search;
    startLevelSearch(search, PlayLevel::Champion, position, words, 5);
    while (!continueLevelSearch(search, 1L << 30)) {
    }
    ASSERT_EQ(search.racks.size(), static_cast<std::size_t>(ChampionSamples));
    for (const auto& rack : search.racks) {
        const auto jokers =
            std::count_if(rack.begin(), rack.end(), [](std::uint8_t t) { return t == '0' || t == '1'; });
        const auto tiles = std::count_if(rack.begin(), rack.end(), [](std::uint8_t t) { return t != 0; });
        EXPECT_EQ(jokers, 1);
        EXPECT_EQ(tiles, 1);
    }
}

TEST(BeginnerWordsTest, TheBeginnerPlaysOnlyCommonWords) {
    // QAT scores most, but only ZOO is common: the beginner and casual play
    // ZOO, or exchange when the rack makes no common word; Strong plays QAT.
    const Lexicon full = buildLexicon({"ZOO", "QAT"});
    const Lexicon common = buildLexicon({"ZOO"});
    RackLeave noLeave;
    const LevelWords withTable{&full, &common, &noLeave};
    struct Case {
        const char* rack;
        PlayLevel level;
        const char* played;  // "" for an exchange
    };
    const Case cases[] = {
        {"QATZOOVV", PlayLevel::Beginner, "ZOO"}, {"QATVVVVV", PlayLevel::Beginner, ""},
        {"QATZOOVV", PlayLevel::Strong, "QAT"},   {"QATZOOVV", PlayLevel::Casual, "ZOO"},
        {"QATVVVVV", PlayLevel::Casual, ""},
    };
    for (const Case& c : cases) {
        OpponentPosition position;
        std::copy(c.rack, c.rack + RackSize, position.rack);
        for (std::int16_t& value : position.letterValues) value = 1;
        position.letterValues['Q' - 'A'] = 8;
        const OpponentChoice choice = chooseLevelMove(c.level, position, withTable, 3);
        const std::string played = choice.exchange ? "" : std::string(choice.move.tiles, choice.move.tiles + 3);
        EXPECT_EQ(played, c.played) << c.rack << ", level " << static_cast<int>(c.level);
    }
}

}  // namespace

TEST(ChampionExchangeTest, AnExchangeIsJudgedByTheRepliesItLeaves) {
    // The Q on the fivefold square left of the I makes 60; exchanging is
    // worth 65 by the table, so Strong exchanges. But every tile the
    // champion cannot see is a Z, and after an exchange the next seat lays
    // it on that square for 100; after the Q there, it makes 20 above the
    // I. So the champion lays the Q, unless the exchange is worth so much
    // that even 100 points given away do not outweigh it.
    const Lexicon graph = buildLexicon({"QI", "ZI"});
    OpponentPosition position;
    position.firstMove = false;
    position.board.square[squareIndex(8, 8)] = 'I';
    position.premiums.kind[squareIndex(8, 7)] = PremiumMoveFive;
    std::copy_n("QVVVVVVV", RackSize, position.rack);
    for (std::int16_t& value : position.letterValues) value = 1;
    position.letterValues['Q' - 'A'] = 12;
    position.letterValues['Z' - 'A'] = 20;
    position.setCounts['Q' - 'A'] = 1;
    position.setCounts['V' - 'A'] = 7;
    position.setCounts['I' - 'A'] = 1;
    position.setCounts['Z' - 'A'] = 9;
    position.bagCount = RackSize;
    struct Case {
        std::int32_t exchangeValue;
        bool championExchanges;
    };
    for (const Case& c : {Case{6500, false}, Case{20000, true}}) {
        RackLeave leave;
        leave.exchange = c.exchangeValue;
        const LevelWords words{&graph, nullptr, &leave};
        EXPECT_TRUE(chooseLevelMove(PlayLevel::Strong, position, words, 1).exchange);
        const OpponentChoice champion = chooseLevelMove(PlayLevel::Champion, position, words, 1);
        EXPECT_EQ(champion.exchange, c.championExchanges) << c.exchangeValue;
        if (!champion.exchange) {
            EXPECT_EQ(champion.move.row, 8);
            EXPECT_EQ(champion.move.col, 7);
            EXPECT_EQ(champion.move.score, 60);
        }
    }
}
