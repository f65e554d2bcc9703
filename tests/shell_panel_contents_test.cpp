// The companion panel during a game, driven through the real frame loop on
// a small game folder: what it says of each kind of turn (a word read
// forwards and backwards, a joker, a computer's move, an exchange, every
// reason a move is refused), the move being set up with word check on and
// off, the unseen tiles and the standstill, in both languages. Checked by
// the panel's texts and by regions of its picture, never whole pictures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/turn_pacing.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/desk_settings.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_view.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;

namespace {

constexpr std::uint32_t PanelBackground = 0xff2e2218;
constexpr std::uint32_t LastMoveSquare = 0xff40c0ff;

class PanelContents : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        testSession.desk.settings = DeskSettings{};
    }
    void TearDown() override {
        testSession.history = GameHistory{};
        dropComputerTurn(testSession.computer, currentGame, screens);
        testSession.desk.settings = DeskSettings{};
        testSession.computer.pace = TurnPace::Normal;
        HeadlessGameTest::TearDown();
    }

    // A new game of two people (or a person and the computer) in the language.
    void newGame(int language, SeatKind second = SeatPerson) {
        if (language == 1) {
            testing_support::writeFile("sys/lang.cfg", "1");
            startHeadlessKit();
        }
        startCompanionPanel(testSession, true, false);
        if (second == SeatComputer) playComputerSeats();
        currentGame.seatKinds[1] = second;
        for (int i = 0; i < 3; ++i) frameWith(0);
        tap(kit::BtnCross);  // the game modes
        tap(kit::BtnCross);  // the first mode
        frameWith(0);
        ASSERT_EQ(screens.screenState, ScreenGame);
    }

    // The seat to move's rack and move: tiles from (row, col) in a direction.
    static void setUp(const char* tiles, int row, int col, Direction direction, char joker = 'A') {
        Player& player = currentSeatRecord(currentGame);
        std::memset(player.rack, 0, sizeof player.rack);
        std::memcpy(player.rack, tiles, std::strlen(tiles));
        std::memcpy(player.rack + std::strlen(tiles), "EEEEEEEE", RackSize - std::strlen(tiles));
        player.lastTile = static_cast<std::int16_t>(std::strlen(tiles) - 1);
        player.direction = direction;
        player.jokerLetters[0] = static_cast<std::uint8_t>(joker);
        screens.cursorRow = static_cast<std::int16_t>(row);
        screens.cursorCol = static_cast<std::int16_t>(col);
    }

    static void play(const char* tiles, int row, int col, Direction direction, char joker = 'A') {
        setUp(tiles, row, col, direction, joker);
        tap(kit::BtnCross);
        frameWith(0);
    }

    static void exchange() {
        frameWith(kit::BtnR);
        frameWith(kit::BtnR | kit::BtnTriangle);
        frameWith(0);
        frameWith(0);
    }

    // The text of the panel that holds `part`, or null.
    static const PanelText* textWith(const std::string& part) {
        for (const PanelText& text : testSession.panel.drawnView.texts)
            if (text.text.find(part) != std::string::npos) return &text;
        return nullptr;
    }

    static std::string allTexts() {
        std::string all;
        for (const PanelText& text : testSession.panel.drawnView.texts) all += text.text + "\n";
        return all;
    }

    // The panel's picture has the text drawn where the view puts it.
    static void expectDrawn(const PanelText& text) {
        const int width = panelTextWidth(text.text, text.large);
        bool ink = false;
        for (int y = text.y; y < text.y + panelLineStep(text.large) && y < kit::PanelHeight; ++y)
            for (int x = text.x; x < text.x + width && x < kit::PanelWidth; ++x)
                ink = ink || kit::panelPixels()[y * kit::PanelWidth + x] != PanelBackground;
        EXPECT_TRUE(ink) << "\"" << text.text << "\" is not drawn";
    }
};

// ---- Accepted moves: the history, newest first -------------------------------

struct PlayedCase {
    const char* name;
    const char* tiles;
    int row, col;
    Direction direction;
    char joker;
    const char* history;  // the words as the history gives them
    int total;            // the centre square doubles its letter
};

class PanelPlayed : public PanelContents, public testing::WithParamInterface<PlayedCase> {};

