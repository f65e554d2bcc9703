// The game in a desktop window: the canvas scaled up sharply, the keyboard
// and any game controller as the buttons, the window's close as the quit.
#include <SDL.h>

#include <dlfcn.h>
#include <glob.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/integer_text.h"
#include "platform/kit_internal.h"
#include "platform/window_scale.h"
#include "platform/window_test_seams.h"

namespace kit::detail {

namespace {

// Plain ASCII, so every window manager shows it as it is; the keys are in
// --help and the README.
constexpr const char* WindowTitle = "Lexitura";
constexpr auto FramePeriod = std::chrono::microseconds(16667);
// The processor clock counts from the program's start.
const auto processStart = std::chrono::steady_clock::now();

struct KeyBinding {
    SDL_Keycode key;
    std::uint32_t button;
};
constexpr KeyBinding KeyBindings[] = {
    {SDLK_UP, BtnUp},
    {SDLK_RIGHT, BtnRight},
    {SDLK_DOWN, BtnDown},
    {SDLK_LEFT, BtnLeft},
    {SDLK_z, BtnCross},
    {SDLK_x, BtnCircle},
    {SDLK_a, BtnSquare},
    {SDLK_s, BtnTriangle},
    {SDLK_q, BtnL},
    {SDLK_w, BtnR},
    {SDLK_SPACE, BtnStart},
    {SDLK_v, BtnSelect},
    {SDLK_HOME, BtnHome},
    // The pause overlay names the O key (behaviour choice 90).
    {SDLK_o, BtnCircle},
    {SDLK_TAB, DeskPanel},
    {SDLK_c, DeskWordCheck},
    {SDLK_u, DeskUnseen},
    {SDLK_k, DeskContinue},
    {SDLK_h, DeskHint},
    {SDLK_p, DeskPace},
    {SDLK_t, DeskWordLine},
    {SDLK_b, DeskWholeBoard},
    {SDLK_e, DeskResign},
    {SDLK_g, DeskWholeHistory},
    {SDLK_n, DeskNetwork},
};

struct PadBinding {
    SDL_GameControllerButton pad;
    std::uint32_t button;
};
// The hint is the left stick pressed, no button of the game's own
// (behaviour choice 135).
constexpr PadBinding PadBindings[] = {
    {SDL_CONTROLLER_BUTTON_A, BtnCross},          {SDL_CONTROLLER_BUTTON_B, BtnCircle},
    {SDL_CONTROLLER_BUTTON_X, BtnSquare},         {SDL_CONTROLLER_BUTTON_Y, BtnTriangle},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, BtnL},   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, BtnR},
    {SDL_CONTROLLER_BUTTON_START, BtnStart},      {SDL_CONTROLLER_BUTTON_BACK, BtnSelect},
    {SDL_CONTROLLER_BUTTON_GUIDE, BtnHome},       {SDL_CONTROLLER_BUTTON_DPAD_UP, BtnUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, BtnRight}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, BtnDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, BtnLeft},   {SDL_CONTROLLER_BUTTON_LEFTSTICK, DeskHint},
};

// Enter confirms like CROSS on every screen (behaviour choice 20).
bool isEnterKey(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

std::uint32_t buttonOfKey(SDL_Keycode key) {
    if (isEnterKey(key)) return BtnCross;
    for (const KeyBinding& binding : KeyBindings)
        if (binding.key == key) return binding.button;
    return 0;
}

// A key of an open text line: a letter, a digit (a game's code), "?" for a joker (the key that
// bears it, shifted or not: "/" on an English keyboard, "'" on an Italian
// one), or an editing key. False for any other key.
bool typeKey(SDL_Keycode key, DeskInput& input) {
    if (key >= SDLK_a && key <= SDLK_z) {
        input.typed += static_cast<char>('A' + (key - SDLK_a));
        return true;
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        input.typed += static_cast<char>('0' + (key - SDLK_0));
        return true;
    }
    if (key == SDLK_QUESTION || key == SDLK_SLASH || key == SDLK_QUOTE) {
        input.typed += '?';
        return true;
    }
    if (isEnterKey(key)) {
        input.editKeys.push_back(EditKey::Enter);
    } else if (key == SDLK_ESCAPE) {
        input.editKeys.push_back(EditKey::Escape);
    } else if (key == SDLK_BACKSPACE) {
        input.editKeys.push_back(EditKey::Backspace);
    } else if (key == SDLK_TAB) {
        input.editKeys.push_back(EditKey::Switch);
    } else {
        return false;
    }
    return true;
}

// SDL's stand-ins for a screen: chosen only when nothing real answered.
bool isStandInVideoDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// A GPU shows as a render node; without one, SDL's OpenGL renderer would run
// a software pipeline of many threads for a picture this small.
bool machineHasGpu() {
    glob_t nodes;
    const bool found = glob("/dev/dri/renderD*", 0, nullptr, &nodes) == 0 && nodes.gl_pathc > 0;
    globfree(&nodes);
    return found;
}

// The game reads keys, never text. Without these, SDL's video start would
// start a session message bus where the desktop has none (through
// dbus-launch; the bus then outlives the game as long as the display does)
// and read the locale's whole compose table for an input method nothing
// uses (behaviour choice 52).
void doWithoutTextInput() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("XCOMPOSEFILE", "/dev/null", 1);
}

