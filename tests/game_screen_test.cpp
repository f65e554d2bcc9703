// The picture of the game screen: the board window, the four layers and the
// texts' places, checked by region on the headless canvas.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/game_screen_fixture.h"

using namespace game_screen_testing;

namespace {

class GameScreenPicture : public GameScreenFixture {};

// Every board square of the picture gets its own colour, so its place shows.
std::uint32_t squareColour(int row, int col) {
    // The row goes into bits 16 to 23 and the column into bits 8 to 15. The highest index, 16,
    // gives 192, so neither spills over into its neighbour. Row 3, column 5 becomes 0xff243c20.
    return 0xff000000u | static_cast<std::uint32_t>(row * 12) << 16 | static_cast<std::uint32_t>(col * 12) << 8 | 0x20u;
}

kit::Image patternedTable() {
    // Seventeen squares of 30 pixels make 510, so dividing a pixel's place by 30 gives its board
    // square.
    kit::Image image = solidImage(510, 510, 0);
    for (int y = 0; y < 510; ++y)
        for (int x = 0; x < 510; ++x) image.pixels[y * 510 + x] = squareColour(y / 30, x / 30);
    return image;
}

// Offsets added to a board square to get its screen cell. The board is 17 by 17 and the window
// shows 16 by 9 whole cells, so columns shift by 0 or -1 and rows by 0 to -8.
struct ViewCase {
    std::int16_t viewCol, viewRow;
};

class BoardWindow : public GameScreenPicture, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(BoardWindow, ShowsTheSquaresOfTheViewWithTheirTiles) {
    const ViewCase view = GetParam();
    table = patternedTable();
    screens.viewCol = view.viewCol;
    screens.viewRow = view.viewRow;
    // With no further tile in the move, the preview marks nothing beyond the cursor and leaves the
    // other cells free to be compared.
    currentGame.seats[0].lastTile = 0;
    // The offset is taken back off to find the board square: with a view column of -1, screen
    // column 3 is board column 4.
    screens.cursorCol = static_cast<std::int16_t>(3 - screens.viewCol);  // cursor on screen cell (3, 3)
    screens.cursorRow = static_cast<std::int16_t>(3 - screens.viewRow);
    // A tile on the screen cells of the four corners, by their board squares.
    const int corners[4][2] = {{0, 0}, {15, 0}, {0, 8}, {15, 8}};
    // The same subtraction applies to the corners. With the view at -1, -8 the lower right cell
    // (15, 8) is square (16, 16), the last on the board.
    for (const auto& cell : corners)
        currentGame.board.square[squareIndex(cell[1] - screens.viewRow, cell[0] - screens.viewCol)] = 'K';
    runFrame();

