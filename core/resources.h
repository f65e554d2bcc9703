// What start-up loads once and keeps (shell/start/startup_loading.h loads them):
// the two fonts and the four images the screens draw with. The kit owns
// them; these are its handles, null until start-up.
#pragma once

#include "platform/kit.h"

inline kit::Font* largeFont = nullptr;
inline kit::Font* smallFont = nullptr;
inline kit::Image* zeroImage = nullptr;
inline kit::Image* tableImage = nullptr;
inline kit::Image* cursorImage = nullptr;
inline kit::Image* selectionImage = nullptr;

// The console's system font; the kit resolves it to the desktop's face.
inline constexpr const char* SystemFontPath = "flash0:/font/ltn0.pgf";
