// The timed game's part of a game record and of the kept game: its lines
// after the turn lines, and their reader. docs/game-record.md is the format.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_record.h"

// The record version from which a record may hold a timed game's part.
constexpr int TimedRecordVersion = 2;

// The lines of the record's timed part, each ended by a line feed; "" for a
// classic game.
std::string timedSectionText(const GameRecord& record);

// Reads the part when the line at `next` starts one (a classic game has
// none), leaving `next` after it; the record's header and turns are read
// already and bound what the part may say.
ReadProblem readTimedSection(const std::vector<std::string_view>& lines, std::size_t& next, GameRecord& record);

// The timed game as a record keeps it: what a continued game starts from
// (no clock running, no question asked).
TimedGame keptTimedGame(const TimedGame& timed);