// Xlib's own answer to a lost connection (the server gone, or the client
// killed as a window manager's "kill" does) prints a line and calls exit(),
// whose static destructors then ask the dead server to close the window and
// wait for its answer for ever. Ours ends the game at once instead
// (behaviour choice 67). SDL has Xlib loaded by then; its handler setter is
// found there, so the program links no X library of its own.
extern "C" int onLostDisplay(void* /*display*/) { endOnLostDisplay(); }

void catchLostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    using IoErrorHandler = int (*)(void*);
    using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
    if (auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        setHandler(onLostDisplay);
    dlclose(xlib);  // gives back only the count this dlopen took
}

WindowTestSeams testSeams;  // none unless a test build of the program sets them

// Free memory the system could still give us, from /proc/meminfo.
std::int64_t availableMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    std::int64_t kilobytes = 0;
    std::string unit;
    while (meminfo >> name >> kilobytes) {
        std::getline(meminfo, unit);
        if (name == "MemAvailable:") return kilobytes * 1024;
    }
    return 0;
}

class WindowBackend final : public Backend {
public:
    explicit WindowBackend(const KitOptions& options)
        : options_(options), nextFrame_(std::chrono::steady_clock::now()) {}
    ~WindowBackend() override { closeScreen(); }

    bool openScreen(std::string& failure) override {
        if (window_ != nullptr) return true;
        // A word game waits for its players a lot: the screen saver may come
        // on as for any other quiet window (behaviour choice 22), and SDL need
        // not reach the session bus to hold it off.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The program's own handlers make SIGINT and SIGTERM its quit request.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        doWithoutTextInput();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            failure = std::string("SDL could not start its video: ") + SDL_GetError();
            return false;
        }
        // SDL falls back on an invisible screen when it finds no display; only
        // someone who asked for it by name gets it.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (isStandInVideoDriver(driver) && std::getenv("SDL_VIDEODRIVER") == nullptr) {
            failure = std::string("no display was found (SDL offered only its ") + driver + " driver)";
            SDL_Quit();
            return false;
        }
        catchLostDisplay();
        int width = 0, height = 0;
        firstSize(width, height);
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (window_ == nullptr) {
            failure = std::string("SDL could not create the window: ") + SDL_GetError();
            SDL_Quit();
            return false;
        }
        fullscreen_ = options_.fullscreen;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        // Without a GPU the picture is scaled by SDL's own software renderer
        // onto the window's shared-memory surface (behaviour choice 21);
        // SDL_RENDER_DRIVER in the environment still decides when it is set.
        if (!machineHasGpu()) {
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ != nullptr)
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                         ScreenHeight);
        if (texture_ == nullptr) {
            failure = std::string("SDL could not draw in the window: ") + SDL_GetError();
            closeScreen();
            return false;
        }
        // Whole multiples of the picture only, centred with black bars: sharp pixels.
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        panelOnScreen_ = panelShown();
        arrange();
        catchLostDisplay();  // again, should SDL have set a handler of its own meanwhile
        padAttached_ = testSeams.attachPad != nullptr && testSeams.attachPad();
        quitFrame_ = testSeams.quitFrame;
        reportFrameTimes_ = testSeams.reportFrameTimes;
        presented_.clear();
        nextFrame_ = std::chrono::steady_clock::now();
        return true;
    }

    void closeScreen() override {
        if (window_ == nullptr) return;
        for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
        pads_.clear();
        if (padAttached_) testSeams.detachPad();
        padAttached_ = false;
        if (panelTexture_ != nullptr) SDL_DestroyTexture(panelTexture_);
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        panelTexture_ = nullptr;
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    void presentFrame(const std::uint32_t* pixels, const std::uint32_t* panel, long frame) override {
        if (window_ == nullptr) {
            pace();
            return;
        }
        if (testSeams.reportFrameWork) reportFrameWork(frame);
        lastPixels_ = pixels;
        if ((panel != nullptr) != panelOnScreen_) showPanel(panel != nullptr);
        if (panel != nullptr && panelTexture_ == nullptr) panel = nullptr;  // no room for it on this renderer
        // Only a picture that differs from the one on the screen is shown
        // again (behaviour choice 22): an idle screen costs next to nothing.
        const bool screenChanged = repaint_ || presented_.empty() || differs(presented_, pixels);
        const bool panelChanged =
            panel != nullptr && (repaint_ || presentedPanel_.empty() || differs(presentedPanel_, panel));
        if (screenChanged || panelChanged) {
            repaint_ = false;
            if (screenChanged) {
                presented_.assign(pixels, pixels + ScreenWidth * ScreenHeight);
                SDL_UpdateTexture(texture_, nullptr, pixels, ScreenWidth * 4);
            }
            if (panelChanged) {
                presentedPanel_.assign(panel, panel + PanelWidth * PanelHeight);
                SDL_UpdateTexture(panelTexture_, nullptr, panel, PanelWidth * 4);
            }
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            SDL_RenderClear(renderer_);
            if (panel == nullptr) {
                SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
            } else {
                const PanelLayout layout = panelLayout(panelPlace_);
                const SDL_Rect screen{0, 0, ScreenWidth, ScreenHeight};
                const SDL_Rect beside{layout.panelX, layout.panelY, PanelWidth, PanelHeight};
                SDL_RenderCopy(renderer_, texture_, nullptr, &screen);
                SDL_RenderCopy(renderer_, panelTexture_, nullptr, &beside);
            }
            SDL_RenderPresent(renderer_);
            if (reportFrameTimes_) reportFrameShown(frame);
        }
        handleEvents(pixels);
        pace();
    }

    std::uint32_t rawHeld(long /*frame*/) override {
        if (window_ == nullptr) return 0;
        if (padAttached_) testSeams.followPad();
        SDL_PumpEvents();
        handleEvents(nullptr);
        // A tap that went down and up between two reads still counts once.
        std::uint32_t held = keysDown_ | tappedSinceRead_ | padButtons() | escapeHeld();
        tappedSinceRead_ = 0;
        escapeTapped_ = false;
        if (padAttached_ && held != reportedHeld_)
            std::fprintf(stderr, "lexitura: test pad: buttons held 0x%x\n", static_cast<unsigned>(held));
        reportedHeld_ = held;
        return held;
    }

    DeskInput deskInput(long /*frame*/) override {
        DeskInput taken = std::move(desk_);
        desk_ = DeskInput{};
        return taken;
    }

    bool quitRequested(long frame) override { return quit_ || (quitFrame_ >= 0 && frame >= quitFrame_); }

    std::uint32_t processorClock(long /*frame*/) override {
        const auto elapsed = std::chrono::steady_clock::now() - processStart;
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    }

    std::int64_t calendarTime(long /*frame*/) override { return static_cast<std::int64_t>(std::time(nullptr)); }

    std::int64_t steadyMicroseconds(long /*frame*/) override {
        const auto elapsed = std::chrono::steady_clock::now() - processStart;
        return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
    }

    MemoryStatus memoryStatus() override {
        const std::int64_t available = availableMemory();
        return MemoryStatus{available, available};
    }

    bool controllerAttached() override { return !pads_.empty(); }

    // The title as the game's name and the note, the note's Latin-1 as the
    // UTF-8 the window wants; set only when it changes.
    void showWindowNote(const std::string& note) override {
        if (window_ == nullptr || note == windowNote_) return;
        windowNote_ = note;
        std::string title = WindowTitle;
        if (!note.empty()) title += " - ";
        for (const char c : note) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                title += c;
            } else {
                title += static_cast<char>(0xc0 | (byte >> 6));
                title += static_cast<char>(0x80 | (byte & 0x3f));
            }
        }
        SDL_SetWindowTitle(window_, title.c_str());
    }

