#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/kit.h"

// The game screen's per-frame operation: draws the board window and one layer
// (pause overlay, rack panel, joker panel or cursor), then handles the
// buttons of the frame's read (the frame loop passes them; a computer seat's
// come from its seat input instead).
void runGameScreen(const kit::KeyState& keys);

// The play time as the status block shows it, "%i:%i:%i": hours modulo 24,
// minutes, seconds, no leading zeros. Bounded by size; returns the buffer.
char* formatPlayTime(char* buffer, std::size_t size, std::int32_t playSeconds);
