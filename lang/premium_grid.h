// The premium kind of every board square, read from sys/table.txt.
#pragma once

#include "core/language_data.h"

inline constexpr const char* PremiumTablePath = "sys/table.txt";

// Reads sys/table.txt into premiumGrid and echoes it to standard output.
void loadPremiumGrid();
