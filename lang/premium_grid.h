// The premium kind of every board square, read from sys/table.txt.
#pragma once

#include <cstdint>

#include "game/state.h"

struct PremiumGrid {
    std::int8_t kind[BoardSquares];
};

inline PremiumGrid premiumGrid{};
inline constexpr const char* PremiumTablePath = "sys/table.txt";

// Reads sys/table.txt into premiumGrid and echoes it to standard output.
void loadPremiumGrid();
