// The letter set, the bag's shuffle and the rack operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "lang/dictionary.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/refused_file.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using testing_support::expectRefused;
using testing_support::readFile;
using testing_support::RefusedFile;
using testing_support::refusedFileName;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// Follows the tiles from the language's letter file into the bag, through the shuffle and on to a
// player's rack and back. The shuffle takes its seeds from the clock and the start time, so the
// fixture pins both, and a generator and shuffle written out again here predict the exact order.
// The helpers set the bag and rack byte by byte and read them back as strings, empty positions
// included. Counting clock reads tells how many shuffles ran, at two reads each. The last tests
// load a whole language and check the order of its files.
constexpr std::int64_t StartTime = 1234567;

// The generator and the shuffle worked out again from their description, to
// pin the exact order of the exchanges.
struct ReferenceGenerator {
    std::uint64_t state = 1;
    void seed(std::uint32_t s) { state = s; }
    std::int32_t next() {
        // The product wraps at 64 bits, which unsigned arithmetic allows and the sequence depends
        // on.
        state = state * 6364136223846793005ULL + 1;
        // The upper half of the state without its top bit, so the value is not negative. After
        // seed 0 the state becomes 1, its upper half is 0, and the first value is 0.
        return static_cast<std::int32_t>((state >> 32) & 0x7fffffff);
    }
};

// The first seed gives the number of exchanges and the second the step, each 0 to 9999; the
// exchanges go on drawing from the second seed's sequence. The bag must not be empty, as indices
// are taken modulo its size.
void referenceShuffle(std::string& bag, std::uint32_t firstSeed, std::uint32_t secondSeed) {
    ReferenceGenerator g;
    const long long n = static_cast<long long>(bag.size());
    g.seed(firstSeed);
    const long long swaps = g.next() % 10000;
    g.seed(secondSeed);
    const long long step = g.next() % 10000;
    // Starting at the number of exchanges keeps the span above zero whenever the loop runs: with 0
    // exchanges, the division by it is not reached.
    long long span = swaps;
    for (long long s = 0; s < swaps; ++s) {
        // Two statements and not two calls inside the exchange, because the order in which
        // arguments are evaluated is not fixed and the first value must go to a.
        const long long a = g.next();
        const long long b = g.next();
        // With 5 exchanges in a bag of 26, the first b falls on positions 0 to 4 only, while a can
        // be any tile. The span then grows, and the second modulo brings b back into the bag.
        std::swap(bag[static_cast<std::size_t>(a % n)], bag[static_cast<std::size_t>((b % span) % n)]);
        span += step + 1;
    }
}

// In a fresh headless run at frame 0 the processor clock's k-th read gives k
// and the calendar time is StartTime, so shuffle number s (from 0) seeds with
// 2s x StartTime and (2s + 1) x StartTime.
std::uint32_t seedOfRead(std::uint32_t read) { return read * static_cast<std::uint32_t>(StartTime); }

// The bag the tests work on, and how much of its storage a case looks at.
TileBag& bag() { return currentGame.bag; }
// Set by setBag() and not reset between tests, so storageText() means something only after
// setBag() in the same test.
std::size_t storageInUse = 0;

std::string bagText() { return std::string(bag().tiles, bag().tiles + bag().count); }

std::string storageText() { return std::string(bag().tiles, bag().tiles + storageInUse); }

// Takes one byte more than the rack's eight positions, so the checks also see that the ninth stays
// zero.
std::string rackText(const Player& p) { return std::string(reinterpret_cast<const char*>(p.rack), RackSize + 1); }

// The count may be smaller than the storage given: the bytes beyond it are there to show whether
// an operation touches what is outside the bag. The storage must fit the bag's array, as nothing
// checks it here.
void setBag(const std::string& storage, int count) {
    bag() = TileBag{};
    std::copy(storage.begin(), storage.end(), bag().tiles);
    storageInUse = storage.size();
    bag().count = static_cast<std::int16_t>(count);
}

