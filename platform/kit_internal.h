// The kit's own seams between its files: per-module resets for configure(),
// the canvas primitives the fonts and the console draw with, and the font
// faces the load-failure box and the console use without ever failing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/kit.h"

namespace kit::detail {

// Each module puts its state back to the start of a run.
void resetCanvas();
void resetKeys();
void resetConsole();
void resetFrames();
void resetPanel();

// The canvas, writable.
std::uint32_t* canvas();
// The size of what is drawn on now: the screen, or the panel.
int drawingWidth();
int drawingHeight();
// Blends one pixel; outside the screen nothing happens.
void blendPixel(int x, int y, std::uint32_t colour);
// Blends `colour` with its alpha scaled by coverage/255.
void blendCoverage(int x, int y, std::uint32_t colour, std::uint8_t coverage);
// The same along a row: count coverage values from (x, y) rightwards, clipped.
void blendCoverageRun(int x, int y, const std::uint8_t* coverage, int count, std::uint32_t colour);
// One pixel of src over dst, alpha-blended.
std::uint32_t blend(std::uint32_t dst, std::uint32_t src);

// The folder the fonts come from: $LEXITURA_FONT_DIR, else the built-in one.
std::string fontDir();
// Opens a face at a pixel size without the load-failure path; null when the
// file can't be read.
Font* openFontFile(const std::string& file, int pixelSize);
// Draws text in one colour with no shadow; returns the advance of the last line.
void drawPlainText(Font* font, int x, int y, const char* text, std::uint32_t colour);
// The height of one text line of the font, in pixels.
int lineHeight(const Font* font);
int textWidth(Font* font, const char* text);
std::size_t fittingLength(Font* font, std::string_view text, int width, std::string_view suffix);

bool quitOnLoadFailure();
// True once SIGTERM, SIGINT or SIGHUP has arrived (installQuitSignals).
bool quitSignalReceived();
// Opens the screen unless initGraphics() already did.
void ensureScreenOpen();

// The quit watchdog (platform/quit_watchdog.cpp): started by
// installQuitSignals; told of each quit signal (async-signal-safe); told
// when a window begins to open and when it is open, so a display that does
// not answer meanwhile ends the program with ExitNoWindow.
void startQuitWatchdog();
void noteQuitSignal();
void armDisplayDeadline();
void disarmDisplayDeadline();

// The display's connection is gone: one line, the host's hook, the trace
// flushed and closed, and the process ends with ExitDisplayLost at once,
// touching nothing of the window (behaviour choice 67).
[[noreturn]] void endOnLostDisplay();

}  // namespace kit::detail
