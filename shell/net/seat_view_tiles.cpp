/*
 * Counts the tiles a seat at a distant table cannot see, and picks the bag count to show. The
 * count starts from the whole letter set; each tile laid in the lines followed so far and each
 * tile of the seat's own rack is then taken off. Nothing is kept between calls, so each one reads
 * the followed lines from the first.
 */
#include "shell/net/seat_view_tiles.h"

#include "net/message.h"
#include "shell/net/net_session.h"

namespace {

// Any other character changes neither counts nor total, so total stays the sum of counts.
void add(UnseenTiles& unseen, char tile, int step) {
    int index = -1;
    if (tile >= 'A' && tile <= 'Z') index = tile - 'A';
    if (tile == '0' || tile == '1' || (tile >= 'a' && tile <= 'z')) index = 26;  // a joker, or a joker's letter laid
    if (index < 0) return;
    unseen.counts[static_cast<std::size_t>(index)] += step;
    unseen.total += step;
}

}  // namespace

bool showsSeatView(const NetSession& net) {
    const bool joined = net.role == CommandLine::NetRole::Join || net.role == CommandLine::NetRole::Watch;
    return joined && net.seat.dealt;
}

UnseenTiles seatViewUnseen(const NetSession& net, const Game& game, const std::string& letterSet) {
    UnseenTiles unseen;
    for (const char tile : letterSet) add(unseen, tile, 1);
    for (const std::string& line : net.seat.followed) {
        const ReadMessage read = readMessage(line);
        if (const auto* moved = std::get_if<MovedMessage>(&read.message))
            for (const char tile : moved->laid) add(unseen, tile, -1);
    }
    const std::int16_t seat = net.seat.seat;
    // A seat number outside the table has no rack to take off.
    if (seat >= 0 && seat < SeatCount)
        for (int i = 0; i < game.seats[seat].rackCount && i < RackSize; ++i)
            add(unseen, static_cast<char>(game.seats[seat].rack[i]), -1);
    return unseen;
}

int shownBagCount(const NetSession& net, const Game& game) {
    return showsSeatView(net) ? net.seat.bagCount : game.bag.count;
}
