// A seat's view of a game from afar has no bag: the panel's unseen tiles
// count from the letter set, the tiles the table told laid (a joker's
// letter in lower case) and the seat's own rack, and the bag's count is the
// table's.
#include <gtest/gtest.h>

#include <string>

#include "net/message.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_session.h"
#include "shell/net/seat_view_tiles.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_words.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_kit_driver.h"

namespace {

using namespace shell_testing;

std::string movedLine(std::int16_t turn, std::int16_t seat, const std::string& laid) {
    MovedMessage moved;
    moved.turn = turn;
    moved.seat = seat;
    moved.row = 8;
    moved.col = 8;
    moved.direction = DirRight;
    moved.laid = laid;
    moved.points = 5;
    moved.score = 5;
    moved.bagCount = 3;
    return writeMessage(Message{moved});
}

NetSession seatView(std::int16_t seat) {
    NetSession net;
    net.role = seat >= 0 ? CommandLine::NetRole::Join : CommandLine::NetRole::Watch;
    net.seat.dealt = true;
    net.seat.seat = seat;
    net.seat.bagCount = 3;
    net.seat.followed = {movedLine(0, 0, "CAsA"), "exchanged 1 1 3", movedLine(2, 0, "B")};
    return net;
}

Game withRack(std::int16_t seat, const std::string& rack) {
    Game game{};
    game.playerCount = 2;
    if (seat >= 0) {
        for (std::size_t i = 0; i < rack.size(); ++i) game.seats[seat].rack[i] = static_cast<std::uint8_t>(rack[i]);
        game.seats[seat].rackCount = static_cast<std::int16_t>(rack.size());
    }
    return game;
}

TEST(SeatViewTiles, TheLetterSetLessTheTilesLaidAndTheSeatsOwnRack) {
    const std::string letters = "AAAABBCCSS01";
    const NetSession seat = seatView(1);
    const UnseenTiles unseen = seatViewUnseen(seat, withRack(1, "A1S"), letters);
    // Laid: C A (joker as S) A, then B; the rack: A, a joker, S.
    EXPECT_EQ(unseen.counts['A' - 'A'], 1);
    EXPECT_EQ(unseen.counts['B' - 'A'], 1);
    EXPECT_EQ(unseen.counts['C' - 'A'], 1);
    EXPECT_EQ(unseen.counts['S' - 'A'], 1);
    EXPECT_EQ(unseen.counts[26], 0);
    EXPECT_EQ(unseen.total, 4);

    // A watcher has no rack: only the board is seen.
    const UnseenTiles watched = seatViewUnseen(seatView(-1), withRack(-1, ""), letters);
    EXPECT_EQ(watched.total, 7);
    EXPECT_EQ(watched.counts[26], 1);

    EXPECT_TRUE(showsSeatView(seat));
    EXPECT_EQ(shownBagCount(seat, withRack(1, "A")), 3);
    NetSession notDealt = seatView(1);
    notDealt.seat.dealt = false;
    EXPECT_FALSE(showsSeatView(notDealt));
    Game own = withRack(1, "A");
    own.bag.count = 40;
    EXPECT_EQ(shownBagCount(NetSession{}, own), 40);
}

class SeatViewPanelTest : public HeadlessGameTest {};

TEST_F(SeatViewPanelTest, ThePanelShowsTheTablesBagAndTheSeatsUnseenTiles) {
    testSession.net = seatView(1);
    testSession.net.seat.bagCount = 57;
    testSession.game.playerCount = 2;
    testSession.game.bag.count = 0;
    testSession.screens.screenState = ScreenGame;
    PanelInputs inputs;
    inputs.unseenShown = true;
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, inputs).texts) text += line.text + "\n";
    char bag[80];
    std::snprintf(bag, sizeof bag, textsOf(testSession).panel.bag, 57);
    EXPECT_NE(text.find(bag), std::string::npos) << text;
    const UnseenTiles unseen = seatViewUnseen(testSession.net, testSession.game, letterSet);
    EXPECT_NE(text.find(std::string(textsOf(testSession).panel.unseen) + " (" + std::to_string(unseen.total) + ")"),
              std::string::npos)
        << text;
    testSession.net = NetSession{};
}

}  // namespace
