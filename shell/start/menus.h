#pragma once

#include <cstdint>

#include "shell/session.h"

// The title screen's per-frame operation: header, the page of menuPage, and
// the buttons pressed in this frame's read.
void runMenus(Session& session, std::uint32_t pressed);
