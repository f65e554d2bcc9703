#pragma once

#include <cstddef>
#include <cstdint>

// The game screen's per-frame operation: draws the board window and one layer
// (pause overlay, rack panel, joker panel or cursor), then handles its buttons.
void runGameScreen();

// The play time as the status block shows it, "%i:%i:%i": hours modulo 24,
// minutes, seconds, no leading zeros. Bounded by size; returns the buffer.
char* formatPlayTime(char* buffer, std::size_t size, std::int32_t playSeconds);