// Clears the whole rack first, so a short string leaves empty positions behind it. The player's
// rackCount is left as it was.
void setRack(Player& p, const std::string& tiles) {
    std::fill(std::begin(p.rack), std::end(p.rack), 0);
    std::copy(tiles.begin(), tiles.end(), p.rack);
}

// Compares tiles without regard to order, so that none is lost or doubled by a shuffle.
std::string sorted(std::string s) {
    std::sort(s.begin(), s.end());
    return s;
}

class TileBagTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        kit::KitOptions options;
        options.headless = true;
        options.quitFrame = 0;  // the load-failure box closes at once
        // Fixes the calendar part of the seeds; the clock part starts again at 0 with each reset,
        // so the shuffles repeat from run to run.
        options.startTime = StartTime;
        kit::configure(options);
    }
    void TearDown() override { resetProgramState(); }

    // How many clock reads have been made so far in this run (and one more).
    static std::uint32_t clockReadsSoFar() { return kit::processorClock(); }

    ScratchDir scratch;
    Player player = freshPlayer();
};

// ---- Letter set ---------------------------------------------------------------

TEST_F(TileBagTest, LetterSetIsTheFileUpperCasedLeavingTheGameAlone) {
    // Exactly the 32 tiles that are the least accepted. The jokers 0 and 1 have no upper case and
    // stay as they are.
    writeFile("sys/lang/let.ita", "ab01" + std::string(28, 'z'));
    // A mark to show that loading the letters does not touch the bag; filling it is a separate
    // step.
    currentGame.bag.count = 5;
    loadLetterSet(currentGame.language);
    EXPECT_EQ(letterSet, "AB01" + std::string(28, 'Z'));
    EXPECT_EQ(currentGame.bag.count, 5);
}

TEST_F(TileBagTest, LineFeedAtTheEndIsOneMoreTile) {
    // The 31 letters alone would be refused; the line feed makes the thirty-second tile.
    writeFile("sys/lang/let.eng", std::string(31, 'e') + "\n");
    currentGame.language = 1;
    loadLetterSet(currentGame.language);
    EXPECT_EQ(letterSet, std::string(31, 'E') + "\n");
}

class LetterSetRefusedTest : public TileBagTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(LetterSetRefusedTest, EndsThroughTheLoadFailureBox) {
    expectRefused("sys/lang/let.ita", loadLetterSet, GetParam());
}

// noLetter has 42 tiles, enough by count, so it is refused for its contents. tooMany is one more
// than a 16-bit count can hold. overTheLimit fails on the file's size, before its tiles are
// counted.
INSTANTIATE_TEST_SUITE_P(
    Files, LetterSetRefusedTest,
    ::testing::Values(RefusedFile{"fourTiles", "ab01", "4 tiles, at least 32 needed"},
                      RefusedFile{"thirtyOne", std::string(31, 'A'), "31 tiles, at least 32 needed"},
                      RefusedFile{"empty", "", "0 tiles, at least 32 needed"},
                      // A zero byte ends the text: only 31 tiles are left.
                      RefusedFile{"zeroByte", std::string(31, 'A') + std::string(1, '\0') + "AAAA",
                                  "31 tiles, at least 32 needed"},
                      RefusedFile{"noLetter", "01" + std::string(40, '\n'), "no tile is a letter A to Z"},
                      RefusedFile{"tooMany", std::string(32768, 'A'), "32768 tiles, at most 32767"},
                      RefusedFile{"overTheLimit", std::string(1024 * 1024 + 1, 'A'), "is larger than 1 MiB"}),
    refusedFileName);

TEST_F(TileBagTest, LargestLetterSetIsTaken) {
    writeFile("sys/lang/let.ita", std::string(32767, 'a'));
    loadLetterSet(currentGame.language);
    EXPECT_EQ(letterSet.size(), 32767u);
    fillTileBag(bag());
    EXPECT_EQ(currentGame.bag.count, 32767);
}

