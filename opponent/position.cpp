// The seat's view of the live game state.
#include "opponent/position.h"

#include <algorithm>
#include <iterator>

#include "game/move.h"

OpponentPosition seatPosition(const Player& player) {
    OpponentPosition position;
    position.board = board;
    // The same test as the move rules: no move accepted yet in this game.
    position.firstMove = settings.turnCount == 0 || firstMovePending == 1;
    std::copy(player.rack, player.rack + RackSize, position.rack);
    position.premiums = premiumGrid;
    std::copy(std::begin(LetterValues), std::end(LetterValues), position.letterValues);
    position.bagCount = tileBag.bagCount;
    return position;
}