TEST_P(PanelPlayed, TheHistoryGivesTheWordsAsTheyStandAndTheReadingThatCounted) {
    const PlayedCase& c = GetParam();
    newGame(0);
    play(c.tiles, c.row, c.col, c.direction, c.joker);
    ASSERT_EQ(currentGame.turnCount, 1) << "the move was refused";
    const PanelText* head = textWith("1. it 5 voce 1: +" + std::to_string(c.total));
    ASSERT_NE(head, nullptr) << allTexts();
    const PanelText* words = textWith(c.history);
    ASSERT_NE(words, nullptr) << allTexts();
    EXPECT_EQ(words->ink, PanelInk::Dim);
    expectDrawn(*head);
    expectDrawn(*words);
    // The last move's tiles are marked on the small board.
    for (int k = 0; k < 4; ++k) {
        const Step step = DirectionSteps[c.direction];
        const int row = c.row + k * step.dy, col = c.col + k * step.dx;
        EXPECT_EQ(kit::panelPixels()[(PanelBoardTop + row * PanelBoardSquare + 2) * kit::PanelWidth + PanelBoardLeft +
                                     col * PanelBoardSquare + 2],
                  LastMoveSquare)
            << "square " << row << "," << col;
    }
}

INSTANTIATE_TEST_SUITE_P(Words, PanelPlayed,
                         testing::Values(PlayedCase{"Forwards", "CASA", 8, 6, DirRight, 'A', "CASA 5", 5},
                                         // Laid leftwards the word stands backwards and counts read the other way.
                                         PlayedCase{"Backwards", "CASA", 8, 9, DirLeft, 'A', "ASAC (CASA) 5", 5},
                                         // Laid upwards through the centre: top to bottom it reads ASAC.
                                         PlayedCase{"BackwardsDown", "CASA", 8, 8, DirUp, 'A', "ASAC (CASA) 5", 5},
                                         // A joker as S: shown in lower case, and it scores nothing.
                                         PlayedCase{"Joker", "CA0A", 8, 6, DirRight, 'S', "CAsA 3  jolly: S", 3}),
                         [](const testing::TestParamInfo<PlayedCase>& info) { return std::string(info.param.name); });

TEST_F(PanelContents, AnExchangeAndAComputersMoveAreInTheHistory) {
    newGame(0, SeatComputer);
    exchange();
    ASSERT_EQ(currentGame.turnCount, 1);
    ASSERT_NE(textWith("1. it 5 voce 1: ha cambiato le tessere"), nullptr) << allTexts();
    // The computer's turn: the panel says so and shows nothing it sets up.
    frameWith(0);
    ASSERT_NE(textWith("Il computer gioca"), nullptr) << allTexts();
    EXPECT_EQ(textWith("Mossa:"), nullptr) << "the computer's move is shown while it sets it up";
    for (int frame = 0; frame < 3000 && currentGame.turnCount < 2; ++frame) frameWith(0);
    ASSERT_EQ(currentGame.turnCount, 2) << "the computer never moved";
    frameWith(0);
    const PanelText* computer = textWith("2. it 5 voce 2: ");
    ASSERT_NE(computer, nullptr) << allTexts();
    expectDrawn(*computer);
    // Newest first: the computer's turn above the exchange.
    EXPECT_LT(computer->y, textWith("1. it 5 voce 1: ")->y);
}

// ---- Refused moves: why, in one line --------------------------------------------

struct RefusedCase {
    const char* name;
    bool afterCasa;  // CASA on row 8, columns 6 to 9, first
    const char* tiles;
    int row, col;
    Direction direction;
    const char* reason;
};

class PanelRefused : public PanelContents, public testing::WithParamInterface<RefusedCase> {};

