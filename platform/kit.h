// Everything the game may ask of the machine: graphics, text, images,
// buttons, frame pacing, clocks, memory, the random generator and the exit.
// The game never knows whether it runs in a window or headless; the backend
// is chosen once by the host (platform/host.h) before initKit().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// ---- Buttons ----------------------------------------------------------------

enum Button : std::uint32_t {
    BtnSelect = 0x1,
    BtnStart = 0x8,
    BtnUp = 0x10,
    BtnRight = 0x20,
    BtnDown = 0x40,
    BtnLeft = 0x80,
    BtnL = 0x100,
    BtnR = 0x200,
    BtnTriangle = 0x1000,
    BtnCircle = 0x2000,
    BtnCross = 0x4000,
    BtnSquare = 0x8000,
    BtnHome = 0x10000,  // while held, every mask the game sees reads 0
};

// Keys of the desktop that no console button stands for, in the same raw
// masks as the buttons (a backend reports them with rawHeld, a headless
// script names them PANEL, WORDCHECK, UNSEEN, CONTINUE, HINT, PACE, WORDLINE,
// WHOLEBOARD, RESIGN, HISTORY, NETWORK); the game's masks never hold them. In a
// window: Tab, C, U, K, H, P, T, B, E, G and N.
constexpr std::uint32_t DeskPanel = 0x100000;           // shows or hides the companion panel
constexpr std::uint32_t DeskWordCheck = 0x200000;       // word check on or off
constexpr std::uint32_t DeskUnseen = 0x400000;          // the unseen tiles shown or not
constexpr std::uint32_t DeskContinue = 0x800000;        // the title: continues the kept game
constexpr std::uint32_t DeskHint = 0x1000000;           // the best move set up for the person to play
constexpr std::uint32_t DeskPace = 0x2000000;           // the next pace of the computer's turns
constexpr std::uint32_t DeskWordLine = 0x4000000;       // opens the line a move is typed on (T in a window)
constexpr std::uint32_t DeskWholeBoard = 0x8000000;     // the panel's board large or small (B in a window)
constexpr std::uint32_t DeskResign = 0x10000000;        // a timed game: the seat to move gives it up (confirmed)
constexpr std::uint32_t DeskWholeHistory = 0x20000000;  // the panel's whole history or the game (G in a window)
constexpr std::uint32_t DeskNetwork = 0x40000000;       // the title: the page to host, join or watch (N in a window)
constexpr std::uint32_t DeskKeys = DeskPanel | DeskWordCheck | DeskUnseen | DeskContinue | DeskHint | DeskPace |
                                   DeskWordLine | DeskWholeBoard | DeskResign | DeskWholeHistory | DeskNetwork;

// Buttons that repeat while held: the direction pad and the shoulders.
constexpr std::uint32_t RepeatButtons = BtnUp | BtnRight | BtnDown | BtnLeft | BtnL | BtnR;
constexpr int RepeatFirstDelay = 12;  // reads after the press
constexpr int RepeatInterval = 6;     // reads between later repeats

struct KeyState {
    std::uint32_t held = 0;     // down now
    std::uint32_t pressed = 0;  // newly down on this read, plus auto-repeats
    std::uint32_t desk = 0;     // desk keys newly down on this read (they never repeat)
};

// The auto-repeat as a pure function of successive held masks: feed it every
// read's raw held mask (HOME included) and it gives what the game sees.
struct KeyRepeat {
    std::uint32_t lastHeld = 0;
    std::uint32_t lastDesk = 0;
    int readsSinceChange = 0;
    std::uint32_t repeatMask = RepeatButtons;
    int firstDelay = RepeatFirstDelay;
    int interval = RepeatInterval;
};
KeyState nextKeyState(KeyRepeat& repeat, std::uint32_t rawHeld);

// Reads the buttons once (drives the auto-repeat) and returns the new state.
const KeyState& readKeys();
// The state of the latest read.
const KeyState& keys();
void setKeyAutoRepeat(std::uint32_t mask, int firstDelay, int interval);

