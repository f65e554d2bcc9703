#pragma once

#include <cstdint>

// The title screen's per-frame operation: header, the page of menuPage, and
// the buttons pressed in this frame's read.
void runMenus(std::uint32_t pressed);