TEST_F(TileBagTest, MissingLetterSetEndsThroughTheLoadFailureBox) {
    EXPECT_EXIT(loadLetterSet(currentGame.language), ::testing::ExitedWithCode(1),
                "Fatal error: Unable to locate the following file: sys/lang/let\\.ita");
}

// ---- Fill and shuffle ---------------------------------------------------------

TEST_F(TileBagTest, FillPutsTheWholeSetInAndShufflesThreeTimes) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01AEIOUAEIOU";
    writeFile("sys/lang/let.ita", letters);
    loadLetterSet(currentGame.language);
    fillTileBag(bag());
    EXPECT_EQ(currentGame.bag.count, static_cast<std::int16_t>(letters.size()));

    std::string expected = letters;
    // The three shuffles use clock reads 0 and 1, 2 and 3, 4 and 5. The first has seed 0 and makes
    // no exchange, so the order comes from the other two.
    for (std::uint32_t s = 0; s < 3; ++s) referenceShuffle(expected, seedOfRead(2 * s), seedOfRead(2 * s + 1));
    EXPECT_EQ(bagText(), expected);
    EXPECT_NE(bagText(), letters);
    // Asking for the count is itself a clock read and would shift the seeds of a later shuffle, so
    // it comes after the last one.
    EXPECT_EQ(clockReadsSoFar(), 6u);
}

TEST_F(TileBagTest, ShuffleMatchesTheReferenceOrder) {
    const std::string tiles = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    setBag(tiles + "xyz", static_cast<int>(tiles.size()));
    shuffleTileBag(bag());  // seeds 0 and StartTime: the first value after seed 0 is 0, no swaps
    EXPECT_EQ(storageText(), tiles + "xyz");
    shuffleTileBag(bag());
    std::string expected = tiles;
    referenceShuffle(expected, seedOfRead(2), seedOfRead(3));
    // Only the tiles in the bag move; the storage past bagCount is untouched.
    EXPECT_EQ(storageText(), expected + "xyz");
    EXPECT_NE(expected, tiles);
}

TEST_F(TileBagTest, ShuffleOfOneTileChangesNothing) {
    setBag("QRST", 1);
    // With one tile both indices are 0 and the tile changes places with itself. The seeds are
    // still drawn: 4 shuffles x 2 reads = 8.
    for (int s = 0; s < 4; ++s) shuffleTileBag(bag());
    EXPECT_EQ(storageText(), "QRST");
    EXPECT_EQ(clockReadsSoFar(), 8u);
}

TEST_F(TileBagTest, ShuffleOfAnEmptyBagDoesNothingAndReadsNoClock) {
    setBag("ABCDEFGH", 0);
    shuffleTileBag(bag());
    EXPECT_EQ(storageText(), "ABCDEFGH");
    // No read at all means that the empty bag is turned away before seeding, and so before any
    // modulo by its size.
    EXPECT_EQ(clockReadsSoFar(), 0u);
}

// ---- Racks --------------------------------------------------------------------

TEST_F(TileBagTest, DrawTakesTheTopEightAndZeroesBehind) {
    setBag("ABCDEFGHIJKLMNOP", 16);
    drawRack(bag(), player);
    EXPECT_EQ(rackText(player), std::string("IJKLMNOP") + '\0');
    EXPECT_EQ(player.rackCount, 8);
    EXPECT_EQ(currentGame.bag.count, 8);
    // The top of the bag is its end: the last eight tiles go to the rack in their order, and their
    // places are zeroed.
    EXPECT_EQ(storageText(), "ABCDEFGH" + std::string(8, '\0'));
}

TEST_F(TileBagTest, DrawFromABagOfFewerThanEightLeavesEmptyPositions) {
    setBag("ABC" + std::string(13, '\0'), 3);
    drawRack(bag(), player);
    EXPECT_EQ(rackText(player), "ABC" + std::string(6, '\0'));
    EXPECT_EQ(currentGame.bag.count, 0);
    EXPECT_EQ(storageText(), std::string(16, '\0'));
}

