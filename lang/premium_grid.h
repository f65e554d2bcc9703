// The premium kind of every board square, read from sys/table.txt.
#pragma once

#include "core/game.h"

inline constexpr const char* PremiumTablePath = "sys/table.txt";

// Reads sys/table.txt into grid and echoes it to standard output.
void loadPremiumGrid(PremiumGrid& grid);

// The same grid read without a word on standard output, for a look at a
// game that is not being played; false (and `grid` as it was) when the
// table cannot be read.
bool readPremiumGridQuietly(PremiumGrid& grid);
