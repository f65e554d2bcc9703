// The companion panel's history of a game taken up again: its turns as the
// record holds them, told as the game screen told them while they were
// played (the words as they stand with the jokers' letters in lower case,
// the points, the score after, the exchanges), so a continued game shows
// its moves and not an empty history.
#pragma once

#include "core/game.h"
#include "game/game_record.h"
#include "shell/keeping/game_history.h"

// The history of `record`'s turns, as far as they replay; `game` is the game
// continued (its hints used count as seen).
GameHistory historyOfRecord(const GameRecord& record, const Game& game);