TEST_F(TileBagTest, ReturnPutsAllEightBytesOnTopAndEmptiesTheRack) {
    setBag("ABCD" + std::string(12, '\0'), 4);
    setRack(player, std::string("XY\0Z", 4));
    returnRack(bag(), player);
    // 4 + 8 = 12, although the rack held three tiles: the empty positions go in too and are
    // counted. After a return the count is therefore one of positions, not of tiles.
    EXPECT_EQ(currentGame.bag.count, 12);
    EXPECT_EQ(storageText(), std::string("ABCDXY\0Z", 8) + std::string(8, '\0'));
    EXPECT_EQ(rackText(player), std::string(9, '\0'));
}

struct RackCase {
    const char* name;
    std::string rack;
    bool hasLetter;
    friend void PrintTo(const RackCase& c, std::ostream* os) { *os << c.name; }
};

class RackHasLetterTest : public TileBagTest, public ::testing::WithParamInterface<RackCase> {};

TEST_P(RackHasLetterTest, LooksUpToTheFirstEmptyPosition) {
    setRack(player, GetParam().rack);
    EXPECT_EQ(rackHasLetter(player), GetParam().hasLetter);
}

// The bytes [ @ ` { stand right next to the ranges A to Z and a to z, so they catch a bound that
// is off by one. The search stops at the first empty position: a letter behind a gap does not
// count.
INSTANTIATE_TEST_SUITE_P(Racks, RackHasLetterTest,
                         ::testing::Values(RackCase{"jokersThenLetters", "01ABCDEF", true},
                                           RackCase{"lastPosition", "0110101Z", true},
                                           RackCase{"lowerCase", "01q", true}, RackCase{"jokersOnly", "01", false},
                                           RackCase{"emptyFront", std::string("\0ABCDEFG", 8), false},
                                           RackCase{"letterAfterGap", std::string("01\0A", 4), false},
                                           RackCase{"noLetterBytes", "01[@`{\n ", false}, RackCase{"empty", "", false}),
                         [](const ::testing::TestParamInfo<RackCase>& info) { return std::string(info.param.name); });

TEST_F(TileBagTest, DealWithALetterAtOnceNeedsNoShuffle) {
    currentGame.turnCount = 3;
    setBag("ABCDEFGHIJKLMNOP", 16);
    dealRack(bag(), player);
    EXPECT_EQ(rackText(player), std::string("IJKLMNOP") + '\0');
    EXPECT_EQ(currentGame.turnCount, 3);
    EXPECT_EQ(clockReadsSoFar(), 0u);
}

TEST_F(TileBagTest, DealRedrawsUntilTheRackHoldsALetter) {
    // The top eight are seven line feeds and a joker, so the first draw has no letter and at least
    // one redraw must follow.
    const std::string storage = "ABCDEFGH" + std::string(7, '\n') + "0";
    setBag(storage, 16);
    dealRack(bag(), player);
    EXPECT_TRUE(rackHasLetter(player));
    EXPECT_EQ(currentGame.bag.count, 8);
    EXPECT_EQ(sorted(bagText() + rackText(player).substr(0, 8)), sorted(storage));
    EXPECT_EQ(currentGame.turnCount, 0);
}

TEST_F(TileBagTest, DealWithNoLetterAnywhereStopsAfterOneRedraw) {
    // Sixteen tiles and no letter among them: redrawing until one turns up would not end, so the
    // deal has to notice this and give up.
    setBag(std::string(8, '\n') + "01" + std::string(6, '\n'), 16);
    dealRack(bag(), player);
    EXPECT_FALSE(rackHasLetter(player));
    EXPECT_EQ(currentGame.bag.count, 8);
    EXPECT_EQ(clockReadsSoFar(), 2u);  // one shuffle
}

