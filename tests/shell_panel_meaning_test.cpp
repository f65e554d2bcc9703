// The companion panel's lines on what the word last played means, through
// the real frame loop on a small game folder with small dictionaries
// written here; and the lines' own shape.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lang/word_meanings.h"
#include "platform/kit.h"
#include "shell/desk_settings.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/panel_meaning.h"
#include "shell/panel/panel_view.h"
#include "tests/support/meaning_fixtures.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;
using namespace meaning_fixtures;
using Lines = std::vector<std::string>;

namespace {

// Plays words through the frame loop with small dictionaries on disk and reads back the lines the
// panel drew. SetUp writes the dictionaries, newGame starts the panel and taps through to the
// board, play lays a word, and textsWith and allTexts read the view last drawn. The session, game
// and screen records are shared globals, so TearDown puts the history and settings back. A test
// that wants other folders or glosses must set them before newGame, which hands the folders over.
// The last test needs no game and checks the line builder directly.
class PanelMeaning : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        testSession.desk.settings = DeskSettings{};
        // The noun's gloss carries a quoted example after the semicolon; the tests expect the
        // panel to show only the definition before it.
        writeWordNet("wn", {{"noun", {"dog"}, "a member of the genus Canis; \"the dog barked\""},
                            {"verb", {"dog"}, "go after with the intent to catch"}});
        writeFreedict({{"casa", "casa /kˈaːsa/\n1. house\n2. home, household\n"}});
        folders = MeaningFolders{dir.path() + "/wn", dir.path() + "/dictd"};
    }
    void TearDown() override {
        testSession.history = GameHistory{};
        testSession.desk.settings = DeskSettings{};
        HeadlessGameTest::TearDown();
    }

    // Language 1 is written to the config file and the kit started again; with 0 the start made by
    // the fixture's SetUp stands.
    void newGame(int language) {
        if (language == 1) {
            testing_support::writeFile("sys/lang.cfg", "1");
            startHeadlessKit();
        }
        setMeaningFolders(folders);  // the kit's start resets them
        startCompanionPanel(testSession, true, false);
        // With a person in the second seat no computer answers, so the turn count after a play is
        // that play's alone.
        currentGame.seatKinds[1] = SeatPerson;
        for (int i = 0; i < 3; ++i) frameWith(0);
        tap(kit::BtnCross);
        tap(kit::BtnCross);
        frameWith(0);
        // A failed ASSERT here leaves only this helper; the calling test still runs on.
        ASSERT_EQ(screens.screenState, ScreenGame);
    }
    MeaningFolders folders;

    // Lays tiles from the cursor by writing the seat's rack directly, then pressing Cross. It
    // needs a game on screen and 1 to RackSize letters, since the fill length and the last tile's
    // index are both worked out from that count.
    static void play(const char* tiles, int row, int col, Direction direction) {
        Player& player = currentSeatRecord(currentGame);
        std::memset(player.rack, 0, sizeof player.rack);
        std::memcpy(player.rack, tiles, std::strlen(tiles));
        // Fills the rack up with E: DOG leaves five of them, and lastTile 2 keeps them out of the
        // move.
        std::memcpy(player.rack + std::strlen(tiles), "EEEEEEEE", RackSize - std::strlen(tiles));
        player.lastTile = static_cast<std::int16_t>(std::strlen(tiles) - 1);
        player.direction = direction;
        screens.cursorRow = static_cast<std::int16_t>(row);
        screens.cursorCol = static_cast<std::int16_t>(col);
        tap(kit::BtnCross);
        frameWith(0);
    }

    // Matches on a part but returns whole lines in drawn order, so a comparison also catches wrong
    // text around the part, and an empty list means no line has it.
    static Lines textsWith(const std::string& part) {
        Lines found;
        for (const PanelText& text : testSession.panel.drawnView.texts)
            if (text.text.find(part) != std::string::npos) found.push_back(text.text);
        return found;
    }

    static std::string allTexts() {
        std::string all;
        for (const PanelText& text : testSession.panel.drawnView.texts) all += text.text + "\n";
        return all;
    }
};

TEST_F(PanelMeaning, AfterAWordIsPlayedThePanelSaysWhatItMeans) {
    newGame(1);
    EXPECT_EQ(textsWith("(n.)"), Lines{}) << "nothing is played yet";
    play("DOG", 8, 6, DirRight);
    ASSERT_EQ(currentGame.turnCount, 1);
    EXPECT_EQ(textsWith("DOG (n.)"), Lines{"DOG (n.) a member of the genus Canis"}) << allTexts();
    EXPECT_EQ(textsWith("   (v.)"), Lines{"   (v.) go after with the intent to catch"}) << allTexts();
}

