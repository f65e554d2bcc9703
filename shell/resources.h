// What start-up loads once and keeps: the two fonts and the four images.
#pragma once

#include "platform/kit.h"

inline kit::Font* largeFont = nullptr;
inline kit::Font* smallFont = nullptr;
inline kit::Image* zeroImage = nullptr;
inline kit::Image* tableImage = nullptr;
inline kit::Image* cursorImage = nullptr;
inline kit::Image* selectionImage = nullptr;

inline constexpr const char* SystemFontPath = "flash0:/font/ltn0.pgf";

// Loads settings, fonts, images and the language resources, with the
// start-up trace. Returns 0.
int loadStartupResources();
