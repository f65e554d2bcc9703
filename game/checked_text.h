// The kept game's and the record's text, read back by their own readers
// before a word of it is written: a writer never writes a file its reader
// would refuse at the next start or replay.
#pragma once

#include <string>

#include "core/game.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/record_replay.h"

// The text of `kept` in `text`, when readKeptGame reads it back as `kept`;
// else what is wrong, and `text` is not to be written.
ReadProblem checkedKeptGameText(const KeptGame& kept, std::string& text);

// The same for a record and readRecord.
ReadProblem checkedRecordText(const GameRecord& record, std::string& text);

// Whether a record played through to `step` stands where `game` does: the
// board, the bag, every seat's rack (its tiles, in any order) and score,
// and the seat to move.
bool replayReachesGame(const ReplayStep& step, const Game& game);
