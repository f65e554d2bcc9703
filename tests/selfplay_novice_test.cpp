// The Beginner and the novice it is measured against: on positions where
// the best move reads backwards, uses a word outside the common vocabulary
// or sits on a word premium, both lay a forwards-reading word of the
// vocabulary and leave the premium alone; with the bag all but empty and
// none of its words fitting, the Beginner plays from the full list (read
// backwards if it must) where the novice is stuck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "tests/support/words_formed.h"
#include "tools/novice_player.h"

namespace {

struct Tile {
    int row, col;
    char letter;
};
struct LetterValue {
    char letter;
    std::int16_t value;
};
struct Square {
    int row, col;
};

// A position after the first move: the tiles on the board, the rack, every
// letter worth 1 but those given, and word premiums on the squares given.
OpponentPosition handPosition(const std::vector<Tile>& board, const char* rack, const std::vector<LetterValue>& values,
                              const std::vector<Square>& fivefold, int bagCount) {
    OpponentPosition position;
    position.firstMove = false;
    for (const Tile& tile : board) position.board.square[squareIndex(tile.row, tile.col)] = tile.letter;
    std::copy(rack, rack + RackSize, position.rack);
    for (std::int16_t& value : position.letterValues) value = 1;
    for (const LetterValue& value : values) position.letterValues[value.letter - 'A'] = value.value;
    for (const Square& square : fivefold) position.premiums.kind[squareIndex(square.row, square.col)] = PremiumMoveFive;
    position.bagCount = static_cast<std::int16_t>(bagCount);
    return position;
}

using words_formed::wordsOnBoard;

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
}

TEST(NoviceAndBeginnerTest, TheyLayForwardsReadingWordsOfTheVocabularyWhereTheBestMoveDoesNot) {
    RackLeave noLeave;
    struct Case {
        const char* what;
        std::vector<std::string> full, vocabulary;
        std::vector<Tile> board;
        const char* rack;
        std::vector<LetterValue> values;
        std::vector<Square> fivefold;  // the word premiums
        const char* strongPlays;       // the best move's main word as it reads
    };
    const Case cases[] = {
        // RATS before the S reads STAR backwards, on the premium.
        {"backwards", {"STAR"}, {"STAR"}, {{8, 8, 'S'}}, "RATVVVVV", {}, {{8, 5}, {5, 8}}, "RATS"},
        // QAT is worth more but is no common word.
        {"vocabulary", {"ZOO", "QAT"}, {"ZOO"}, {{8, 8, 'T'}, {2, 2, 'Z'}}, "QAOOVVVV", {{'Q', 8}}, {}, "QAT"},
        // AN on the premium is worth 15, the four moves with Q or Z 10 each.
        {"premium",
         {"QI", "ZI", "AN"},
         {"QI", "ZI", "AN"},
         {{8, 8, 'I'}, {3, 3, 'N'}},
         "QZAVVVVV",
         {{'Q', 10}, {'Z', 10}, {'A', 3}},
         {{3, 2}, {2, 3}},
         "AN"},
    };
    for (const Case& c : cases) {
        const Lexicon full = buildLexicon(c.full), vocabulary = buildLexicon(c.vocabulary);
        const LevelWords words{&full, &vocabulary, &noLeave};
        const OpponentPosition position = handPosition(c.board, c.rack, c.values, c.fivefold, 40);
        const OpponentChoice strong = chooseLevelMove(PlayLevel::Strong, position, words, 1);
        ASSERT_FALSE(strong.exchange) << c.what;
        EXPECT_EQ(wordsOnBoard(position.board, strong.move).front(), c.strongPlays) << c.what;
        for (std::uint64_t seed = 0; seed < 12; ++seed) {
            struct Played {
                const char* who;
                OpponentChoice choice;
            };
            const Played played[] = {{"beginner", chooseLevelMove(PlayLevel::Beginner, position, words, seed)},
                                     {"novice", chooseNoviceMove(position, vocabulary, full, seed)}};
            for (const Played& p : played) {
                ASSERT_FALSE(p.choice.exchange) << c.what << ", " << p.who;
                const std::vector<std::string> formed = wordsOnBoard(position.board, p.choice.move);
                ASSERT_FALSE(formed.empty());
                for (const std::string& word : formed)
                    EXPECT_EQ(readRun(vocabulary, word.c_str(), static_cast<int>(word.size())),
                              LexiconReading::Forwards)
                        << c.what << ", " << p.who << ", seed " << seed << ": " << joined(formed);
            }
            // The beginner never goes for the premium; the novice only on
            // the turns it sees it.
            EXPECT_EQ(wordPremiumOf(position.premiums, played[0].choice.move), 1) << c.what << ", seed " << seed;
        }
    }
}

TEST(NoviceAndBeginnerTest, WithTheBagAllButEmptyTheBeginnerPlaysFromTheFullList) {
    // Only ZOO is common and the rack cannot make it. The Beginner exchanges
    // while the bag can renew its rack; from a bag of less than a rack it
    // plays the full list's QAT forwards, and where that only fits read
    // backwards (the T in the corner), backwards. The novice is stuck.
    const Lexicon full = buildLexicon({"ZOO", "QAT"});
    const Lexicon vocabulary = buildLexicon({"ZOO"});
    RackLeave noLeave;
    const LevelWords words{&full, &vocabulary, &noLeave};
    struct Case {
        std::vector<Tile> board;
        const char* rack;
        int bagCount;
        const char* played;  // the main word as it reads, "" for an exchange
    };
    const Case cases[] = {
        {{{8, 8, 'T'}}, "QAVVVVVV", 40, ""},   {{{8, 8, 'T'}}, "QAVVVVVV", 8, ""},
        {{{8, 8, 'T'}}, "QAVVVVVV", 7, "QAT"}, {{{8, 8, 'T'}}, "QAVVVVVV", 0, "QAT"},
        {{{0, 0, 'T'}}, "QAVVVVVV", 0, "TAQ"}, {{{0, 0, 'T'}}, "VVVVVVVV", 0, ""},
    };
    for (const Case& c : cases) {
        const OpponentPosition position = handPosition(c.board, c.rack, {}, {}, c.bagCount);
        const OpponentChoice beginner = chooseLevelMove(PlayLevel::Beginner, position, words, 5);
        const std::string played = beginner.exchange ? "" : wordsOnBoard(position.board, beginner.move).front();
        EXPECT_EQ(played, c.played) << c.rack << ", bag " << c.bagCount;
        EXPECT_TRUE(chooseNoviceMove(position, vocabulary, full, 5).exchange) << c.rack << ", bag " << c.bagCount;
    }
}

}  // namespace
