// The panel for the person typing and pointing: the rack always in sight
// with its values, laid tiles and joker letters; the whole board large on B
// with its letters, the last move and the move set up in place; the last
// turns in sight and the whole history on G; a refusal's line gone once
// the move changes, and said in the window's note while the panel is hidden.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/host.h"
#include "platform/kit.h"
#include "shell/desk_settings.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/panel_board_rack.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_view.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using namespace shell_testing;

namespace {

constexpr std::uint32_t LaidTileColour = 0xff2a7a2a;
constexpr std::uint32_t TileColour = 0xff2a5a8a;
constexpr std::uint32_t LastMoveTile = 0xff1a80d0;

class PanelTyping : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        testSession.desk.settings = DeskSettings{};
        startCompanionPanel(testSession, true, false);
        currentGame.seatKinds[1] = SeatPerson;
        for (int i = 0; i < 3; ++i) frameWith(0);
        tap(kit::BtnCross);
        tap(kit::BtnCross);
        frameWith(0);
        ASSERT_EQ(screens.screenState, ScreenGame);
    }
    void TearDown() override {
        testSession.history = GameHistory{};
        testSession.desk.settings = DeskSettings{};
        HeadlessGameTest::TearDown();
    }

    static void setUp(const char* rack, int lastTile, int row, int col, Direction direction, char joker = 'A') {
        Player& player = currentSeatRecord(currentGame);
        std::memcpy(player.rack, rack, RackSize);
        player.rackCount = RackSize;
        player.lastTile = static_cast<std::int16_t>(lastTile);
        player.direction = direction;
        player.jokerLetters[0] = static_cast<std::uint8_t>(joker);
        screens.cursorRow = static_cast<std::int16_t>(row);
        screens.cursorCol = static_cast<std::int16_t>(col);
    }

    static std::string allTexts() {
        std::string all;
        for (const PanelText& text : testSession.panel.drawnView.texts) all += text.text + "\n";
        return all;
    }
    static bool hasText(const std::string& part) { return allTexts().find(part) != std::string::npos; }

    // The texts whose top-left lies in the box.
    static std::string textsIn(int x0, int y0, int x1, int y1) {
        std::string found;
        for (const PanelText& text : testSession.panel.drawnView.texts)
            if (text.x >= x0 && text.x < x1 && text.y >= y0 - 4 && text.y < y1) found += text.text;
        return found;
    }

    static bool boxOf(std::uint32_t colour, int x, int y) {
        for (const PanelBox& box : testSession.panel.drawnView.boxes)
            if (box.colour == colour && box.x0 <= x && x < box.x1 && box.y0 <= y && y < box.y1) return true;
        return false;
    }
};

TEST_F(PanelTyping, TheRackIsInSightWithValuesLaidTilesAndJokerLetters) {
    setUp("CA0SHBBB", 2, 8, 6, DirRight, 'Q');
    frameWith(0);
    std::vector<PanelSpot> tiles;
    for (const PanelSpot& spot : testSession.panel.drawnView.spots)
        if (spot.kind == PanelSpot::Kind::RackTile) tiles.push_back(spot);
    ASSERT_EQ(tiles.size(), 8u) << allTexts();
    const char* letters[] = {"C", "A", "q?", "S", "H", "B", "B", "B"};
    const char* values[] = {"1", "1", "0", "1", "8", "4", "4", "4"};
    for (int i = 0; i < 8; ++i) {
        const PanelSpot& tile = tiles[static_cast<std::size_t>(i)];
        EXPECT_EQ(tile.rackPosition, i);
        EXPECT_EQ(textsIn(tile.x0, tile.y0, tile.x1, tile.y1), std::string(letters[i]) + values[i]) << i;
        // The move lays positions 0 to 2.
        EXPECT_TRUE(boxOf(i <= 2 ? LaidTileColour : TileColour, tile.x0 + 1, tile.y0 + 1)) << i;
    }
}

TEST_F(PanelTyping, TheWholeBoardShowsItsLettersTheLastMoveAndTheMoveSetUp) {
    setUp("CASAEEEE", 3, 8, 6, DirRight);
    tap(kit::BtnCross);
    ASSERT_EQ(currentGame.turnCount, 1);
    // The second seat sets up AB down from the first A.
    setUp("BEEEEEEE", 0, 9, 7, DirDown);
    tap(kit::DeskWholeBoard);
    const int left = 3, top = 3, step = WholeBoardSquare;
    auto square = [&](int row, int col) {
        return textsIn(left + col * step, top + row * step, left + (col + 1) * step, top + (row + 1) * step);
    };
    EXPECT_EQ(square(8, 6), "C");
    EXPECT_EQ(square(8, 9), "A");
    EXPECT_TRUE(boxOf(LastMoveTile, left + 6 * step + 2, top + 8 * step + 2));
    EXPECT_EQ(square(9, 7), "B") << "the move set up is not in place";
    // The board is a place to point at, whole.
    bool board = false;
    for (const PanelSpot& spot : testSession.panel.drawnView.spots)
        board = board || (spot.kind == PanelSpot::Kind::Board && spot.step == step && spot.x0 == left);
    EXPECT_TRUE(board);
    tap(kit::DeskWholeBoard);
    EXPECT_TRUE(hasText("Storia")) << allTexts();
}

// Four turns after a move: every one in sight during the turn; G shows the
// whole history and back.
TEST_F(PanelTyping, TheLastTurnsStayInSightAndGShowsTheWholeHistory) {
    setUp("CASAEEEE", 3, 8, 6, DirRight);
    tap(kit::BtnCross);
    for (int turn = 0; turn < 3; ++turn) {
        frameWith(kit::BtnR);
        frameWith(kit::BtnR | kit::BtnTriangle);
        frameWith(0);
    }
    ASSERT_EQ(currentGame.turnCount, 4);
    setUp("CASAEEEE", 1, 0, 0, DirRight);
    frameWith(0);
    for (const char* head : {"4. ", "3. ", "2. ", "1. "}) EXPECT_TRUE(hasText(head)) << head << "\n" << allTexts();
    tap(kit::DeskWholeHistory);
    EXPECT_TRUE(hasText("CASA")) << allTexts();
    EXPECT_FALSE(hasText("Tasti")) << "the keys are not the history";
    tap(kit::DeskWholeHistory);
    EXPECT_TRUE(hasText("Tasti"));
}

TEST_F(PanelTyping, ARefusalGoesOnceTheMoveChangesAndIsTheWindowsNoteWhileHidden) {
    setUp("EEEEEEEE", 1, 8, 8, DirRight);
    tap(kit::BtnCross);
    ASSERT_EQ(currentGame.turnCount, 0);
    EXPECT_TRUE(hasText("Rifiutata")) << allTexts();
    PanelChoices standing;
    standing.refusalStands = true;
    EXPECT_NE(hiddenPanelNote(testSession, standing).find("Rifiutata"), std::string::npos);
    EXPECT_EQ(hiddenPanelNote(testSession, PanelChoices{}), "");
    tap(kit::BtnLeft);
    EXPECT_FALSE(hasText("Rifiutata")) << allTexts();
    // The word line's word is the note while it is open.
    PanelChoices typing;
    typing.typing.word = "Parola: CASA_";
    typing.typing.problem = "Nessuna S";
    EXPECT_EQ(hiddenPanelNote(testSession, typing), "Parola: CASA_  Nessuna S");
}

}  // namespace
