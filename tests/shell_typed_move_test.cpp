// A move typed on the word line (T, the letters, Enter) or with the
// script's TYPE word lays what the game screen's own buttons lay: the same
// trace, the same pictures of the screen and the same game afterwards, in
// far fewer presses. What stops a word is said before anything is laid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/move.h"
#include "opponent/lay_planned_move.h"
#include "opponent/turn_script.h"
#include "opponent/typed_move.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/keeping/game_history.h"
#include "shell/panel/companion_panel.h"
#include "shell/panel/move_preview.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_view.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/test_state.h"

using namespace shell_testing;

namespace {

using testing_support::CapturedStream;

// The fixture's list with words of five to eight letters.
const std::string Words = "AB\nCASA\nCARTE\nARATRI\nOUSTER\nSERMON\nARTERIA\nPROBLEMI\n";

struct MoveRow {
    const char* name;
    const char* rack;
    const char* typed;  // as the player types it ("?" before a joker's letter)
    int row, col;       // the cursor, on the first square
    bool down;          // the word reads down (one Tab on the word line)
};

// First moves through the centre, every one needing the rack re-sorted.
const MoveRow MoveRows[] = {
    {"five letters", "ETRACXYZ", "CARTE", 8, 6, false},
    {"six letters", "IRTARAQZ", "ARATRI", 8, 4, false},
    {"six letters down", "NOMRESXY", "SERMON", 5, 8, true},
    {"seven letters, a joker for the A the rack lacks", "AIRET0RX", "ARTERIA", 8, 3, false},
    {"six letters, a joker asked for", "RETS1UOX", "?OUSTER", 8, 8, false},
    {"eight letters", "IMELBORP", "PROBLEMI", 8, 1, false},
};

int letterCount(const char* typed) {
    int letters = 0;
    for (const char* c = typed; *c != 0; ++c) letters += *c != '?';
    return letters;
}

std::vector<std::uint32_t> screenPicture() {
    return std::vector<std::uint32_t>(kit::canvasPixels(), kit::canvasPixels() + kit::ScreenWidth * kit::ScreenHeight);
}

// What a way of making the move leaves: the trace from the first press on,
// the screen with the move set up and after the commit, the game and the
// screens; the presses or keys it took.
struct MadeMove {
    std::string trace;
    std::vector<std::uint32_t> setUp, laid;
    Game game;
    Screens screens;
    int presses = 0;
};

class TypedMoveTest : public testing::Test {
protected:
    void SetUp() override {
        writeGameFolder();
        testing_support::writeFile("sys/lang/dic.ita", Words);
        startHeadlessKit();
    }
    void TearDown() override { resetProgramState(); }

    // A game of two people, the first to move with the row's rack and the
    // cursor on the row's square; kept so that each way starts from it.
    void startRow(const MoveRow& row) {
        resetProgramState();
        startHeadlessKit();
        currentGame.seatKinds[0] = SeatPerson;
        currentGame.seatKinds[1] = SeatPerson;
        currentGame.playerCount = 2;
        screens.screenState = ScreenStarting;
        {
            testing_support::QuietStdout quiet;
            frameWith(0);
        }
        ASSERT_EQ(screens.screenState, ScreenGame);
        std::memcpy(currentGame.seats[0].rack, row.rack, std::strlen(row.rack));
        currentGame.seats[0].rackCount = static_cast<std::int16_t>(std::strlen(row.rack));
        screens.cursorRow = static_cast<std::int16_t>(row.row);
        screens.cursorCol = static_cast<std::int16_t>(row.col);
        viewFollowsCursor(screens);
        frameWith(0);
        startGame = currentGame;
        startScreens = screens;
    }

    void restart() {
        currentGame = startGame;
        screens = startScreens;
        frameWith(0);
    }

    // The move set up, a frame to show it, the commit (CROSS unless the way
    // lays it its own way), a frame to show the board.
    template <typename Commit>
    static MadeMove finish(CapturedStream& out, int presses, Commit commitMove) {
        MadeMove made;
        frameWith(0);
        made.setUp = screenPicture();
        commitMove();
        frameWith(0);
        made.laid = screenPicture();
        made.trace = out.text();
        made.game = currentGame;
        made.game.playClock = PlayClock{};  // the ways take different times
        made.screens = screens;
        made.presses = presses + 1;
        return made;
    }
    static MadeMove commit(CapturedStream& out, int presses) {
        return finish(out, presses, [] { frameWith(kit::BtnCross); });
    }