TEST_P(PanelRefused, SaysWhyInOneLine) {
    const RefusedCase& c = GetParam();
    newGame(0);
    if (c.afterCasa) {
        play("CASA", 8, 6, DirRight);
        ASSERT_EQ(currentGame.turnCount, 1);
    }
    const std::int16_t turns = currentGame.turnCount;
    play(c.tiles, c.row, c.col, c.direction);
    ASSERT_EQ(currentGame.turnCount, turns) << "the move was accepted";
    const PanelText* line = textWith(std::string("Rifiutata: ") + c.reason);
    ASSERT_NE(line, nullptr) << allTexts();
    EXPECT_EQ(line->ink, PanelInk::Bad);
    expectDrawn(*line);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, PanelRefused,
    testing::Values(RefusedCase{"NotInTheList", false, "BACA", 8, 6, DirRight, "BACA (ACAB): non nella lista"},
                    RefusedCase{"MissesTheCentre", false, "CASA", 7, 6, DirRight, "la prima mossa deve coprire"},
                    RefusedCase{"TouchesNothing", true, "AB", 0, 0, DirRight, "la mossa non tocca nessuna tessera"},
                    RefusedCase{"SquareTaken", true, "AB", 8, 5, DirRight, "casella occupata"},
                    RefusedCase{"OffTheBoard", false, "CASA", 8, 15, DirRight, "fuori dal tabellone"},
                    RefusedCase{"SingleLetter", false, "A", 8, 8, DirRight, "una parola di una lettera sola"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// ---- The move being set up ---------------------------------------------------------

TEST_F(PanelContents, TheMoveBeingSetUpIsCheckedOnlyWithWordCheckOn) {
    newGame(0);
    setUp("CASA", 8, 6, DirRight);
    frameWith(0);
    ASSERT_NE(textWith("Mossa: C A S A"), nullptr) << allTexts();
    const PanelText* verdict = textWith("CASA valida  5 punti");
    ASSERT_NE(verdict, nullptr) << allTexts();
    EXPECT_EQ(verdict->ink, PanelInk::Good);
    expectDrawn(*verdict);

    setUp("BACA", 8, 6, DirRight);
    frameWith(0);
    ASSERT_NE(textWith("BACA (ACAB): non nella lista"), nullptr) << allTexts();

    // Off: neither the words nor the points tell whether the move would go.
    for (const char* tiles : {"CASA", "BACA"}) {
        testSession.desk.settings.wordCheck = false;
        setUp(tiles, 8, 6, DirRight);
        frameWith(0);
        EXPECT_NE(textWith("parole non controllate (C)"), nullptr) << tiles << "\n" << allTexts();
        EXPECT_EQ(textWith("valida"), nullptr) << tiles;
        EXPECT_EQ(textWith("non nella lista"), nullptr) << tiles;
    }
    // A rule of placement is no word's secret: said with word check off too.
    setUp("CASA", 7, 6, DirRight);
    frameWith(0);
    EXPECT_NE(textWith("la prima mossa deve coprire"), nullptr) << allTexts();
    // The trial never touched the game.
    EXPECT_EQ(currentGame.turnCount, 0);
    EXPECT_EQ(currentGame.board.square[squareIndex(8, 6)], 0);
}

TEST_F(PanelContents, TheDeskKeySwitchesWordCheckAndTheUnseenTiles) {
    newGame(0);
    setUp("CASA", 8, 6, DirRight);
    frameWith(kit::DeskWordCheck);
    frameWith(0);
    EXPECT_FALSE(testSession.desk.settings.wordCheck);
    EXPECT_NE(textWith("parole non controllate"), nullptr) << allTexts();

    // The unseen tiles: the bag and the other seat's rack, never one's own.
    frameWith(kit::DeskUnseen);
    frameWith(0);
    const int unseen = currentGame.bag.count + currentGame.seats[1].rackCount;
    ASSERT_NE(textWith("Tessere non viste (" + std::to_string(unseen) + ")"), nullptr) << allTexts();
    EXPECT_EQ(textWith("Storia"), nullptr);
}

TEST_F(PanelContents, OnceEverySeatHasPassedWithTheBagEmptyItSaysSoWithTheStanding) {
    newGame(0);
    play("CASA", 8, 6, DirRight);
    currentGame.bag.count = 0;
    exchange();
    EXPECT_EQ(textWith("Nessuna altra mossa"), nullptr) << "only one seat has passed";
    exchange();
    ASSERT_NE(textWith("Nessuna altra mossa"), nullptr) << allTexts();
    ASSERT_NE(textWith("1. it 5 voce 1 5"), nullptr) << allTexts();
}

// ---- The play aids: the hint and the pace ----------------------------------------

// A turn that took a hint is marked in the history, each seat's hints are
// counted under its heading, and the standstill's standing gives them.
TEST_F(PanelContents, TheHintsUsedAreCountedInTheHistoryAndTheStanding) {
    newGame(0);
    ASSERT_NE(textWith("H suggerimento"), nullptr) << allTexts();
    setUp("CASA", 0, 0, DirRight);
    tap(kit::DeskHint);
    ASSERT_EQ(currentGame.hintsUsed[0], 0) << "a hint only shown is not counted";
    tap(kit::DeskHint);
    ASSERT_EQ(currentGame.hintsUsed[0], 1);
    tap(kit::BtnCross);
    frameWith(0);
    ASSERT_EQ(currentGame.turnCount, 1) << "the hint was not laid";
    const PanelText* hinted = textWith("1. it 5 voce 1: +");
    ASSERT_NE(hinted, nullptr) << allTexts();
    EXPECT_NE(hinted->text.find("(suggerita)"), std::string::npos) << hinted->text;
    EXPECT_NE(textWith("Suggerimenti usati: it 5 voce 1 1"), nullptr) << allTexts();

    // The other seat and then the first pass without one: not marked.
    for (const char* line : {"2. it 5 voce 2: ha cambiato le tessere", "3. it 5 voce 1: ha cambiato le tessere"}) {
        exchange();
        const PanelText* plain = textWith(line);
        ASSERT_NE(plain, nullptr) << line << "\n" << allTexts();
        EXPECT_EQ(plain->text, line);
    }
    currentGame.bag.count = 0;
    exchange();
    exchange();
    ASSERT_NE(textWith("Nessuna altra mossa"), nullptr) << allTexts();
    EXPECT_NE(textWith("it 5 voce 1 " + std::to_string(currentGame.seats[0].score) + " (suggerimenti: 1)"), nullptr)
        << allTexts();
    // Paused, the hint is not among the keys.
    tap(kit::BtnStart);
    EXPECT_EQ(textWith("suggerimento"), nullptr) << allTexts();
}

// P goes round the paces, the keys say which one holds, and a window's
// choice is there at its next start; a headless run starts at the normal pace.
TEST_F(PanelContents, ThePaceKeyGoesRoundThePacesAndIsKeptForTheNextStart) {
    newGame(0);
    testSession.desk.path = "sys/panel.cfg";
    startCompanionPanel(testSession, true, true);
    frameWith(0);
    ASSERT_NE(textWith("P ritmo CPU: normale"), nullptr) << allTexts();
    tap(kit::DeskPace);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Quick);
    EXPECT_NE(textWith("P ritmo CPU: veloce"), nullptr) << allTexts();
    tap(kit::DeskPace);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Instant);
    EXPECT_NE(testing_support::readFile("sys/panel.cfg").find("pace instant\n"), std::string::npos);

    // The next start, as the program makes it: the file read, then the panel.
    testSession.desk.settings = DeskSettings{};
    testSession.computer.pace = TurnPace::Normal;
    readDeskSettings(testSession.desk);
    startCompanionPanel(testSession, true, true);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Instant);
    tap(kit::DeskPace);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Normal);
    tap(kit::DeskPace);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Quick);

    readDeskSettings(testSession.desk);
    startCompanionPanel(testSession, false, false);
    EXPECT_EQ(testSession.computer.pace, TurnPace::Normal) << "a headless run took the kept pace";
    testSession.desk.path = "";
}