    for (int v = 0; v < 9; ++v) {
        for (int u = 0; u < 16; ++u) {
            // The cursor covers this cell, so its square cannot be seen; it is checked after the
            // loop.
            if (u == 3 && v == 3) continue;
            const std::uint32_t square = squareColour(v - screens.viewRow, u - screens.viewCol);
            const bool tile = (u == 0 || u == 15) && (v == 0 || v == 8);
            const std::uint32_t expected = tile ? over(square, TileColour) : square;
            // The sample is taken two pixels in from the cell's corner, away from the letter drawn
            // further inside, so a tile shows only its own colour blended over the square.
            EXPECT_TRUE(near(pixel(30 * u + 2, 30 * v + 2), expected)) << "cell " << u << "," << v;
        }
    }
    EXPECT_EQ(pixel(92, 92), CursorColour);
    // The board picture ends 270 pixels below its top: with the view at the
    // bottom the last two lines show the cleared screen.
    EXPECT_EQ(pixel(100, 271),
              screens.viewRow == -8 ? Green : squareColour(271 / 30 - screens.viewRow, 100 / 30 - screens.viewCol));
}

// The four extremes of the view and one place in between.
INSTANTIATE_TEST_SUITE_P(Views, BoardWindow,
                         ::testing::Values(ViewCase{0, 0}, ViewCase{-1, 0}, ViewCase{0, -8}, ViewCase{-1, -8},
                                           ViewCase{-1, -3}));

TEST_F(GameScreenPicture, ALaidTileIsACreamSquareWithItsLetter) {
    currentGame.board.square[squareIndex(4, 6)] = 'W';
    runFrame();
    const std::uint32_t cream = over(TableColour, TileColour);
    EXPECT_TRUE(near(pixel(181, 121), cream));
    EXPECT_TRUE(near(pixel(209, 149), cream));
    EXPECT_TRUE(near(pixel(210, 150), TableColour));  // the square ends at 30 pixels
    // More than ten pixels that are not cream stand for the letter. This is enough to show that
    // one is drawn without tying the test to the exact shape of the font.
    EXPECT_GT(pixelsOff(188, 128, 210, 150, cream), 10);
}

TEST_F(GameScreenPicture, PauseOverlayHidesCursorAndPanels) {
    screens.paused = 1;
    // The same frame is drawn with nothing, R and L held, because pause has to win over both
    // panels those buttons would bring up.
    for (std::uint32_t held : {0u, static_cast<std::uint32_t>(kit::BtnR), static_cast<std::uint32_t>(kit::BtnL)}) {
        SCOPED_TRACE(held);
        runFrameHolding(held);
        const std::uint32_t overlay = over(TableColour, PauseColour);
        EXPECT_EQ(pixel(5, 5), TableColour);  // no cursor, no status block
        EXPECT_EQ(pixel(300, 20), TableColour);
        EXPECT_EQ(pixel(240, 149), TableColour);
        EXPECT_TRUE(near(pixel(2, 150), overlay));
        EXPECT_TRUE(near(pixel(470, 265), overlay));
        EXPECT_TRUE(near(pixel(479, 271), overlay));
        EXPECT_GT(pixelsOff(20, 160, 120, 178, overlay), 10);  // "Pause Menu"
        EXPECT_GT(pixelsOff(20, 180, 140, 198, overlay), 10);  // "O to Start Menu"
        EXPECT_EQ(pixelsOfColour(CursorColour), 0);
        EXPECT_EQ(kit::currentFont(), largeFont);
        EXPECT_EQ(screens.paused, 1);
    }
}

TEST_F(GameScreenPicture, RackPanelShowsStatusRackAndMarkers) {
    screens.rackCursor = 3;
    // Five tiles would mark five squares on the board if the preview were drawn, so the count of
    // zero selection pixels below shows that the panel replaces it.
    currentGame.seats[0].lastTile = 5;
    holdFrom(0, kit::BtnR);
    runFrame();
    const std::uint32_t blue = over(TableColour, RackPanelColour);
    EXPECT_TRUE(near(pixel(2, 2), blue));
    EXPECT_TRUE(near(pixel(119, 49), blue));
    EXPECT_TRUE(near(pixel(120, 20), TableColour));
    EXPECT_TRUE(near(pixel(475, 2), blue));
    EXPECT_TRUE(near(pixel(2, 166), blue));
    EXPECT_TRUE(near(pixel(470, 265), blue));
    EXPECT_TRUE(near(pixel(2, 165), TableColour));
    EXPECT_GT(pixelsOff(10, 10, 110, 28, blue), 10);    // "Player 1"
    EXPECT_GT(pixelsOff(10, 28, 110, 50, blue), 10);    // "turn: 1"
    EXPECT_GT(pixelsOff(330, 10, 400, 28, blue), 10);   // the play time
    EXPECT_GT(pixelsOff(320, 30, 400, 50, blue), 10);   // seat 1's score
    EXPECT_GT(pixelsOff(320, 55, 400, 75, blue), 10);   // seat 2's score
    EXPECT_GT(pixelsOff(30, 200, 54, 220, blue), 10);   // tile 0
    EXPECT_GT(pixelsOff(50, 240, 200, 260, blue), 10);  // the direction line
    // The cursor starts at 115 for place 3, and the sample is taken two pixels inside it.
    EXPECT_EQ(pixel(117, 192), CursorColour);           // the rack cursor at 25 + 30 * 3
    EXPECT_EQ(pixel(115, 230), blue);                   // the cursor image is 30 high
    EXPECT_EQ(pixelsOfColour(SelectionColour), 0);      // no board preview
    EXPECT_EQ(kit::currentFont(), largeFont);
}

TEST_F(GameScreenPicture, RAndLTogetherShowTheRackPanel) {
    holdFrom(0, kit::BtnR | kit::BtnL);
    runFrame();
    EXPECT_TRUE(near(pixel(2, 2), over(TableColour, RackPanelColour)));
}

TEST_F(GameScreenPicture, JokerPanelShowsBothJokersAndPointsAtTheEditedOne) {
    screens.jokerCursor = 1;
    // The panel is shown while L is held, and jokerCursor 1 puts the pointer on the second line.
    // The first line has to be entirely free of ink where the pointer would be.
    holdFrom(0, kit::BtnL);
    runFrame();
    const std::uint32_t red = over(TableColour, JokerPanelColour);
    EXPECT_TRUE(near(pixel(2, 2), red));
    EXPECT_TRUE(near(pixel(475, 2), red));
    EXPECT_TRUE(near(pixel(470, 265), red));
    EXPECT_GT(pixelsOff(40, 200, 150, 220, red), 10);  // "Joker 1:  A"
    EXPECT_GT(pixelsOff(40, 230, 150, 250, red), 10);  // "Joker 2:  A"
    EXPECT_EQ(pixelsOff(15, 196, 38, 224, red), 0);    // no ">" at the first joker
    EXPECT_GT(pixelsOff(15, 226, 38, 254, red), 3);    // ">" at the second
    EXPECT_EQ(pixelsOfColour(CursorColour), 0);        // no rack cursor, no board cursor
    EXPECT_EQ(pixelsOfColour(MarkerColour), 0);
}

TEST_F(GameScreenPicture, JokersOnTheRackAreDrawnAndLeaveTheLargeFontSelected) {
    // Exactly eight bytes are copied, one per tile, so the byte behind the rack stays as it was.
    // The jokers stand at places 0 and 7, drawn from x = 30 and 30 + 7 * 30 = 240, and the cursor
    // at place 3 keeps clear of both.
    std::memcpy(currentGame.seats[0].rack, "0BCDEFG1", 8);
    screens.rackCursor = 3;
    holdFrom(0, kit::BtnR);
    runFrame();
    const std::uint32_t blue = over(TableColour, RackPanelColour);
    EXPECT_GT(pixelsOff(30, 200, 54, 220, blue), 5);    // lx0
    EXPECT_GT(pixelsOff(240, 200, 264, 220, blue), 5);  // lx1
    // Whatever is drawn next uses the selected font, so drawing a joker must not leave another one
    // behind.
    EXPECT_EQ(kit::currentFont(), largeFont);
}

TEST_F(GameScreenPicture, RackSwapMarksThePickedTileToo) {
    screens.rackCursor = 1;
    screens.swapFrom = 6;
    holdFrom(0, kit::BtnR);
    // swapFrom keeps its value in the other modes, where it must have no effect. Only in RackSwap
    // does place 6 get a second cursor, at 25 + 6 * 30 = 205.
    for (std::int16_t mode : {RackBrowse, RackDirection}) {
        screens.rackMode = mode;
        runFrame();
        EXPECT_NE(pixel(25 + 180 + 2, 192), CursorColour) << "no tile picked up in mode " << mode;
    }

    screens.rackMode = RackSwap;
    runFrame();
    EXPECT_EQ(pixel(25 + 180 + 2, 192), CursorColour);
    EXPECT_EQ(pixel(25 + 30 + 2, 192), CursorColour);
}

struct MarkerCase {
    std::int16_t rackCursor, lastTile;
};

class RackMarkers : public GameScreenPicture, public ::testing::WithParamInterface<MarkerCase> {};

// The red markers stand right of the cursor's tile and right of the last tile laid.
TEST_P(RackMarkers, StandRightOfCursorAndLastTile) {
    screens.rackCursor = GetParam().rackCursor;
    currentGame.seats[0].lastTile = GetParam().lastTile;
    holdFrom(0, kit::BtnR);
    runFrame();
    // Each marker is three pixels wide: place 3 covers 144 to 146 and place 5 covers 204 to 206.
    // The set merges the two when both fall on the same place, as in the case 2, 2.
    std::set<int> expected;
    for (int position : {GetParam().rackCursor, GetParam().lastTile})
        for (int x = 54 + 30 * position; x < 57 + 30 * position; ++x) expected.insert(x);
    for (int y : {190, 205, 219}) {
        std::set<int> red;
        for (int x = 0; x < kit::ScreenWidth; ++x)
            if (pixel(x, y) == MarkerColour) red.insert(x);
        EXPECT_EQ(red, expected) << "line " << y;
    }
    EXPECT_NE(pixel(54 + 30 * GetParam().lastTile, 189), MarkerColour);
    EXPECT_NE(pixel(54 + 30 * GetParam().lastTile, 220), MarkerColour);
}

INSTANTIATE_TEST_SUITE_P(Places, RackMarkers,
                         ::testing::Values(MarkerCase{3, 5}, MarkerCase{2, 2}, MarkerCase{4, 0}, MarkerCase{0, 0},
                                           MarkerCase{7, 1}));

struct HeightCase {
    std::int16_t playerCount;
    int height;
};

class ScoreBackground : public GameScreenPicture, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(ScoreBackground, GrowsWithTheNumberOfPlayers) {
    currentGame.playerCount = GetParam().playerCount;
    holdFrom(0, kit::BtnR);
    runFrame();
    const std::uint32_t blue = over(TableColour, RackPanelColour);
    const int height = GetParam().height;
    // The last line inside the background and the first one below it pin the height exactly. Two
    // players need 90 lines and each further one 25 more: 115 for three, 140 for four.
    EXPECT_TRUE(near(pixel(475, height - 1), blue));
    EXPECT_TRUE(near(pixel(310, height - 1), blue));
    EXPECT_TRUE(near(pixel(309, height - 1), TableColour));
    EXPECT_TRUE(near(pixel(475, height), TableColour));
    // The last seat's score starts at 55, 80 or 105 for two, three or four players.
    const int lastScoreLine = 30 + 25 * (GetParam().playerCount - 1);
    EXPECT_GT(pixelsOff(320, lastScoreLine, 400, lastScoreLine + 20, blue), 10);
}

INSTANTIATE_TEST_SUITE_P(Seats, ScoreBackground,
                         ::testing::Values(HeightCase{2, 90}, HeightCase{3, 115}, HeightCase{4, 140}));

struct Square {
    int x, y;
};

// lastTile is the number of squares marked beyond the cursor, and zero or less marks none. Places
// are in screen pixels and may lie outside the screen, so the full course of the move is listed
// even where nothing of it shows.
struct PreviewCase {
    const char* name;
    std::int16_t cursorCol, cursorRow, viewCol, viewRow, direction, lastTile;
    Square cursorAt;
    std::vector<Square> selections;  // top-left of every further square
};

class MovePreview : public GameScreenPicture, public ::testing::WithParamInterface<PreviewCase> {};

// Counts what is left of a square after clipping to the screen. At {120, 270} two lines remain, 30
// * 2 = 60 pixels; at {480, 60} nothing does. Each side is held at zero before multiplying, since
// two negative sides would give a positive area.
int visiblePixels(Square s) {
    const int x0 = std::max(s.x, 0), x1 = std::min(s.x + 30, kit::ScreenWidth);
    const int y0 = std::max(s.y, 0), y1 = std::min(s.y + 30, kit::ScreenHeight);
    return std::max(0, x1 - x0) * std::max(0, y1 - y0);
}

TEST_P(MovePreview, MarksTheSquaresTheMoveWouldCover) {
    const PreviewCase& c = GetParam();
    screens.cursorCol = c.cursorCol;
    screens.cursorRow = c.cursorRow;
    screens.viewCol = c.viewCol;
    screens.viewRow = c.viewRow;
    currentGame.seats[0].direction = c.direction;
    currentGame.seats[0].lastTile = c.lastTile;
    runFrame();
    EXPECT_EQ(pixel(c.cursorAt.x + 1, c.cursorAt.y + 1), CursorColour);
    // The full 30 by 30 pixels: no marked square may cover the cursor.
    EXPECT_EQ(pixelsOfColour(CursorColour), 900);
    int expected = 0;
    for (Square s : c.selections) {
        expected += visiblePixels(s);
        if (visiblePixels(s) > 0) {
            EXPECT_EQ(pixel(std::max(s.x, 0), std::min(s.y + 29, kit::ScreenHeight - 1)), SelectionColour);
        }
    }
    // The exact total catches a square too many as well as one missing.
    // DownOffTheBoardIntoTheBottomLines gives 900 + 60 + 0 = 960.
    EXPECT_EQ(pixelsOfColour(SelectionColour), expected);
}

// UpWithScrolledView in numbers: column 10 - 1 = 9 is x = 270 and row 12 - 6 = 6 is y = 180, then
// two squares up at 150 and 120.
INSTANTIATE_TEST_SUITE_P(
    Moves, MovePreview,
    ::testing::Values(
        PreviewCase{"LastTileZeroMarksOnlyTheCursor", 5, 5, 0, 0, DirRight, 0, {150, 150}, {}},
        PreviewCase{"NegativeLastTileMarksOnlyTheCursor", 5, 5, 0, 0, DirRight, -1, {150, 150}, {}},
        PreviewCase{"Right", 5, 5, 0, 0, DirRight, 3, {150, 150}, {{180, 150}, {210, 150}, {240, 150}}},
        PreviewCase{"UpWithScrolledView", 10, 12, -1, -6, DirUp, 2, {270, 180}, {{270, 150}, {270, 120}}},
        PreviewCase{"RightOffTheScreen", 14, 2, 0, 0, DirRight, 3, {420, 60}, {{450, 60}, {480, 60}, {510, 60}}},
        PreviewCase{"DownOffTheBoardIntoTheBottomLines",
                    4,
                    15,
                    0,
                    -8,
                    DirDown,
                    3,
                    {120, 210},
                    {{120, 240}, {120, 270}, {120, 300}}},
        PreviewCase{"LeftOffTheBoard", 1, 0, 0, 0, DirLeft, 4, {30, 0}, {{0, 0}, {-30, 0}, {-60, 0}, {-90, 0}}},
        PreviewCase{"UpWhollyOffTheScreen", 7, 0, 0, 0, DirUp, 2, {210, 0}, {{210, -30}, {210, -60}}},
        PreviewCase{"DownFromTheCentre", 8, 8, 0, 0, DirDown, 1, {240, 240}, {{240, 270}}}),
    [](const ::testing::TestParamInfo<PreviewCase>& info) { return std::string(info.param.name); });

TEST_F(GameScreenPicture, ThePreviewIsDrawnOverLaidTiles) {
    currentGame.board.square[squareIndex(6, 3)] = 'A';
    currentGame.board.square[squareIndex(7, 3)] = 'B';
    screens.cursorCol = 3;
    screens.cursorRow = 6;
    currentGame.seats[0].direction = DirDown;
    currentGame.seats[0].lastTile = 1;
    runFrame();
    // The cursor stands on the A and the marked square on the B. Both are tested for the exact
    // colour, so nothing of the tiles may show through.
    EXPECT_EQ(pixel(91, 181), CursorColour);
    EXPECT_EQ(pixel(91, 211), SelectionColour);
}

TEST_F(GameScreenPicture, TheCurrentPlayerFollowsTheTurnCount) {
    currentGame.playerCount = 3;
    for (std::int16_t turn : {0, 1, 2, 3, 7, 32767}) {
        currentGame.turnCount = turn;
        runFrame();
        // The remainder decides: turn 7 of three players is seat 1, and so is turn 32767.
        EXPECT_EQ(currentGame.currentSeat, turn % 3);
    }
    // The 16-bit turn count past 32767 reads negative: still a seat in play.
    currentGame.turnCount = -32768;
    runFrame();
    // The plain remainder -32768 % 3 is -2 in C++, which would index before the first seat. Only
    // the range is tested, not which seat it is.
    EXPECT_GE(currentGame.currentSeat, 0);
    EXPECT_LT(currentGame.currentSeat, 3);
}

struct TimeCase {
    std::int32_t seconds;
    const char* shown;
};

TEST(PlayTime, ShowsHoursModulo24MinutesAndSeconds) {
    // Parts are not padded with zeros, and whole days drop out: 86400 + 3661 seconds leave 1:1:1.
    // The largest 32-bit value is 24855 days and 11647 seconds, hence 3:14:7.
    const TimeCase cases[] = {{0, "0:0:0"},        {67, "0:1:7"},    {3599, "0:59:59"},       {3600, "1:0:0"},
                              {86399, "23:59:59"}, {86400, "0:0:0"}, {86400 + 3661, "1:1:1"}, {2147483647, "3:14:7"}};
    for (const TimeCase& c : cases) {
        char text[32];
        EXPECT_STREQ(formatPlayTime(text, sizeof text, c.seconds), c.shown) << c.seconds;
    }
}

TEST(PlayTime, StaysInsideItsBuffer) {
    char text[8];
    std::memset(text, 'x', sizeof text);
    formatPlayTime(text, 4, 86399);
    // A size of 4 leaves room for three characters and the closing zero, and the byte behind them
    // must still hold its x.
    EXPECT_STREQ(text, "23:");
    EXPECT_EQ(text[4], 'x');
}

}  // namespace