    // Today's way: the presses the computer's turn works out for the move,
    // each a press and a release of the buttons themselves.
    MadeMove withButtons(const PlannedMove& move) {
        restart();
        CapturedStream out(STDOUT_FILENO);
        int presses = 0;
        for (const SeatButtons& frame : scriptMove(turnStartFrom(currentGame.seats[0], screens), move)) {
            if (frame.pressed == kit::BtnCross && frame.held == 0) break;  // the commit comes below
            if (frame.pressed == 0) continue;
            frameWith(frame.held | frame.pressed);
            frameWith(frame.held);
            presses += 1;
        }
        return commit(out, presses);
    }

    // TYPE word, then CROSS.
    MadeMove withScriptWord(const MoveRow& row) {
        restart();
        CapturedStream out(STDOUT_FILENO);
        kit::DeskInput input;
        input.scriptWords.push_back({"TYPE", row.typed});
        frameWithDesk(input);
        return commit(out, 0);
    }

    // The word line: T, a key a letter (and "?"), Tab for down, Enter. Enter
    // lays it with CROSS, so no CROSS follows; the frames after it show it.
    MadeMove withWordLine(const MoveRow& row) {
        restart();
        CapturedStream out(STDOUT_FILENO);
        int keys = 1;
        frameWith(kit::DeskWordLine);
        frameWith(0);
        for (const char* c = row.typed; *c != 0; ++c) {
            kit::DeskInput key;
            key.typed = std::string(1, *c);
            frameWithDesk(key);
            keys += 1;
        }
        if (row.down) {
            kit::DeskInput tab;
            tab.editKeys.push_back(kit::EditKey::Switch);
            frameWithDesk(tab);
            keys += 1;
        }
        return finish(out, keys, [] {
            kit::DeskInput enter;
            enter.editKeys.push_back(kit::EditKey::Enter);
            frameWithDesk(enter);
        });
    }

    // A press and a release at the place, on one frame.
    static void click(bool onPanel, int x, int y) {
        kit::DeskInput input;
        input.pointer.push_back({kit::PointerEvent::Kind::Press, onPanel, x, y, 0});
        input.pointer.push_back({kit::PointerEvent::Kind::Release, onPanel, x, y, 0});
        frameWithDesk(input);
    }
    static void clickSquare(int row, int col) {
        click(false, (col + screens.viewCol) * 30 + 15, (row + screens.viewRow) * 30 + 15);
    }

    // The square clicked on the screen, each letter's tile clicked on the
    // panel's rack (a joker's where the rack lacks the letter), then the
    // cursor square again, which lays the move.
    MadeMove withPointer(const MoveRow& row) {
        restart();
        kit::setPanelShown(true);
        frameWith(0);
        CapturedStream out(STDOUT_FILENO);
        int clicks = 1;
        clickSquare(row.row, row.col);
        int taken = 0;
        for (const char* c = row.typed; *c != 0; ++c, ++taken) {
            const Player& player = currentGame.seats[0];
            int position = -1;
            for (int p = taken; p < player.rackCount && position < 0; ++p)
                if (player.rack[p] == *c) position = p;
            for (int p = taken; p < player.rackCount && position < 0; ++p)
                if (player.rack[p] == '0' || player.rack[p] == '1') position = p;
            bool clicked = false;
            for (const PanelSpot& spot : testSession.panel.drawnView.spots)
                if (spot.kind == PanelSpot::Kind::RackTile && spot.rackPosition == position) {
                    click(true, (spot.x0 + spot.x1) / 2, (spot.y0 + spot.y1) / 2);
                    clicked = true;
                    break;
                }
            EXPECT_TRUE(clicked) << "no tile for " << *c;
            clicks += 1;
        }
        MadeMove made = finish(out, clicks, [] { clickSquare(screens.cursorRow, screens.cursorCol); });
        kit::setPanelShown(false);
        return made;
    }