// The exchange's redraws; the turn it passes is the game's (exchangeRack).
TEST_F(TileBagTest, ExchangeRedrawsUntilALetterKeepingTheBagCount) {
    // The eight zeros are room for the returned rack: the bag goes from 16 to 24 and back to 16 in
    // each redraw.
    setBag("ABCDEFGHIJKLMNOP" + std::string(8, '\0'), 16);
    setRack(player, "01\n\n\n\n\n\n");
    currentGame.turnCount = 4;
    EXPECT_GE(redrawRack(bag(), player), 1);
    EXPECT_TRUE(rackHasLetter(player));
    EXPECT_EQ(currentGame.bag.count, 16);
    EXPECT_EQ(player.rackCount, 8);
    EXPECT_EQ(currentGame.turnCount, 4);
    EXPECT_EQ(player.rack[8], 0);
}

TEST_F(TileBagTest, ExchangeOfAShortRackWithAnEmptyBag) {
    // The same three tiles come back in a new order, a letter first.
    setBag(std::string(8, '\0'), 0);
    // The five empty positions are shuffled in with the three tiles, so a redraw may put a gap
    // before both letters. Such a rack counts as having none and is drawn again.
    setRack(player, "0AB");
    redrawRack(bag(), player);
    EXPECT_TRUE(rackHasLetter(player));
    EXPECT_EQ(currentGame.bag.count, 0);
    EXPECT_EQ(sorted(rackText(player)), sorted(std::string("0AB") + std::string(6, '\0')));
}

TEST_F(TileBagTest, ExchangeWithNoLetterAnywhereRedrawsOnce) {
    setBag(std::string(8, '\0'), 0);
    setRack(player, "01");
    // The result is the number of redraws made.
    EXPECT_EQ(redrawRack(bag(), player), 1);
    EXPECT_FALSE(rackHasLetter(player));
    EXPECT_EQ(sorted(rackText(player)), sorted(std::string("01") + std::string(7, '\0')));
    EXPECT_EQ(clockReadsSoFar(), 2u);  // one shuffle
}

// ---- The language load --------------------------------------------------------

TEST_F(TileBagTest, LanguageSwitchReadsLettersThenWordsThenMenus) {
    writeFile("sys/lang/let.eng", std::string(40, 'e'));
    writeFile("sys/lang/dic.eng", "HE\n");
    std::string menus;
    for (int k = 0; k < 16; ++k) menus += "M" + std::to_string(k) + "\n";
    writeFile("sys/lang/mnu.eng", menus);
    EXPECT_EQ(languageFilePath("dic", currentGame.language), "sys/lang/dic.ita");
    ::testing::internal::CaptureStdout();
    // The expected output holds the dictionary's lines before the menus' four, which fixes the
    // order of those two. The letter file prints nothing; its place at the front is checked by the
    // next test.
    currentGame.language = switchLanguage(currentGame.language, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "0 7 0 HE\n\nCharged Dictionary!  !\n\n1\n1\n1\n1\n");
    EXPECT_EQ(currentGame.language, 1);
    EXPECT_EQ(languageFilePath("dic", currentGame.language), "sys/lang/dic.eng");
    EXPECT_EQ(letterSet, std::string(40, 'E'));
    EXPECT_EQ(menuStrings.size(), 16u);
    // An index that names no language reloads the one there is.
    ::testing::internal::CaptureStdout();
    // LanguageCount is one past the last index, the smallest value that is no language. The result
    // stays 1.
    currentGame.language = switchLanguage(currentGame.language, LanguageCount);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(currentGame.language, 1);
}

TEST_F(TileBagTest, LanguageLoadStopsAtAMissingLetterSet) {
    // The dictionary is there and would write its lines if it were reached, so the empty output
    // below shows that the load ended at the letters before it.
    writeFile("sys/lang/dic.ita", "HE\n");
    EXPECT_EXIT(
        {
            if (!std::freopen("out.txt", "w", stdout)) std::abort();
            loadLanguageResources(currentGame.language);
        },
        ::testing::ExitedWithCode(1), "sys/lang/let\\.ita");
    EXPECT_EQ(readFile("out.txt"), "");
}

}  // namespace
