// Between the game in progress and what the kept game holds.
#include "game/kept_position.h"

#include <algorithm>

#include "core/language_data.h"

namespace {

// The length is passed explicitly because an empty rack position is a zero byte: built as a C
// string, the rack would end at its first gap. The result has RackSize characters, and index i is
// still rack position i.
std::string rackOf(const Player& player) { return std::string(reinterpret_cast<const char*>(player.rack), RackSize); }

}  // namespace

// The clamp comes before the cast to size_t: a negative count would turn into a huge length, and
// one above BagCapacity would read past the array. The last character is the top of the bag, so
// with "ABC" a refill of one tile in commit takes C.
std::string bagTiles(const TileBag& bag) {
    const int count = std::clamp<int>(bag.count, 0, BagCapacity);
    return std::string(reinterpret_cast<const char*>(bag.tiles), static_cast<std::size_t>(count));
}

KeptPosition capturePosition(const Game& game, const Screens& screens, const std::string& saved) {
    KeptPosition p;
    p.saved = saved;
    for (int s = 0; s < SeatCount; ++s) {
        p.playerKind[static_cast<std::size_t>(s)] = game.seatKinds[s];
        p.playerLevel[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(game.seatLevels[s]);
        p.hintsUsed[static_cast<std::size_t>(s)] = game.hintsUsed[s];
    }
    p.turnCount = game.turnCount;
    // The seat comes from seatToMove, not from game.currentSeat. restorePosition works it out the
    // same way and does not read this field back.
    p.currentPlayer = seatToMove(game);
    p.firstMovePending = game.firstMovePending;
    std::copy(std::begin(game.board.square), std::end(game.board.square), p.board.begin());
    for (int s = 0; s < SeatCount; ++s) {
        const Player& player = game.seats[s];
        KeptSeat& seat = p.seats[static_cast<std::size_t>(s)];
        seat.rack = rackOf(player);
        seat.rackCount = player.rackCount;
        seat.lastTile = player.lastTile;
        seat.score = player.score;
        seat.direction = player.direction;
        seat.jokerLetters = {static_cast<char>(player.jokerLetters[0]), static_cast<char>(player.jokerLetters[1])};
    }
    p.bag = bagTiles(game.bag);
    p.playSeconds = game.playClock.playSeconds;
    p.lastSecond = game.playClock.lastSecond;
    p.nowSecond = game.playClock.nowSecond;
    p.cursorRow = screens.cursorRow;
    p.cursorCol = screens.cursorCol;
    p.viewRow = screens.viewRow;
    p.viewCol = screens.viewCol;
    p.paused = screens.paused;
    p.rackMode = screens.rackMode;
    p.rackCursor = screens.rackCursor;
    p.swapFrom = screens.swapFrom;
    p.jokerCursor = screens.jokerCursor;
    p.menuPage = screens.menuPage;
    p.mainMenuCursor = screens.mainMenuCursor;
    p.modeMenuCursor = screens.modeMenuCursor;
    p.optionsCursor = screens.optionsCursor;
    return p;
}

// Overwrites both objects field by field and checks no ranges, so the position should already have
// passed readKeptGame or come from capturePosition. The seat to move is worked out last, from the
// restored game.
void restorePosition(const KeptPosition& p, std::int16_t playerCount, Game& game, Screens& screens) {
    game.playerCount = playerCount;
    for (int s = 0; s < SeatCount; ++s) {
        // Any kind other than SeatComputer becomes SeatPerson.
        game.seatKinds[s] = p.playerKind[static_cast<std::size_t>(s)] == SeatComputer ? SeatComputer : SeatPerson;
        game.seatLevels[s] = static_cast<PlayLevel>(p.playerLevel[static_cast<std::size_t>(s)]);
        game.hintsUsed[s] = p.hintsUsed[static_cast<std::size_t>(s)];
    }
    game.turnCount = p.turnCount;
    game.firstMovePending = p.firstMovePending;
    std::copy(p.board.begin(), p.board.end(), std::begin(game.board.square));
    for (int s = 0; s < SeatCount; ++s) {
        Player& player = game.seats[s];
        const KeptSeat& seat = p.seats[static_cast<std::size_t>(s)];
        // The whole record is replaced first, so whatever a KeptSeat does not hold starts fresh
        // instead of carrying over from the previous game.
        player = freshPlayer();
        // The copy stops at RackSize; a shorter rack string leaves the remaining positions as
        // freshPlayer set them.
        std::copy_n(seat.rack.begin(), std::min<std::size_t>(seat.rack.size(), RackSize), player.rack);
        player.rackCount = seat.rackCount;
        player.lastTile = seat.lastTile;
        player.score = seat.score;
        player.direction = seat.direction;
        player.jokerLetters[0] = static_cast<std::uint8_t>(seat.jokerLetters[0]);
        player.jokerLetters[1] = static_cast<std::uint8_t>(seat.jokerLetters[1]);
    }
    game.bag = TileBag{};
    // The count is taken from the string's length after the cut at BagCapacity, so it matches the
    // tiles copied: "ABC" gives 3, and an empty string an empty bag.
    const std::size_t count = std::min<std::size_t>(p.bag.size(), BagCapacity);
    std::copy_n(p.bag.begin(), count, game.bag.tiles);
    game.bag.count = static_cast<std::int16_t>(count);
    game.playClock = PlayClock{p.playSeconds, p.lastSecond, p.nowSecond};
    screens.cursorRow = p.cursorRow;
    screens.cursorCol = p.cursorCol;
    screens.viewRow = p.viewRow;
    screens.viewCol = p.viewCol;
    screens.paused = p.paused;
    screens.rackMode = p.rackMode;
    screens.rackCursor = p.rackCursor;
    screens.swapFrom = p.swapFrom;
    screens.jokerCursor = p.jokerCursor;
    screens.menuPage = p.menuPage;
    screens.mainMenuCursor = p.mainMenuCursor;
    screens.modeMenuCursor = p.modeMenuCursor;
    screens.optionsCursor = p.optionsCursor;
    // This must follow the assignments above, since seatToMove answers from the game as it stands.
    game.currentSeat = seatToMove(game);
}

// Reads the bag and racks as they are, so it belongs between the deal and the first move or
// exchange; after either, the header would no longer show the deal.
RecordHeader dealtHeader(const Game& game, const std::string& date, std::uint32_t dictionaryChecksum) {
    RecordHeader h;
    h.date = date;
    h.language = game.language;
    h.dictionaryChecksum = dictionaryChecksum;
    h.playerCount = game.playerCount;
    h.firstTurn = game.turnCount;
    for (int s = 0; s < SeatCount; ++s)
        h.seats[static_cast<std::size_t>(s)] =
            RecordSeat{game.seatKinds[s], static_cast<std::int16_t>(game.seatLevels[s])};
    // The letter set comes from outside the game, so it must be the one for game.language when
    // this runs.
    h.letters = letterSet;
    h.bag = bagTiles(game.bag);
    // Only seats in play get a rack: with two players, racks 0 and 1 are filled and the others
    // keep the header's default. The second test keeps a playerCount above SeatCount from running
    // past the arrays.
    for (int s = 0; s < game.playerCount && s < SeatCount; ++s)
        h.racks[static_cast<std::size_t>(s)] = rackOf(game.seats[s]);
    return h;
}