    Game startGame;
    Screens startScreens;
    testing_support::ScratchDir dir;
};

void expectSame(const MadeMove& made, const MadeMove& buttons) {
    EXPECT_EQ(made.trace, buttons.trace);
    EXPECT_TRUE(made.setUp == buttons.setUp) << "the set-up move looks different on the screen";
    EXPECT_TRUE(made.laid == buttons.laid) << "the laid move looks different on the screen";
    EXPECT_TRUE(made.game == buttons.game);
    EXPECT_TRUE(made.screens == buttons.screens);
}

TEST_F(TypedMoveTest, ATypedMoveIsTheButtonsMoveInFewerPresses) {
    for (const MoveRow& row : MoveRows) {
        SCOPED_TRACE(row.name);
        startRow(row);
        std::vector<TypedLetter> letters;
        ASSERT_TRUE(parseTypedWord(row.typed, letters));
        const TypedPlacement placed =
            placeTypedWord(currentGame, row.row, row.col, row.down ? TypedAxis::Down : TypedAxis::Either, letters);
        ASSERT_EQ(placed.problem, TypedProblem::None);
        const MadeMove buttons = withButtons(placed.move);
        ASSERT_EQ(buttons.game.turnCount, 1) << buttons.trace;

        const MadeMove line = withWordLine(row);
        expectSame(line, buttons);
        const int letterTotal = letterCount(row.typed);
        EXPECT_LE(line.presses, letterTotal + 3);
        EXPECT_LT(line.presses, buttons.presses);
        RecordProperty(std::string(row.typed) + " presses (buttons, typed)",
                       std::to_string(buttons.presses) + ", " + std::to_string(line.presses));

        // TYPE and a pointed word read across where the word fits across;
        // a joker clicked stands for its letter as set (A).
        if (row.down) continue;
        if (row.typed[0] != '?') {
            const MadeMove pointed = withPointer(row);
            expectSame(pointed, buttons);
            EXPECT_LE(pointed.presses, letterTotal + 2);
            RecordProperty(std::string(row.typed) + " clicks", std::to_string(pointed.presses));
        }
        const MadeMove script = withScriptWord(row);
        expectSame(script, buttons);
    }
}

struct RefusedWord {
    const char* name;
    const char* rack;
    const char* typed;
    int row, col;
    const char* said;  // what the panel's word line says
};

const RefusedWord RefusedWords[] = {
    {"a letter the rack lacks", "CASXYZAB", "CASSA", 8, 6, "Nessuna S nel leggio e nessun jolly libero"},
    {"off the board", "CASAXYZB", "CASA", 16, 15, "La parola esce dal tabellone"},
};

TEST_F(TypedMoveTest, AWordThatCannotBeLaidIsSaidAndNothingIsLaid) {
    for (const RefusedWord& refused : RefusedWords) {
        SCOPED_TRACE(refused.name);
        startRow(MoveRow{refused.name, refused.rack, refused.typed, refused.row, refused.col, false});
        const Player before = currentGame.seats[0];
        kit::setPanelShown(true);
        frameWith(kit::DeskWordLine);
        kit::DeskInput word;
        word.typed = refused.typed;
        frameWithDesk(word);
        EXPECT_TRUE(kit::textEntry());
        kit::DeskInput enter;
        enter.editKeys.push_back(kit::EditKey::Enter);
        CapturedStream out(STDOUT_FILENO);
        frameWithDesk(enter);
        frameWith(0);
        EXPECT_EQ(out.text(), "") << "a move was tried";
        EXPECT_EQ(currentGame.turnCount, 0);
        EXPECT_TRUE(currentGame.seats[0] == before) << "the rack was arranged for a word it cannot make";
        // The line stays open and says why.
        EXPECT_TRUE(kit::textEntry());
        // Wrapped at its spaces, maybe.
        std::string all;
        for (const PanelText& text : testSession.panel.drawnView.texts) all += text.text + " ";
        EXPECT_NE(all.find(refused.said), std::string::npos) << all;
        kit::DeskInput escape;
        escape.editKeys.push_back(kit::EditKey::Escape);
        frameWithDesk(escape);
        EXPECT_FALSE(kit::textEntry());
    }
}

// A word the rack makes but the rules refuse is set up, and the panel's
// preview says why before CROSS: here, after a first move, a word that
// touches nothing.
TEST_F(TypedMoveTest, AWordTouchingNothingIsSetUpAndTheRulesSayWhyBeforeTheCommit) {
    startRow(MoveRow{"", "CASAXYZB", "CASA", 8, 6, false});
    currentGame.firstMovePending = 0;
    currentGame.turnCount = 2;
    currentGame.board.square[squareIndex(8, 8)] = 'Q';
    kit::DeskInput input;
    input.scriptWords.push_back({"POINT", "B2"});
    input.scriptWords.push_back({"TYPE", "CASA"});
    frameWithDesk(input);
    EXPECT_EQ(screens.cursorRow, 1);
    EXPECT_EQ(screens.cursorCol, 1);
    EXPECT_EQ(
        previewSetUpMove(testSession.preview, currentGame, screens, testSession.history.gameNumber).outcome.refusal,
        MoveRefusal::TouchesNothing);
}

// POINT I9 is the centre; on the computer's turn, or paused, nothing moves.
TEST_F(TypedMoveTest, PointPutsTheCursorWhereTheRecordsSayOnlyOnAPersonsTurn) {
    startRow(MoveRow{"", "CASAXYZB", "CASA", 0, 0, false});
    kit::DeskInput centre;
    centre.scriptWords.push_back({"POINT", "I9"});
    frameWithDesk(centre);
    EXPECT_EQ(screens.cursorRow, 8);
    EXPECT_EQ(screens.cursorCol, 8);
    EXPECT_EQ(screens.viewRow, 0);
    kit::DeskInput corner;
    corner.scriptWords.push_back({"POINT", "Q17"});
    frameWithDesk(corner);
    EXPECT_EQ(screens.cursorRow, 16);
    EXPECT_EQ(screens.cursorCol, 16);
    EXPECT_EQ(screens.viewRow, -8);
    EXPECT_EQ(screens.viewCol, -1);
    tap(kit::BtnStart);
    ASSERT_EQ(screens.paused, 1);
    frameWithDesk(centre);
    EXPECT_EQ(screens.cursorRow, 16);
}

}  // namespace

