// The shipped data files keep the rules the game's loaders rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

using testing_support::readFile;

namespace {

// Reads from the source tree, not from the game folder the build fills; the path is relative to
// the source root.
std::string shipped(const std::string& path) { return readFile(std::string(LEXITURA_SOURCE_DIR) + "/" + path); }

// A line feed ends a line and does not start another: "a\nb" and "a\nb\n" both give two lines,
// while "a\n\nb" gives three with an empty one in the middle. Empty text gives no lines.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// ---- Menu texts --------------------------------------------------------------

struct MenuFile {
    // Relative to the source root, as shipped() takes it.
    const char* path;
    const char* humanKind;
    const char* down;      // entry 12, the one with an accent in Italian
    const char* beginner;  // entry 16, the first level's name
};

class MenuTexts : public testing::TestWithParam<MenuFile> {};

// Sixteen menu lines and four level names make the 20 lines. Counting the line feeds as well shows
// that the last line is ended too.
TEST_P(MenuTexts, TheSixteenLinesAndTheLevelNamesShortLatin1Lines) {
    const std::string text = shipped(GetParam().path);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 20);
    const std::vector<std::string> lines = splitLines(text);
    // An ASSERT, because the checks below index up to lines[19].
    ASSERT_EQ(lines.size(), 20u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(line.empty());
        // Fits the options screen between the label and the value columns.
        EXPECT_LE(line.size(), 28u);
        for (const char byte : line) {
            // Plain char may be signed: byte 0xF9 would then be -7 and fail the test for 0xA0 and
            // above.
            const auto b = static_cast<unsigned char>(byte);
            EXPECT_TRUE((b >= 0x20 && b <= 0x7E) || b >= 0xA0) << "byte " << int(b);
        }
    }
    EXPECT_EQ(lines[7], "CPU");
    EXPECT_EQ(lines[8], GetParam().humanKind);
    // The Italian word ends in the single Latin-1 byte F9. Saved as UTF-8 the file would hold C3
    // B9 there and fail.
    EXPECT_EQ(lines[12], GetParam().down);
    // A computer seat's row says "CPU" and its level in the value column.
    for (int level = 0; level < 4; ++level) EXPECT_LE(lines[16 + level].size(), 12u) << lines[16 + level];
    EXPECT_EQ(lines[16], GetParam().beginner);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuTexts,
                         testing::Values(MenuFile{"sys/lang/mnu.ita", "Umano", "Gi\xF9", "Principiante"},
                                         MenuFile{"sys/lang/mnu.eng", "Human", "Down", "Beginner"}));

// ---- Tile sets ---------------------------------------------------------------

class TileSets : public testing::TestWithParam<const char*> {};

// The digits 0 and 1 are the two jokers, one of each. A line feed at the end of the file would be
// caught by the last check, as it is outside the allowed set.
TEST_P(TileSets, LettersAndTwoJokersWithoutLineEnd) {
    const std::string tiles = shipped(GetParam());
    EXPECT_GE(tiles.size(), 100u);
    EXPECT_LE(tiles.size(), 200u);
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), '0'), 1);
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), '1'), 1);
    EXPECT_EQ(tiles.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"), std::string::npos);
}

TEST_P(TileSets, VowelsAreTheCommonestTiles) {
    const std::string tiles = shipped(GetParam());
    // Indexing a letter that never occurs gives 0, so a set without one of the rare letters still
    // compares correctly.
    std::map<char, long> count;
    for (const char t : tiles) ++count[t];
    for (const char vowel : {'A', 'E', 'I', 'O'})
        for (const char rare : {'Q', 'Z', 'H', 'B', 'F'}) EXPECT_GT(count[vowel], count[rare]) << vowel << rare;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TileSets, testing::Values("sys/lang/let.ita", "sys/lang/let.eng"));

TEST(TileSets, ItalianHasNoForeignLetters) {
    EXPECT_EQ(shipped("sys/lang/let.ita").find_first_of("JKWXY"), std::string::npos);
}

// ---- Premium table -----------------------------------------------------------

TEST(PremiumTable, SeventeenRowsOfSeventeenDigits) {
    const std::string text = shipped("sys/table.txt");
    // Each row is 17 digits and a line feed, 18 bytes, so the file has 306. CR LF line ends would
    // make it 323.
    ASSERT_EQ(text.size(), 17u * 18u);
    const std::vector<std::string> rows = splitLines(text);
    ASSERT_EQ(rows.size(), 17u);
    for (const std::string& row : rows) {
        EXPECT_EQ(row.size(), 17u);
        EXPECT_EQ(row.find_first_not_of("012345"), std::string::npos) << row;
    }
}

// Compares each square with its four mirror images. Square (2,7), for example, must match (14,7),
// (2,9), (7,2) and (9,14).
TEST(PremiumTable, SameUnderTheBoardsEightSymmetries) {
    const std::vector<std::string> rows = splitLines(shipped("sys/table.txt"));
    ASSERT_EQ(rows.size(), 17u);
    // The row index is unchecked and relies on the ASSERT above; at() on the column throws for a
    // short row instead of reading past it.
    auto at = [&](int i, int j) { return rows[i].at(j); };
    for (int i = 0; i < 17; ++i)
        for (int j = 0; j < 17; ++j) {
            SCOPED_TRACE(testing::Message() << "square " << i << "," << j);
            const char kind = at(i, j);
            EXPECT_EQ(kind, at(16 - i, j));
            EXPECT_EQ(kind, at(i, 16 - j));
            EXPECT_EQ(kind, at(j, i));
            EXPECT_EQ(kind, at(16 - j, 16 - i));
            // The three rotations follow from the reflections above.
        }
}

TEST(PremiumTable, LetterPremiumsCommonerThanWordPremiums) {
    const std::string text = shipped("sys/table.txt");
    // Kinds 2 and 3 are the letter premiums, 4 and 5 the word premiums.
    const auto letter = std::count(text.begin(), text.end(), '2') + std::count(text.begin(), text.end(), '3');
    const auto word = std::count(text.begin(), text.end(), '4') + std::count(text.begin(), text.end(), '5');
    EXPECT_GT(word, 0);
    // With the 16 word premiums allowed below, at least 49 letter premiums would be needed.
    EXPECT_GT(letter, 3 * word);
    EXPECT_LE(word, 16);
    // Plain squares are written one way only.
    EXPECT_EQ(text.find('1'), std::string::npos);
}

}  // namespace
