// The mid-game positions the search is timed on: every turn after the
// opening ones, while the bag still holds tiles, of seeded games of the
// shipped leave table against itself on the loaded language (the same
// positions on every run). The best-move benchmark and search_timing share
// them, so their figures are on the same positions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "opponent/lexicon.h"
#include "opponent/position.h"
#include "opponent/rack_leave.h"

constexpr std::uint64_t MidGamePositionSeed = 20261221;
constexpr int MidGameOpeningTurnsSkipped = 2;  // the first moves of a game are no mid-game

// The first `count` such positions, played with the language's index and
// leave table; the games' trace goes where the trace
// goes (callers that want none send it to /dev/null).
std::vector<OpponentPosition> midGamePositions(const Lexicon& graph, const RackLeave& leave, std::size_t count);
