// What only the host of the game calls: the program's start-up (the command
// line's options, the choice of backend), the headless run's pictures, and
// the tests and fuzzers (the canvas, the load-failure seam). The game itself
// calls platform/kit.h alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/kit.h"

namespace kit {

// ---- Configuration (start-up, before initKit) ----------------------------------

struct Shot {
    long frame;
    std::string path;
    bool panel = false;  // the companion panel's picture instead of the screen's
};

struct KitOptions {
    bool headless = false;
    int scale = 2;
    bool scaleAsked = false;  // --scale given: the first window is no larger, with the panel too
    bool fullscreen = false;
    // Headless only.
    std::function<std::uint32_t(long frame)> heldAt;   // raw held mask of frame F
    std::function<DeskInput(long frame)> deskInputAt;  // what besides the buttons comes at frame F (a script's words)
    long quitFrame = -1;                               // the quit request arrives when this frame begins; -1 never
    std::vector<Shot> shots;
    std::int64_t startTime = 1000000000;  // calendar time at frame 0
    std::string screenshotDir = ".";      // where F12 writes its pictures
    bool announceScreenshots = false;     // name each F12 picture on standard error
    bool touchNames = false;              // the panel names the page's touch buttons, as the page with them does
};

// Chooses the backend; call before initKit().
void configure(const KitOptions& options);
// Back to frame 0 with the clocks of a fresh configure(), screen and keys
// left as they are: for a fuzzer that runs the same start for every input.
void restartClocks();

// ---- Pictures ---------------------------------------------------------------

// The picture drawn so far this frame (ScreenWidth * ScreenHeight pixels);
// for screenshots and for tests that look at regions of it.
const std::uint32_t* canvasPixels();
// The panel's picture (PanelWidth * PanelHeight pixels), shown or not.
const std::uint32_t* panelPixels();
// The same while panelShown(), else null: what a backend shows beside the screen.
const std::uint32_t* shownPanelPixels();
// Writes a 480x272 picture as PNG; false when the file can't be written.
bool writePng(const char* path, const std::uint32_t* pixels, int width, int height);
// The same, through a temporary file and a rename (an old picture of that
// name survives a failure); returns "" or the system's reason.
std::string writePngFile(const char* path, const std::uint32_t* pixels, int width, int height);
// True once a picture of the run (--shot, F12) could not be written.
bool pictureWriteFailed();
// The next free screenshot name in `folder`: lexitura-N.png, N counting on
// from `number` (which is left at the N chosen).
std::string nextScreenshotPath(const std::string& folder, int& number);
// F12: writes the screen picture under the next free name in `folder`,
// creating the folder when missing. Returns the path written, or empty after
// one line on standard error; with `announce` the path is named there too.
std::string saveScreenshot(const std::string& folder, const std::uint32_t* pixels, int& number, bool announce);

// ---- Exit -------------------------------------------------------------------

// Called by exitProgram with the status it was given, before anything is
// shut down; returns the status to exit with. The host checks what it wrote
// here (the trace, the pictures); standard output is left to it, and is
// not flushed or written after it. Null clears it.
using ExitCheck = std::function<int(int status)>;
void setExitCheck(ExitCheck check);

// ---- Test seams -------------------------------------------------------------

// Only the window test's build of the program calls this, before configure():
// its window then reads LEXITURA_TEST_PAD, LEXITURA_TEST_QUIT_FRAME and
// LEXITURA_TEST_FRAME_TIMES (platform/test_seams.cpp). The shipped game
// never calls it and reads none of them.
void enableWindowTestSeams();

// ---- Ends that cannot wait ---------------------------------------------------

// Called on the quit watchdog's thread when a quit signal could not end the
// run through exitProgram within a second, or at a second quit signal,
// while the main thread may still be stuck (in a write of the trace, or on
// the display): it may only read what is safe from another thread and write
// standard error with write(2). Returns the status the process then ends
// with at once. Without one the status is 0.
using StuckQuitStatus = int (*)();
void setStuckQuitStatus(StuckQuitStatus status);

// Called on the main thread when the display's connection is lost, after
// the line that says so and before the trace is closed and the process ends
// with ExitDisplayLost: the moment to save what must not be lost. It must
// not draw, present or touch the window, and should not wait on anything.
// Null clears it.
using DisplayLostHook = std::function<void()>;
void setDisplayLostHook(DisplayLostHook hook);

// ---- Load failures ----------------------------------------------------------

// A seam for tests and fuzzing: when set, failLoad writes its message on
// standard error and then calls the hook instead of showing the box. The hook
// must not return (it throws or jumps away); if it does, the box and the exit
// follow as before. Null clears it.
using LoadFailureHook = void (*)(const char* path);
void setLoadFailureHook(LoadFailureHook hook);

}  // namespace kit
