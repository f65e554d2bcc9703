// The game in a desktop window: the canvas scaled up sharply, the keyboard
// and any game controller as the buttons, the window's close as the quit.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"

namespace kit::detail {

namespace {

constexpr const char* WindowTitle =
    "Lexitura \xE2\x80\x94 arrows move, Z cross, X circle, A square, S triangle, Q/W shoulders, "
    "Space start, V select, F11 full screen, F12 screenshot";
constexpr auto FramePeriod = std::chrono::microseconds(16667);
// The processor clock counts from the program's start.
const auto processStart = std::chrono::steady_clock::now();

struct KeyBinding {
    SDL_Keycode key;
    std::uint32_t button;
};
constexpr KeyBinding KeyBindings[] = {
    {SDLK_UP, BtnUp},         {SDLK_RIGHT, BtnRight}, {SDLK_DOWN, BtnDown},   {SDLK_LEFT, BtnLeft},
    {SDLK_z, BtnCross},       {SDLK_x, BtnCircle},    {SDLK_a, BtnSquare},    {SDLK_s, BtnTriangle},
    {SDLK_q, BtnL},           {SDLK_w, BtnR},         {SDLK_SPACE, BtnStart}, {SDLK_v, BtnSelect},
    {SDLK_HOME, BtnHome},
};

struct PadBinding {
    SDL_GameControllerButton pad;
    std::uint32_t button;
};
constexpr PadBinding PadBindings[] = {
    {SDL_CONTROLLER_BUTTON_A, BtnCross},
    {SDL_CONTROLLER_BUTTON_B, BtnCircle},
    {SDL_CONTROLLER_BUTTON_X, BtnSquare},
    {SDL_CONTROLLER_BUTTON_Y, BtnTriangle},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, BtnL},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, BtnR},
    {SDL_CONTROLLER_BUTTON_START, BtnStart},
    {SDL_CONTROLLER_BUTTON_BACK, BtnSelect},
    {SDL_CONTROLLER_BUTTON_GUIDE, BtnHome},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, BtnUp},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, BtnRight},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, BtnDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, BtnLeft},
};

std::uint32_t buttonOfKey(SDL_Keycode key) {
    for (const KeyBinding& binding : KeyBindings)
        if (binding.key == key) return binding.button;
    return 0;
}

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

    void openScreen() override {
        if (window_ != nullptr) return;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "lexitura: cannot start SDL: %s\n", SDL_GetError());
            std::exit(1);
        }
        const int scale = options_.scale > 0 ? options_.scale : 1;
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                                   ScreenHeight * scale, flags);
        if (window_ == nullptr) {
            std::fprintf(stderr, "lexitura: cannot open the window: %s\n", SDL_GetError());
            std::exit(1);
        }
        fullscreen_ = options_.fullscreen;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (renderer_ == nullptr) {
            std::fprintf(stderr, "lexitura: cannot draw in the window: %s\n", SDL_GetError());
            std::exit(1);
        }
        // Whole multiples of the picture only, centred with black bars: sharp pixels.
        SDL_RenderSetLogicalSize(renderer_, ScreenWidth, ScreenHeight);
        SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth,
                                     ScreenHeight);
        nextFrame_ = std::chrono::steady_clock::now();
    }

    void closeScreen() override {
        if (window_ == nullptr) return;
        for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
        pads_.clear();
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    bool presentFrame(const std::uint32_t* pixels, long /*frame*/) override {
        if (window_ == nullptr) openScreen();
        lastPixels_ = pixels;
        SDL_UpdateTexture(texture_, nullptr, pixels, ScreenWidth * 4);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        handleEvents(pixels);
        return pace();
    }

    std::uint32_t rawHeld(long /*frame*/) override {
        if (window_ == nullptr) return 0;
        SDL_PumpEvents();
        handleEvents(nullptr);
        // A tap that went down and up between two reads still counts once.
        const std::uint32_t held = keysDown_ | tappedSinceRead_ | padButtons();
        tappedSinceRead_ = 0;
        return held;
    }

    bool quitRequested(long /*frame*/) override { return quit_; }

    std::uint32_t processorClock(long /*frame*/) override {
        const auto elapsed = std::chrono::steady_clock::now() - processStart;
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
    }

    std::int64_t calendarTime(long /*frame*/) override { return static_cast<std::int64_t>(std::time(nullptr)); }

    MemoryStatus memoryStatus() override {
        const std::int64_t available = availableMemory();
        return MemoryStatus{available, available};
    }

private:
    void handleEvents(const std::uint32_t* pixels) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            switch (event.type) {
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                    break;
                case SDL_KEYDOWN:
                    if (event.key.repeat) break;
                    if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
                    else if (event.key.keysym.sym == SDLK_F12) screenshot(pixels);
                    keysDown_ |= buttonOfKey(event.key.keysym.sym);
                    tappedSinceRead_ |= buttonOfKey(event.key.keysym.sym);
                    break;
                case SDL_KEYUP:
                    keysDown_ &= ~buttonOfKey(event.key.keysym.sym);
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
    }

    // The picture just presented, as lexitura-N.png with the first free N.
    void screenshot(const std::uint32_t* pixels) {
        if (pixels == nullptr) pixels = lastPixels_;
        if (pixels == nullptr) return;
        saveScreenshot(options_.screenshotDir, pixels, shotNumber_, options_.announceScreenshots);
    }

    // At most 60 frames a second, whether or not the driver waits for vsync.
    bool pace() {
        const auto now = std::chrono::steady_clock::now();
        nextFrame_ += FramePeriod;
        if (now < nextFrame_) {
            std::this_thread::sleep_for(nextFrame_ - now);
            return false;
        }
        const bool late = now - nextFrame_ > FramePeriod;
        if (late) nextFrame_ = now;  // behind: start counting again from now
        return late;
    }

    KitOptions options_;
    std::chrono::steady_clock::time_point nextFrame_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_GameController*> pads_;
    const std::uint32_t* lastPixels_ = nullptr;
    std::uint32_t keysDown_ = 0;
    std::uint32_t tappedSinceRead_ = 0;
    bool fullscreen_ = false;
    bool quit_ = false;
    int shotNumber_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const KitOptions& options) {
    return std::make_unique<WindowBackend>(options);
}

}  // namespace kit::detail