namespace {

class PointingTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        currentGame.seatKinds[0] = SeatPerson;
        currentGame.seatKinds[1] = SeatPerson;
        currentGame.playerCount = 2;
        screens.screenState = ScreenStarting;
        {
            testing_support::QuietStdout quiet;
            frameWith(0);
        }
        ASSERT_EQ(screens.screenState, ScreenGame);
        std::memcpy(currentGame.seats[0].rack, "CASABDEF", RackSize);
        currentGame.seats[0].rackCount = RackSize;
    }

    static kit::DeskInput pointer(kit::PointerEvent::Kind kind, bool onPanel, int x, int y, int wheel = 0) {
        kit::DeskInput input;
        input.pointer.push_back({kind, onPanel, x, y, wheel});
        return input;
    }
    static const PanelSpot* rackTile(int position) {
        for (const PanelSpot& spot : testSession.panel.drawnView.spots)
            if (spot.kind == PanelSpot::Kind::RackTile && spot.rackPosition == position) return &spot;
        return nullptr;
    }
};

// A square of the screen is the one its view shows there, whatever the view.
TEST_F(PointingTest, AClickOnTheScreenTakesTheSquareItsViewShows) {
    struct Case {
        int viewRow, viewCol, x, y, row, col;
    };
    const Case cases[] = {{0, 0, 5, 5, 0, 0},
                          {0, 0, 479, 269, 8, 15},
                          {-8, -1, 0, 0, 8, 1},
                          {-8, -1, 479, 269, 16, 16},
                          {-3, 0, 245, 100, 6, 8}};
    for (const Case& c : cases) {
        screens.viewRow = static_cast<std::int16_t>(c.viewRow);
        screens.viewCol = static_cast<std::int16_t>(c.viewCol);
        screens.cursorRow = static_cast<std::int16_t>(-c.viewRow);
        screens.cursorCol = static_cast<std::int16_t>(-c.viewCol);
        frameWithDesk(pointer(kit::PointerEvent::Kind::Press, false, c.x, c.y));
        EXPECT_EQ(screens.cursorRow, c.row) << c.x << "," << c.y;
        EXPECT_EQ(screens.cursorCol, c.col) << c.x << "," << c.y;
        EXPECT_EQ(screens.viewRow, c.viewRow) << "the view moved for a square in sight";
    }
    // The status line's two pixels below the squares are no square.
    frameWithDesk(pointer(kit::PointerEvent::Kind::Press, false, 100, 271));
    EXPECT_EQ(screens.cursorRow, 6);
}