// With the page's touch buttons shown the keys go by the buttons' names,
// the desk keys' own buttons included; without them, by the keyboard's.
TEST_F(PanelContents, WithTouchButtonsTheKeysGoByTheButtonsNames) {
    newGame(1);
    const auto namingTouch = [](bool touch) {
        kit::KitOptions options;
        options.headless = true;
        options.heldAt = plannedHeld;
        options.quitFrame = 3000;
        options.touchNames = touch;
        kit::configure(options);  // a new backend, with the panel hidden
        kit::setPanelShown(true);
        frameWith(0);
    };
    namingTouch(true);
    const std::string touch = allTexts();
    for (const char* name : {"D-pad ", "Cross ", "R ", "L ", "START ", "Hint ", "Check ", "Tiles ", "Pace ", "Panel "})
        EXPECT_NE(touch.find(name), std::string::npos) << name << "\n" << touch;
    for (const char* key : {"Arrows ", "Z ", "W ", "Space ", "H ", "C ", "U ", "Tab "})
        EXPECT_EQ(touch.find(std::string("   ") + key), std::string::npos) << key << "\n" << touch;
    frameWith(kit::BtnR);
    EXPECT_NE(allTexts().find("Triangle "), std::string::npos) << allTexts();
    frameWith(0);

    namingTouch(false);
    const std::string keys = allTexts();
    for (const char* key : {"Arrows ", "Z ", "H ", "Tab "}) EXPECT_NE(keys.find(key), std::string::npos) << keys;
    EXPECT_EQ(keys.find("D-pad"), std::string::npos) << keys;
}

TEST_F(PanelContents, InEnglishTheSameInItsWords) {
    newGame(1);
    play("DOG", 7, 6, DirRight);
    ASSERT_EQ(currentGame.turnCount, 0) << "the first move missed the centre and was taken";
    ASSERT_NE(textWith("Refused: the first move must cover the centre"), nullptr) << allTexts();
    play("DOG", 8, 6, DirRight);  // D 4, O 1, G 4 doubled on the centre
    ASSERT_EQ(currentGame.turnCount, 1);
    ASSERT_NE(textWith("1. en 5 voce 1: +13"), nullptr) << allTexts();
    ASSERT_NE(textWith("DOG 13"), nullptr) << allTexts();
    ASSERT_NE(textWith("Bag: "), nullptr) << allTexts();
}

}  // namespace
