// A planned move as one line of plain text, for messages.
#pragma once

#include <string>

#include "opponent/planned_move.h"

// For example "row 8, column 6, right, tiles CAS0 (joker 0 as A), 4 points".
std::string describeMove(const PlannedMove& move);
