// The engine on the real word lists and the shipped tables, over positions
// of games it plays against itself: the search's choice is the best listed
// move, listed moves are accepted by playMove with their scores, and
// neither the index build nor the search writes on standard output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "lang/dictionary.h"
#include "lang/language.h"
#include "opponent/lexicon.h"
#include "opponent/move_generator.h"
#include "opponent/move_search.h"
#include "opponent/opponent_language.h"
#include "opponent/rack_leave.h"
#include "tests/support/captured_stream.h"
#include "tests/support/move_oracle.h"
#include "tests/support/opponent_games.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

namespace {

class RealPositionsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(here_, sizeof here_), nullptr);
        ASSERT_EQ(chdir(LEXITURA_GAME_DIR), 0);
        currentGame.language = static_cast<std::int16_t>(GetParam());
        {
            testing_support::QuietStdout quiet;
            loadDictionary(currentGame.language);
        }
        letterSet_ = testing_support::readFile(std::string("sys/lang/let.") + languageCode(currentGame.language));
        premiums_ = opponent_games::premiumTable(testing_support::readFile("sys/table.txt"));
    }
    void TearDown() override { ASSERT_EQ(chdir(here_), 0); }

    std::string letterSet_;
    PremiumGrid premiums_{};

private:
    char here_[4096];
};

// Standard output is a file while the engine works; nothing may reach it.
TEST_P(RealPositionsTest, IndexAndSearchWriteNothing) {
    testing_support::CapturedStream written(STDOUT_FILENO);
    OpponentLanguage words = openOpponentLanguage(currentGame.language);
    const std::vector<OpponentPosition> positions = opponent_games::selfPlayPositions(
        fullLexicon(words), words.leave, letterSet_, premiums_, 1, testing_support::UnderAddressSanitizer ? 3 : 6);
    for (const OpponentPosition& position : positions) {
        chooseMove(position, fullLexicon(words), words.leave);
        listLegalMoves(opponent_games::withBothJokers(position), fullLexicon(words), words.leave);
    }
    EXPECT_EQ(written.text().size(), 0u);
    EXPECT_GT(fullLexicon(words).wordCount, 50000u);
    EXPECT_NE(words.leave.exchange, 0);  // the shipped table was read
}

TEST_P(RealPositionsTest, SearchChoosesTheBestListedMoveAndTheRulesAcceptTheMoves) {
    const Lexicon graph = buildLexiconFromDictionary();
    RackLeave leave;
    ASSERT_TRUE(parseRackLeave(
        testing_support::readFile(std::string("sys/lang/lve.") + languageCode(currentGame.language)).c_str(), leave));
    std::vector<OpponentPosition> positions;
    const int turns = testing_support::UnderAddressSanitizer ? 6 : 12;
    for (std::uint64_t seed : {2u, 3u}) {
        const std::vector<OpponentPosition> game =
            opponent_games::selfPlayPositions(graph, leave, letterSet_, premiums_, seed, turns);
        positions.insert(positions.end(), game.begin(), game.end());
    }
    ASSERT_GE(positions.size(), static_cast<std::size_t>(2 * turns - 4));
    const int sampled = testing_support::UnderAddressSanitizer ? 4 : 12;
    int movesTried = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Every other position also with both jokers, where moves are most numerous.
        const OpponentPosition position = i % 2 ? opponent_games::withBothJokers(positions[i]) : positions[i];
        const std::vector<PlannedMove> listed = listLegalMoves(position, graph, leave);
        const OpponentChoice choice = chooseMove(position, graph, leave);
        if (listed.empty()) {
            EXPECT_TRUE(choice.exchange);
            continue;
        }
        const PlannedMove best = *std::min_element(listed.begin(), listed.end(), betterMove);
        EXPECT_EQ(move_oracle::boardKey(choice.move), move_oracle::boardKey(best)) << "position " << i;
        EXPECT_EQ(choice.move.equity, best.equity);
        // The best move and a spread of the others, through the rules.
        std::vector<PlannedMove> tried = {best};
        for (int k = 0; k < sampled; ++k) tried.push_back(listed[listed.size() * k / sampled]);
        for (const PlannedMove& move : tried) {
            std::int32_t points = -1;
            EXPECT_TRUE(move_oracle::playPlanned(position, move, &points)) << move_oracle::boardKey(move);
            EXPECT_EQ(points, move.score) << move_oracle::boardKey(move);
            ++movesTried;
        }
    }
    EXPECT_GT(movesTried, 40);
}

INSTANTIATE_TEST_SUITE_P(Languages, RealPositionsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 0 ? "ita" : "eng"; });

}  // namespace