private:
    static bool differs(const std::vector<std::uint32_t>& shown, const std::uint32_t* pixels) {
        return std::memcmp(shown.data(), pixels, shown.size() * sizeof *pixels) != 0;
    }

    // The logical picture SDL scales by whole steps and centres: the game's
    // screen alone, or the screen and the panel in the place the window's
    // shape gives them (behaviour choice 91).
    void arrange() {
        if (renderer_ == nullptr) return;
        if (!panelOnScreen_) {
            SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
            return;
        }
        if (panelTexture_ == nullptr)
            panelTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING,
                                              PanelWidth, PanelHeight);
        int width = 0, height = 0;
        if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
        panelPlace_ = panelPlaceFor(width, height);
        const PanelLayout layout = panelLayout(panelPlace_);
        SDL_RenderSetLogicalSize(renderer_, layout.width, layout.height);
        presentedPanel_.clear();
    }

    // Tab: a window (not full screen) grows or shrinks by the panel at the
    // scale it shows the picture at, as far as the screen has room.
    void showPanel(bool shown) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        const bool wasShown = panelOnScreen_;
        const PanelLayout before = panelLayout(panelPlace_);
        const int scale = wasShown ? scaleToFit(before.width, before.height, width, height)
                                   : scaleToFit(ScreenWidth, ScreenHeight, width, height);
        panelOnScreen_ = shown;
        if (!fullscreen_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) == 0) {
            int newWidth = ScreenWidth * scale, newHeight = ScreenHeight * scale;
            if (shown) windowSizeWithPanel(scale, newWidth, newHeight);
            SDL_SetWindowSize(window_, newWidth, newHeight);
        }
        arrange();
        repaint_ = true;
    }

    // Picture and panel at the largest scale, up to `most` (0: no limit),
    // that fits the usable area, in the place that area's shape gives them.
    void windowSizeWithPanel(int most, int& width, int& height) const {
        SDL_Rect usable{0, 0, 0, 0};
        const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
        const bool known = SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) == 0;
        const PanelLayout layout = panelLayout(known ? panelPlaceFor(usable.w, usable.h) : PanelPlace::Beside);
        int scale = known ? scaleToFit(layout.width, layout.height, usable.w, usable.h) : 1;
        if (most > 0 && scale > most) scale = most;
        width = layout.width * scale;
        height = layout.height * scale;
    }
    void handleEvents(const std::uint32_t* pixels) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                    // The window's contents may be gone: show the picture again.
                    if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        event.window.event == SDL_WINDOWEVENT_SHOWN || event.window.event == SDL_WINDOWEVENT_RESTORED)
                        repaint_ = true;
                    // A new shape may put the panel on the other side.
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && panelOnScreen_) arrange();
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    repaint_ = true;
                    break;
                case SDL_KEYDOWN:
                    // An open text line takes the keyboard; Backspace repeats there.
                    if (textEntry() && (!event.key.repeat || event.key.keysym.sym == SDLK_BACKSPACE) &&
                        typeKey(event.key.keysym.sym, desk_))
                        break;
                    if (event.key.repeat) break;
                    if (event.key.keysym.sym == SDLK_F11)
                        toggleFullscreen();
                    else if (event.key.keysym.sym == SDLK_F12)
                        screenshot(pixels);
                    if (event.key.keysym.sym == SDLK_ESCAPE) {
                        escapeDown_ = true;
                        escapeTapped_ = true;
                        escapeRole_ = escapeButton();
                    }
                    keysDown_ |= buttonOfKey(event.key.keysym.sym);
                    tappedSinceRead_ |= buttonOfKey(event.key.keysym.sym);
                    break;
                case SDL_KEYUP:
                    if (event.key.keysym.sym == SDLK_ESCAPE) escapeDown_ = false;
                    keysDown_ &= ~buttonOfKey(event.key.keysym.sym);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT)
                        point(
                            event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                            event.button.x, event.button.y, 0);
                    break;
                case SDL_MOUSEMOTION:
                    pointerX_ = event.motion.x;
                    pointerY_ = event.motion.y;
                    if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                        point(PointerEvent::Kind::Move, event.motion.x, event.motion.y, 0);
                    break;
                case SDL_MOUSEWHEEL:
                    if (event.wheel.y != 0)
                        point(PointerEvent::Kind::Wheel, pointerX_, pointerY_,
                              event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) pads_.push_back(pad);
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    forgetPad(event.cdevice.which);
                    break;
                default:
                    break;
            }
        }
    }

    // A pointer event at (x, y) of the logical picture (SDL gives the mouse's
    // place in it once a logical size is set), as a place on the game's
    // screen or on the panel; nothing outside both.
    void point(PointerEvent::Kind kind, int x, int y, int wheel) {
        PointerEvent event;
        event.kind = kind;
        event.wheel = wheel;
        PointerPlace where;
        if (!pointerPlace(x, y, panelOnScreen_, panelPlace_, where)) return;
        event.onPanel = where.onPanel;
        event.x = where.x;
        event.y = where.y;
        desk_.pointer.push_back(event);
    }

    // Escape stands for the button the shell gave it when it went down; once
    // the role changes under a held Escape it stands for nothing until let go,
    // so leaving the menus for a game never also pauses it.
    std::uint32_t escapeHeld() const {
        if (!escapeDown_ && !escapeTapped_) return 0;
        return escapeRole_ == escapeButton() ? escapeRole_ : 0;
    }

    // The first window size. With the panel shown: the largest whole scale
    // at which picture and panel fit the usable area (no larger than a
    // --scale given). Without it: as below.
    void firstSize(int& width, int& height) const {
        if (panelShown()) {
            windowSizeWithPanel(options_.scaleAsked ? options_.scale : 0, width, height);
            return;
        }
        const int scale = firstScale();
        width = ScreenWidth * scale;
        height = ScreenHeight * scale;
    }

    // The first window size: the scale asked for, or the largest that fits
    // the screen's usable area, saying so when that is smaller (behaviour
    // choice 23).
    int firstScale() const {
        const int asked = options_.scale > 0 ? options_.scale : 1;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
        const int scale = fittingScale(asked, usable.w, usable.h);
        if (scale < asked)
            std::fprintf(stderr,
                         "lexitura: a window at scale %d (%d x %d) does not fit the screen's %d x %d, so it opens "
                         "at scale %d\n",
                         asked, ScreenWidth * asked, ScreenHeight * asked, usable.w, usable.h, scale);
        return scale;
    }

    std::uint32_t padButtons() const {
        std::uint32_t held = 0;
        for (SDL_GameController* pad : pads_)
            for (const PadBinding& binding : PadBindings)
                if (SDL_GameControllerGetButton(pad, binding.pad)) held |= binding.button;
        return held;
    }

    void forgetPad(SDL_JoystickID id) {
        for (auto it = pads_.begin(); it != pads_.end(); ++it) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == id) {
                SDL_GameControllerClose(*it);
                pads_.erase(it);
                return;
            }
        }
    }

    void toggleFullscreen() {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        repaint_ = true;
    }

    // The picture just presented, as lexitura-N.png with the first free N.
    void screenshot(const std::uint32_t* pixels) {
        if (pixels == nullptr) pixels = lastPixels_;
        if (pixels == nullptr) return;
        saveScreenshot(options_.screenshotDir, pixels, shotNumber_, options_.announceScreenshots);
    }

    // The steady clock is the system's monotonic clock, which the benchmark
    // that started the program reads too.
    static void reportFrameShown(long frame) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "lexitura: test: frame %ld shown at %lld us\n", frame,
                     static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }

    // The time from the end of the last frame's wait to this present: what
    // the game's work of the frame took.
    void reportFrameWork(long frame) {
        const auto now = std::chrono::steady_clock::now();
        if (frame > 0)
            std::fprintf(stderr, "lexitura: test: frame %ld worked %lld us\n", frame,
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::microseconds>(now - workStart_).count()));
    }

    // At most 60 frames a second, whether or not the driver waits for vsync.
    void pace() {
        const auto now = std::chrono::steady_clock::now();
        nextFrame_ += FramePeriod;
        if (now < nextFrame_) {
            std::this_thread::sleep_for(nextFrame_ - now);
            workStart_ = std::chrono::steady_clock::now();
            return;
        }
        if (now - nextFrame_ > FramePeriod) nextFrame_ = now;  // behind: start counting again from now
        workStart_ = now;
    }

    KitOptions options_;
    std::chrono::steady_clock::time_point nextFrame_;
    std::chrono::steady_clock::time_point workStart_;  // the end of the last frame's wait
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* panelTexture_ = nullptr;
    bool panelOnScreen_ = false;
    PanelPlace panelPlace_ = PanelPlace::Beside;
    std::vector<std::uint32_t> presentedPanel_;  // the panel on the screen now
    std::vector<SDL_GameController*> pads_;
    const std::uint32_t* lastPixels_ = nullptr;
    std::vector<std::uint32_t> presented_;  // the picture on the screen now
    bool repaint_ = false;
    std::uint32_t keysDown_ = 0;
    std::uint32_t tappedSinceRead_ = 0;
    bool escapeDown_ = false;
    bool escapeTapped_ = false;
    std::uint32_t escapeRole_ = 0;
    std::uint32_t reportedHeld_ = 0;
    DeskInput desk_;  // gathered since the last read
    std::string windowNote_;
    int pointerX_ = 0, pointerY_ = 0;
    long quitFrame_ = -1;
    bool reportFrameTimes_ = false;
    bool padAttached_ = false;
    bool fullscreen_ = false;
    bool quit_ = false;
    int shotNumber_ = 0;
};

}  // namespace

void setWindowTestSeams(const WindowTestSeams& seams) { testSeams = seams; }

std::unique_ptr<Backend> makeWindowBackend(const KitOptions& options) {
    return std::make_unique<WindowBackend>(options);
}

}  // namespace kit::detail