// The button the Escape key of a window stands for. The kit does not know the
// screens, so the shell tells it: CIRCLE (back) on the title screens, START
// (pause) during a game; the load-failure box makes it its CROSS. CIRCLE
// after configure(); 0 makes Escape do nothing. Headless runs have no keys.
void setEscapeButton(std::uint32_t button);
std::uint32_t escapeButton();

// ---- Typing and pointing ------------------------------------------------------
//
// Beside the buttons, each readKeys() gathers what came since the last read:
// what a window's keyboard typed while a text line is open, where the mouse
// or a finger went down, moved and came up, and the words of a headless
// script's line for this frame. None of it is a button.

// The keys of an open text line besides its letters.
enum class EditKey : std::uint8_t { Enter, Escape, Backspace, Switch };

struct PointerEvent {
    enum class Kind : std::uint8_t { Press, Move, Release, Wheel };
    Kind kind = Kind::Press;
    bool onPanel = false;  // on the companion panel's picture, else on the game's screen
    int x = 0, y = 0;      // in that picture's own pixels
    int wheel = 0;         // Wheel: steps, positive away from the player
    bool operator==(const PointerEvent&) const = default;
};

// A script's word with its argument: "TYPE" "CASA" ("TYPEACROSS" and
// "TYPEDOWN" for a word that must read that way), "POINT" "I9".
struct ScriptWord {
    std::string token;
    std::string argument;
    bool operator==(const ScriptWord&) const = default;
};

struct DeskInput {
    std::string typed;  // upper-case letters, digits and '?', in order, while a text line is open
    std::vector<EditKey> editKeys;
    std::vector<PointerEvent> pointer;
    std::vector<ScriptWord> scriptWords;
    bool empty() const { return typed.empty() && editKeys.empty() && pointer.empty() && scriptWords.empty(); }
};

// What the latest readKeys() gathered.
const DeskInput& deskInput();
// While on, a window's keyboard types into the text line (letters, '?',
// Enter, Escape, Backspace, Tab) and presses no button and no desk key; a
// game controller still works the buttons. Off after configure().
void setTextEntry(bool on);
bool textEntry();

// A line a window shows in its title beside the game's name (Latin-1),
// for what the panel would say while it is hidden; "" for none. Headless
// runs show nothing.
void setWindowNote(const std::string& note);

// True while a game controller is attached (a window's; headless never).
bool controllerAttached();
// True while the player's buttons are a touch screen's (the page's touch
// buttons shown; headless with --touch-names): the panel names those.
bool touchButtonsShown();

// ---- Start-up and exit -------------------------------------------------------

void initKit();
void initGraphics();
void setQuitOnLoadFailure(bool on);
void shutdownGraphics();

// True once the system has asked the program to quit (window closed, the
// script's quit line, SIGTERM, SIGINT or SIGHUP).
bool quitRequested();

// Exit statuses besides 0 (a normal end).
constexpr int ExitLoadFailure = 1;     // a data file could not be loaded
constexpr int ExitBadCommandLine = 2;  // a bad command line or script
constexpr int ExitNoWindow = 3;        // no window could be opened (no display)
constexpr int ExitOutputFailed = 4;    // the trace or a picture could not be written
constexpr int ExitInternalError = 5;   // an unexpected internal error
constexpr int ExitDisplayLost = 6;     // the display's connection was lost while the game ran

// Ends the process with this status (the system exit).
[[noreturn]] void exitProgram(int status);

// The load-failure box: "Fatal error" with the path and "X Quit"; the same
// message on standard error; waits for CROSS or a quit request; exits 1.
[[noreturn]] void failLoad(const char* path);

// The same box for one of the game's own data files that is there but can't
// be used, saying what is wrong after the file's name ("sys/lang/let.ita:
// 31 tiles, at least 32 needed", "sys/lang/dic.ita: is a directory"); the
// same sentence on standard error. A problem that means the file is not
// there at all (or none given) gets failLoad's message instead.
[[noreturn]] void failDataFile(const char* path, const std::string& problem);

// ---- Frames -----------------------------------------------------------------

