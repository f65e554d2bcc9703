// What start-up loads once and keeps (shell/start/startup_loading.h loads them):
// the two fonts and the four images the screens draw with, and the panel's
// fonts. The kit owns them; these are its handles, null until loaded.
#pragma once

#include <array>

#include "platform/kit.h"

inline kit::Font* largeFont = nullptr;
inline kit::Font* smallFont = nullptr;
inline kit::Image* zeroImage = nullptr;
inline kit::Image* tableImage = nullptr;
inline kit::Image* cursorImage = nullptr;
inline kit::Image* selectionImage = nullptr;

// The companion panel's fonts, [large][ink] (shell/panel/panel_view.h's
// inks), the kit's handles too: loaded when the first panel is drawn and
// kept for the process, as the kit keeps every font it loaded.
inline constexpr int PanelInkCount = 6;
struct PanelFonts {
    std::array<std::array<kit::Font*, PanelInkCount>, 2> fonts{};
    bool loaded = false;
};
inline PanelFonts panelFonts;

// The console's system font; the kit resolves it to the desktop's face.
inline constexpr const char* SystemFontPath = "flash0:/font/ltn0.pgf";