TEST_F(PanelMeaning, InAWindowTheLookupRunsBesideTheFramesAndItsLinesFollow) {
    newGame(1);
    lookUpMeaningsInBackground(testSession.meanings);  // as a window's timed frames do
    play("DOG", 8, 6, DirRight);
    ASSERT_EQ(currentGame.turnCount, 1);
    // Waits for the lookup and then runs one more frame, because the view read below changes only
    // when the panel is drawn again.
    waitForMeaningLookup(testSession.meanings);
    frameWith(0);
    EXPECT_EQ(textsWith("DOG (n.)"), Lines{"DOG (n.) a member of the genus Canis"}) << allTexts();
    // The next word takes its place: WORD, which the small database lacks.
    play("WOR", 5, 6, DirDown);
    // W, O and R take rows 5 to 7 of column 6 and run into the D of DOG at row 8, which completes
    // WORD.
    ASSERT_EQ(currentGame.turnCount, 2) << allTexts();
    waitForMeaningLookup(testSession.meanings);
    frameWith(0);
    EXPECT_EQ(textsWith("DOG (n.)"), Lines{}) << allTexts();
}

TEST_F(PanelMeaning, AnItalianWordReadBackwardsIsLookedUpAsItCounts) {
    newGame(0);
    play("CASA", 8, 9, DirLeft);  // stands as ASAC, counts as CASA
    ASSERT_EQ(currentGame.turnCount, 1);
    EXPECT_EQ(textsWith("- house"), Lines{"CASA - house"}) << allTexts();
    EXPECT_EQ(textsWith("- home"), Lines{"   - home, household"}) << allTexts();
}

// A sense of 20 KB is one line, cut to the panel's width as a short one
// is, and the word's turn goes on as ever.
TEST_F(PanelMeaning, AVeryLongSenseIsOneLineCutToThePanel) {
    std::string gloss = "go after with the intent to catch";
    while (gloss.size() < 20000) gloss += " and again after it";
    // Replaces the database from SetUp, and must come before newGame and the lookup.
    writeWordNet("wn", {{"noun", {"dog"}, gloss}});
    newGame(1);
    play("DOG", 8, 6, DirRight);
    ASSERT_EQ(currentGame.turnCount, 1);
    const Lines shown = textsWith("DOG (n.)");
    ASSERT_EQ(shown.size(), 1u) << allTexts();
    // 400 characters of the gloss are enough for the expected line: each takes at least a pixel,
    // and the panel is 320 wide, leaving 312 here.
    EXPECT_EQ(shown[0], fitText("DOG (n.) " + gloss.substr(0, 400), kit::PanelWidth - 8, false));
    EXPECT_EQ(shown[0].substr(shown[0].size() - 3), "...");
    ASSERT_NE(allTexts().find("DOG 13"), std::string::npos) << "the history is there as ever";
}

TEST_F(PanelMeaning, WithoutADictionaryThePanelSaysNothingOfMeanings) {
    folders = MeaningFolders{dir.path() + "/none", dir.path() + "/none"};
    newGame(1);
    const std::string before = allTexts();
    play("DOG", 8, 6, DirRight);
    ASSERT_EQ(currentGame.turnCount, 1);
    EXPECT_EQ(textsWith("(n.)"), Lines{}) << allTexts();
    EXPECT_EQ(textsWith("Canis"), Lines{}) << allTexts();
    ASSERT_NE(allTexts().find("DOG 13"), std::string::npos) << "the history is there as ever";
}

// A headword is named where it differs from the word played or from the sense before it: the
// second sense of CATS omits cat, while BETTER names well after good. A sense with no part of
// speech gets a dash, and a word with no senses gives no lines.
TEST(PanelMeaningLines, NameTheHeadwordWhenItDiffersAndFitLatin1) {
    const struct {
        const char* word;
        WordMeaning meaning;
        Lines expected;
    } cases[] = {
        {"CATS",
         {{{"cat", "n.", "feline mammal"}, {"cat", "v.", "eject the contents"}}},
         {"CATS: cat (n.) feline mammal", "   (v.) eject the contents"}},
        {"BETTER",
         {{{"good", "adj.", "having desirable qualities"}, {"well", "adv.", "in a good way"}}},
         {"BETTER: good (adj.) having desirable qualities", "   well (adv.) in a good way"}},
        // The game's spelling of città is CITTA: the same word, its accent shown.
        {"CITTA", {{{"città", "", "city, town"}}}, {"CITTA - city, town"}},
        {"GATTI", {{{"gatto", "", "cat"}}}, {"GATTI: gatto - cat"}},
        {"CIVILE",
         {{{"civile", "", "civil, non\u2010military \u201cword\u201d \u4e00"}}},
         {"CIVILE - civil, non-military \"word\" ?"}},
        {"QXZ", {}, {}},
    };
    for (const auto& c : cases) {
        Lines expected;
        // The table is written in UTF-8 while the lines come out in Latin-1, so the expected text
        // is converted before comparing.
        for (const std::string& line : c.expected) expected.push_back(latin1From(line));
        EXPECT_EQ(meaningLines(c.word, c.meaning), expected) << c.word;
    }
    EXPECT_EQ(latin1From("citt\xc3\xa0"), "citt\xe0");
    // A lead byte with nothing after it, and a byte that UTF-8 never uses, each become one
    // question mark, and the text around them is kept.
    EXPECT_EQ(latin1From("cut \xc3"), "cut ?");
    EXPECT_EQ(latin1From("bad \xff byte"), "bad ? byte");
}

}  // namespace