// The panel's small board, shown or large; a drag from one rack tile to
// another swaps them as the rack panel would; the wheel moves the cursor.
TEST_F(PointingTest, ThePanelsBoardTheDragAndTheWheel) {
    kit::setPanelShown(true);
    frameWith(0);
    frameWithDesk(pointer(kit::PointerEvent::Kind::Press, true, PanelBoardLeft + 16 * PanelBoardSquare + 1,
                          PanelBoardTop + 16 * PanelBoardSquare + 1));
    EXPECT_EQ(screens.cursorRow, 16);
    EXPECT_EQ(screens.cursorCol, 16);
    EXPECT_EQ(screens.viewRow, -8);
    EXPECT_EQ(screens.viewCol, -1);
    frameWith(kit::DeskWholeBoard);
    frameWithDesk(
        pointer(kit::PointerEvent::Kind::Press, true, 3 + 2 * WholeBoardSquare + 5, 3 + 3 * WholeBoardSquare + 5));
    EXPECT_EQ(screens.cursorRow, 3);
    EXPECT_EQ(screens.cursorCol, 2);

    const PanelSpot* from = rackTile(1);
    const PanelSpot* to = rackTile(5);
    ASSERT_TRUE(from != nullptr && to != nullptr);
    const int toX = to->x0 + 3, toY = to->y0 + 3;
    frameWithDesk(pointer(kit::PointerEvent::Kind::Press, true, from->x0 + 3, from->y0 + 3));
    frameWithDesk(pointer(kit::PointerEvent::Kind::Move, true, toX, toY));
    frameWithDesk(pointer(kit::PointerEvent::Kind::Release, true, toX, toY));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(currentGame.seats[0].rack), RackSize), "CDSABAEF");
    EXPECT_EQ(screens.rackCursor, 5);
    EXPECT_EQ(screens.swapFrom, 1);
    EXPECT_EQ(screens.rackMode, RackBrowse);
    EXPECT_EQ(currentGame.turnCount, 0);

    frameWithDesk(pointer(kit::PointerEvent::Kind::Wheel, true, 0, 0, -2));
    EXPECT_EQ(screens.cursorRow, 5);
    frameWithDesk(pointer(kit::PointerEvent::Kind::Wheel, false, 0, 0, 9));
    EXPECT_EQ(screens.cursorRow, 0);
    kit::setPanelShown(false);
}

// A tile the move already lays takes the last letter back.
TEST_F(PointingTest, ALaidTileClickedTakesTheLastLetterBack) {
    kit::setPanelShown(true);
    screens.cursorRow = 8;
    screens.cursorCol = 6;
    frameWith(0);
    for (int position : {0, 1}) {
        const PanelSpot* tile = rackTile(position);
        ASSERT_NE(tile, nullptr);
        kit::DeskInput click = pointer(kit::PointerEvent::Kind::Press, true, tile->x0 + 3, tile->y0 + 3);
        click.pointer.push_back({kit::PointerEvent::Kind::Release, true, tile->x0 + 3, tile->y0 + 3, 0});
        frameWithDesk(click);
    }
    EXPECT_EQ(currentGame.seats[0].lastTile, 1);
    const PanelSpot* laid = rackTile(0);
    ASSERT_NE(laid, nullptr);
    kit::DeskInput click = pointer(kit::PointerEvent::Kind::Press, true, laid->x0 + 3, laid->y0 + 3);
    click.pointer.push_back({kit::PointerEvent::Kind::Release, true, laid->x0 + 3, laid->y0 + 3, 0});
    frameWithDesk(click);
    EXPECT_EQ(currentGame.seats[0].lastTile, 0);
    EXPECT_EQ(currentGame.seats[0].rack[0], 'C');
    kit::setPanelShown(false);
}

}  // namespace

// From the centre CASA fits across and down: TYPE reads it across, as the
// word line does first, and TYPEDOWN and TYPEACROSS choose as Tab would.
TEST_F(TypedMoveTest, AScriptChoosesTheWayATypedWordReads) {
    const struct {
        const char* token;
        std::int16_t direction;
    } cases[] = {{"TYPE", DirRight}, {"TYPEDOWN", DirDown}, {"TYPEACROSS", DirRight}};
    startRow(MoveRow{"", "CASAXYZB", "CASA", 8, 8, false});
    for (const auto& c : cases) {
        restart();
        kit::DeskInput input;
        input.scriptWords.push_back({c.token, "CASA"});
        frameWithDesk(input);
        EXPECT_EQ(currentGame.seats[0].direction, c.direction) << c.token;
        EXPECT_FALSE(kit::textEntry()) << c.token;
    }
}
