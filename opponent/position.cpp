// A seat's view of a game.
#include "opponent/position.h"

#include <algorithm>
#include <iterator>

#include "core/language_data.h"
#include "game/move.h"

OpponentPosition seatPosition(const Game& game, int seat) {
    OpponentPosition position;
    position.board = game.board;
    // The same test as the move rules: no move accepted yet in this game.
    position.firstMove = game.turnCount == 0 || game.firstMovePending == 1;
    const Player& player = game.seats[seat];
    std::copy(player.rack, player.rack + RackSize, position.rack);
    position.premiums = game.premiums;
    std::copy(std::begin(LetterValues), std::end(LetterValues), position.letterValues);
    position.bagCount = game.bag.count;
    for (char tile : letterSet) {
        const int slot = tile >= 'A' && tile <= 'Z' ? tile - 'A' : tile == '0' || tile == '1' ? 26 : -1;
        if (slot >= 0 && position.setCounts[slot] < 255) ++position.setCounts[slot];
    }
    return position;
}
