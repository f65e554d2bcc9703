#pragma once

#include <cstdint>

// A red page with one line of text, in its own frame loop, until CROSS is
// newly pressed.
void showMessageScreen(const char* text);

// Free memory in bytes: mode 0 also shows it on a message screen, mode 2
// finds the largest block by trial allocations, any other mode gives the total.
std::int32_t probeFreeMemory(int mode);

// What mode 2's trial allocations of 1, 2, 1002, 2002, ... bytes give when
// the largest free block has this size: the first size that would not fit.
std::int32_t firstFailingTrialSize(std::int64_t largestBlock);