// Drawing goes straight onto the canvas: a frame needs no opening or closing.
void clearScreen(std::uint32_t colour);
// Presents the frame just drawn and waits for the next one (60 a second in
// a window; a headless run writes the pictures asked for).
void syncFrame();
// Frame syncs done so far.
long frameCount();
// True when frames come at the screen's pace (a window): a frame then has
// its 1/60 s, and longer work goes on beside the game. False headless,
// where a frame takes what it takes, so a run is the same on every machine.
bool framesAreTimed();

// ---- Drawing ----------------------------------------------------------------

constexpr int ScreenWidth = 480;
constexpr int ScreenHeight = 272;

// Colours are 0xAABBGGRR; everything is drawn alpha-blended.
void fillRect(int x0, int y0, int x1, int y1, std::uint32_t colour);

struct Image {
    int x = 0, y = 0;  // where drawImage puts its top-left
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // width * height, 0xAABBGGRR
};
// Decodes a PNG; with quit-on-load-failure on, a missing or broken file ends
// the program through failLoad, else null.
Image* loadImage(const char* path);
void drawImage(const Image& image);

struct Font;
// The console's system font path is resolved to the desktop's Latin face.
Font* loadFont(const char* path);
void setFontStyle(Font* font, float size, std::uint32_t colour, std::uint32_t shadowColour);
void setCurrentFont(Font* font);
Font* currentFont();
// Text with its top-left at (x, y); "\n" starts a line below. Bytes are Latin-1.
void drawText(int x, int y, const char* text);
void drawChar(int x, int y, char c);
// The width in pixels of the widest line of the text in the current font.
int measureText(const char* text);
// How many of the text's first bytes measure, with `suffix` after them, at
// most `width` pixels in the current font (measureText's measure): the
// longest start that fits. One pass, which stops once a line of the start
// is too wide, so a long line costs what a line's width of it does.
std::size_t fittingLength(std::string_view text, int width, std::string_view suffix = {});

// The text console: monospace lines from the top-left of the screen.
void consolePrint(const char* text);

// ---- The companion panel -----------------------------------------------------
//
// A second picture of PanelWidth x PanelHeight that a window shows beside the
// game's screen while panelShown(): right of it in a wide window, below it in
// a tall one, both at one whole scale and centred together, the game's
// picture untouched. Any backend presents it the same way: after each sync,
// the panel's pixels (host.h: shownPanelPixels()) next to the screen's.
//
// The shell draws it with the calls above: between beginPanelDrawing() and
// endPanelDrawing(), clearScreen, fillRect, drawImage, drawText and drawChar
// land on the panel (clipped at its edges) instead of the screen. The panel
// keeps its pixels from frame to frame, so it is drawn again only when what
// it shows has changed.
constexpr int PanelWidth = 320;
constexpr int PanelHeight = 272;

void beginPanelDrawing();
void endPanelDrawing();
bool drawingPanel();
// Whether the window shows the panel; the shell decides (Tab, the player's
// settings). Off after configure().
void setPanelShown(bool shown);
bool panelShown();

// The step from one line of text to the next in the current font (with
// measureText, for laying the panel's text out).
int textLineStep();

// What a window reads as `button` (one button or desk key): the keyboard's
// first key for it ("Z", "Arrows" for the direction pad as a whole is the
// caller's) and the game controller's button; "" where there is none.
const char* keyNameOf(std::uint32_t button);
const char* padNameOf(std::uint32_t button);
// The name on the page's touch button for `button` ("Cross", "Hint"); "" for none.
const char* touchNameOf(std::uint32_t button);

// ---- Memory, clocks, random -------------------------------------------------

struct MemoryStatus {
    std::int64_t maxAvailable = 0;  // all memory that can still be obtained
    std::int64_t maxBlock = 0;      // the largest single block
};
MemoryStatus memoryStatus();

// Processor time in microseconds (wraps at 32 bits).
std::uint32_t processorClock();
// Calendar time in whole seconds since the epoch.
std::int64_t calendarTime();
// Steady time in microseconds, the timed game's clocks' time line: headless
// the frames' own (frame F is at F / 60 s, so a clock is exact to the
// frame); in a window a clock that never goes back or jumps with the date.
std::int64_t steadyMicroseconds();

// The standard generator: a 64-bit LCG; values 0..2147483647.
void seedRandom(std::uint32_t seed);
std::int32_t nextRandom();

}  // namespace kit
