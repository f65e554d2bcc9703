// Stub: replaced by move validation and scoring.
#include "game/move.h"
#include "game/state.h"
char* reverseWord(char* text) { return text; }
void Player::playMove() {}