// The computer's rack is drawn face down on its turns while a person plays
// too: a plain back where each tile is, no letter; everyone else's rack, and
// the computer's in a game of computers only, shows its letters.
TEST_F(GameScreenPicture, TheComputersRackIsFaceDownWhileAPersonPlays) {
    struct Case {
        // 0 is a computer and 1 a person. Only the first playerCount entries are in play, so the
        // person in the third place counts with three players but not with two.
        std::int16_t kinds[3];
        std::int16_t playerCount;
        std::int16_t turnCount;
        bool faceDown;
    };
    const Case cases[] = {
        {{1, 0, 1}, 2, 1, true},   // the computer's turn against a person
        {{1, 0, 1}, 2, 0, false},  // the person's own turn
        {{0, 0, 1}, 2, 1, false},  // computers only: nobody to hide it from
        {{0, 0, 1}, 3, 0, true},   // a third seat is a person's
        {{0, 1, 1}, 2, 2, true},   // the turn comes round to the computer again
    };
    const std::uint32_t blue = over(TableColour, RackPanelColour);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kinds " << c.kinds[0] << c.kinds[1] << c.kinds[2] << ", turn "
                                        << c.turnCount);
        for (int seat = 0; seat < 3; ++seat) currentGame.seatKinds[seat] = static_cast<SeatKind>(c.kinds[seat]);
        currentGame.playerCount = c.playerCount;
        currentGame.turnCount = c.turnCount;
        screens.rackCursor = 0;
        runFrameHolding(kit::BtnR);
        // Tile 2: away from the cursor and the markers.
        const int x = 30 + 30 * 2;
        // The colour at this one pixel tells whether the back is drawn, and it also chooses what
        // ink is measured against: the back itself, which must be entirely plain, or the blue
        // panel, on which a letter has to show.
        const bool back = pixel(x + 6, 206) == 0xff5a96c8u;
        const int letterInk = pixelsOff(x - 2, 198, x + 18, 218, back ? 0xff5a96c8u : blue);
        EXPECT_EQ(back, c.faceDown);
        if (c.faceDown)
            EXPECT_EQ(letterInk, 0) << "a letter shows on the back";
        else
            EXPECT_GT(letterInk, 10) << "no letter drawn";
        EXPECT_GT(pixelsOff(50, 240, 200, 260, blue), 10);  // the direction line stays
    }
}
