// The game in a browser page: the canvas is the page's picture, the
// keyboard and the page's touch buttons are the buttons, and each frame
// waits for the browser (the page's code runs while the game sleeps).
// web/lexitura.js is the page's side: it keeps the buttons held, draws the
// pictures it is given and offers F12's pictures as downloads.
#include <emscripten.h>
#include <emscripten/heap.h>
#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace kit::detail {

namespace {

constexpr double FrameMilliseconds = 1000.0 / 60.0;
constexpr int CatchUpFrames = 4;
// A recorded run's clocks and memory are a headless run's.
constexpr long long HeadlessFrameMicroseconds = 16667;
constexpr int FramesPerSecond = 60;
constexpr std::int64_t HeadlessMemory = 25165824;

// The desktop's keys, by the name a browser gives a key (KeyboardEvent.key,
// letters in lower case): the keys the kit names for each button, and the
// window's extra ones. Enter confirms like CROSS on every screen (behaviour
// choice 20); Escape stands for the shell's button of the moment.
struct KeyBinding {
    const char* key;
    std::uint32_t button;
};
constexpr KeyBinding ExtraKeys[] = {
    {"Home", BtnHome},
    {"Enter", BtnCross},
    // The pause overlay names the O key (behaviour choice 90).
    {"o", BtnCircle},
};

// A key's name as the kit gives it ("Up", "Space", "Z", "Tab") as a browser does.
std::string browserKeyName(const std::string& name) {
    if (name == "Up" || name == "Down" || name == "Left" || name == "Right") return "Arrow" + name;
    if (name == "Space") return " ";
    if (name.size() == 1) return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    return name;
}

// The page's touch buttons, by the names the page gives them.
struct ButtonName {
    const char* name;
    std::uint32_t button;
};
constexpr ButtonName ButtonNames[] = {
    {"UP", BtnUp},
    {"RIGHT", BtnRight},
    {"DOWN", BtnDown},
    {"LEFT", BtnLeft},
    {"CROSS", BtnCross},
    {"CIRCLE", BtnCircle},
    {"SQUARE", BtnSquare},
    {"TRIANGLE", BtnTriangle},
    {"L", BtnL},
    {"R", BtnR},
    {"START", BtnStart},
    {"SELECT", BtnSelect},
    {"HOME", BtnHome},
    // The desk keys, by the names a headless script gives them.
    {"CONTINUE", DeskContinue},
    {"PANEL", DeskPanel},
    {"WORDCHECK", DeskWordCheck},
    {"UNSEEN", DeskUnseen},
    {"HINT", DeskHint},
    {"PACE", DeskPace},
    {"RESIGN", DeskResign},
    {"WORDLINE", DeskWordLine},
};

// The bindings as "key NAME=mask" and "button NAME=mask" lines, for the page
// to listen with and to show as its key table.
std::string bindingText() {
    std::string text;
    for (const ButtonName& button : ButtonNames)
        text += std::string("button ") + button.name + "=" + std::to_string(button.button) + "\n";
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint32_t button = 1u << bit;
        const std::string name = keyNameOf(button);
        if (!name.empty()) text += "key " + browserKeyName(name) + "=" + std::to_string(button) + "\n";
    }
    for (const KeyBinding& binding : ExtraKeys)
        text += std::string("key ") + binding.key + "=" + std::to_string(binding.button) + "\n";
    return text;
}

// clang-format off
EM_JS(void, webOpenScreen, (const char* bindings), {
    Lexitura.openScreen(UTF8ToString(bindings));
});
// A new picture for the page, or none (0) when the frame shows the last one
// again; the same for the companion panel, with whether it is shown at all.
EM_JS(void, webPresent, (const std::uint32_t* pixels, const std::uint32_t* panel, int panelShown, long frame), {
    Lexitura.present(pixels ? HEAPU8.subarray(pixels, pixels + 480 * 272 * 4) : null,
                     panel ? HEAPU8.subarray(panel, panel + 320 * 272 * 4) : null, panelShown !== 0, frame);
});
// The buttons held since the last read (a tap between two reads counts once),
// with Escape's state in bits 30 (down now) and 31 (went down since the read).
EM_JS(std::uint32_t, webTakeHeld, (), {
    return Lexitura.takeHeld() >>> 0;
});
// What came besides the buttons, one item a call, 0 when nothing is left:
// a typed letter (1 in bits 24 on, the letter below), an open text line's
// editing key (2, EditKey's number below) or the pointer (3; its kind in
// bits 20-21, on the panel in bit 18, x in bits 9-17 and y in bits 0-8 of
// that picture's own pixels; a wheel's steps are the next item).
EM_JS(int, webTakeDeskItem, (), {
    return Lexitura.takeDeskItem();
});
// While a text line is open the page's keyboard types into it.
EM_JS(void, webSetTextEntry, (int on), {
    Lexitura.setTextEntry(on !== 0);
});
// A recorded run (the page's "record" parameter, for the tests and the
// benchmark): the clocks of a headless run, and every change of the buttons
// handed to the page, so the run can be replayed headless frame for frame.
EM_JS(int, webRecordedRun, (), {
    return Lexitura.recordedRun() ? 1 : 0;
});
EM_JS(void, webHeldChanged, (long frame, std::uint32_t held), {
    Lexitura.heldChanged(frame, held);
});
// In a recorded run, what the game read besides the buttons in a frame:
// the letters typed, and how many editing keys and pointer events came.
EM_JS(void, webDeskRead, (long frame, const char* typed, int editKeys, int pointer), {
    Lexitura.deskRead(frame, UTF8ToString(typed), editKeys, pointer);
});
// Whether the page shows its touch buttons: the panel then names them.
EM_JS(int, webTouchShown, (), {
    return Lexitura.touchShown() ? 1 : 0;
});
EM_JS(int, webTakeScreenshotRequest, (), {
    return Lexitura.takeScreenshotRequest() ? 1 : 0;
});
EM_JS(void, webOfferDownload, (const char* name, const unsigned char* bytes, int count), {
    Lexitura.offerDownload(UTF8ToString(name), HEAPU8.slice(bytes, bytes + count));
});
// clang-format on

constexpr std::uint32_t EscapeDownBit = 1u << 30;
constexpr std::uint32_t EscapeTappedBit = 1u << 31;

class WebBackend final : public Backend {
public:
    explicit WebBackend(const KitOptions& options) : options_(options) {
        // The browser's file system starts with a mask that takes every
        // permission away, so a file the game writes could not be read back
        // after a reload: the usual mask instead (behaviour choice 74).
        ::umask(022);
    }

    bool openScreen(std::string& /*failure*/) override {
        webOpenScreen(bindingText().c_str());
        recorded_ = webRecordedRun() != 0;
        nextFrame_ = emscripten_get_now();
        presented_.clear();
        return true;
    }

    void closeScreen() override {}

    void presentFrame(const std::uint32_t* pixels, const std::uint32_t* panel, long frame) override {
        // Only a picture that differs from the one on the page is drawn again.
        const std::uint32_t* newPicture = nullptr;
        if (differs(presented_, pixels, ScreenWidth * ScreenHeight)) {
            presented_.assign(pixels, pixels + ScreenWidth * ScreenHeight);
            newPicture = pixels;
        }
        const std::uint32_t* newPanel = nullptr;
        if (panel == nullptr) {
            presentedPanel_.clear();
        } else if (differs(presentedPanel_, panel, PanelWidth * PanelHeight)) {
            presentedPanel_.assign(panel, panel + PanelWidth * PanelHeight);
            newPanel = panel;
        }
        webPresent(newPicture, newPanel, panel != nullptr ? 1 : 0, frame);
        if (webTakeScreenshotRequest() != 0) offerScreenshot(pixels);
        pace();
    }

    std::uint32_t rawHeld(long frame) override {
        // The page learns before each read whether its keyboard types.
        webSetTextEntry(textEntry() ? 1 : 0);
        // A recorded run sees one mask a frame, as a script gives it.
        if (recorded_ && frame == heldFrame_) return heldOfFrame_;
        const std::uint32_t held = takeHeld();
        if (recorded_ && held != heldOfFrame_) webHeldChanged(frame, held);
        heldFrame_ = frame;
        heldOfFrame_ = held;
        return held;
    }

    // The page's typing and pointing, as the desktop window gives them.
    DeskInput deskInput(long frame) override {
        DeskInput input;
        for (int item = webTakeDeskItem(); item != 0; item = webTakeDeskItem()) {
            const int kind = item >> 24;
            if (kind == 1) input.typed += static_cast<char>(item & 0xff);
            if (kind == 2) input.editKeys.push_back(static_cast<EditKey>(item & 0xff));
            if (kind != 3) continue;
            PointerEvent event;
            event.kind = static_cast<PointerEvent::Kind>((item >> 20) & 3);
            event.onPanel = (item & (1 << 18)) != 0;
            event.x = (item >> 9) & 0x1ff;
            event.y = item & 0x1ff;
            if (event.kind == PointerEvent::Kind::Wheel) event.wheel = webTakeDeskItem();
            input.pointer.push_back(event);
        }
        if (recorded_ && !input.empty())
            webDeskRead(frame, input.typed.c_str(), static_cast<int>(input.editKeys.size()),
                        static_cast<int>(input.pointer.size()));
        return input;
    }

    // A page has no threads to do long work beside the game (and this build
    // no exceptions to report that none could be had): such work is done
    // within the frame, as headless, and a recorded run stays a headless one.
    bool timedFrames() const override { return false; }

    bool touchButtonsShown() override { return webTouchShown() != 0; }

    // A page is closed, never asked to quit.
    bool quitRequested(long /*frame*/) override { return false; }

    std::uint32_t processorClock(long frame) override {
        if (recorded_) {
            const unsigned long long micros =
                static_cast<unsigned long long>(frame) * HeadlessFrameMicroseconds + recordedClockReads_;
            recordedClockReads_ += 1;
            return static_cast<std::uint32_t>(micros);
        }
        return static_cast<std::uint32_t>(static_cast<long long>(emscripten_get_now() * 1000.0));
    }

    std::int64_t steadyMicroseconds(long frame) override {
        if (recorded_) return static_cast<std::int64_t>(frame) * 1000000 / 60;
        return static_cast<std::int64_t>(emscripten_get_now() * 1000.0);
    }

    std::int64_t calendarTime(long frame) override {
        if (recorded_) return options_.startTime + frame / FramesPerSecond;
        return static_cast<std::int64_t>(std::time(nullptr));
    }

    // What the heap may still grow to, as the memory a program can obtain.
    MemoryStatus memoryStatus() override {
        if (recorded_) return MemoryStatus{HeadlessMemory, HeadlessMemory};
        const std::int64_t available = static_cast<std::int64_t>(emscripten_get_heap_max()) -
                                       static_cast<std::int64_t>(emscripten_get_heap_size());
        return MemoryStatus{available, available};
    }

private:
    static bool differs(const std::vector<std::uint32_t>& shown, const std::uint32_t* pixels, std::size_t count) {
        return shown.size() != count || std::memcmp(shown.data(), pixels, count * sizeof *pixels) != 0;
    }

    // The buttons the page holds, with Escape standing for its button.
    std::uint32_t takeHeld() {
        const std::uint32_t taken = webTakeHeld();
        const bool escapeDown = (taken & EscapeDownBit) != 0;
        const bool escapeTapped = (taken & EscapeTappedBit) != 0;
        // Escape stands for the button the shell gave it when it went down;
        // once the role changes under a held Escape it stands for nothing
        // until let go, so leaving the menus for a game never also pauses it.
        if (escapeTapped) escapeRole_ = escapeButton();
        std::uint32_t held = taken & ~(EscapeDownBit | EscapeTappedBit);
        if ((escapeDown || escapeTapped) && escapeRole_ == escapeButton()) held |= escapeRole_;
        return held;
    }

    // F12's picture, as a PNG the page offers to save: the page's files are
    // the player's nowhere else.
    void offerScreenshot(const std::uint32_t* pixels) {
        const std::string scratch = "/tmp/lexitura-screenshot.png";
        const std::string reason = writePngFile(scratch.c_str(), pixels, ScreenWidth, ScreenHeight);
        if (!reason.empty()) {
            std::fprintf(stderr, "lexitura: cannot make the screenshot: %s\n", reason.c_str());
            return;
        }
        std::string bytes;
        if (std::FILE* file = std::fopen(scratch.c_str(), "rb")) {
            char block[4096];
            std::size_t got = 0;
            while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
            std::fclose(file);
        }
        std::remove(scratch.c_str());
        shotNumber_ += 1;
        const std::string name = "lexitura-" + std::to_string(shotNumber_) + ".png";
        webOfferDownload(name.c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                         static_cast<int>(bytes.size()));
    }

    // At most 60 frames a second: the browser runs the page while the game
    // sleeps, so every frame sleeps, if only for a moment.
    void pace() {
        nextFrame_ += FrameMilliseconds;
        const double now = emscripten_get_now();
        if (now < nextFrame_) {
            emscripten_sleep(static_cast<unsigned>(nextFrame_ - now));
            return;
        }
        emscripten_sleep(0);
        // A browser's timers wake late now and then: a few frames behind are
        // caught up at once, so the game keeps its 60 a second; further
        // behind, the count starts again from now.
        if (now - nextFrame_ > CatchUpFrames * FrameMilliseconds) nextFrame_ = now;
    }

    KitOptions options_;
    double nextFrame_ = 0;
    std::vector<std::uint32_t> presented_;       // the picture on the page now
    std::vector<std::uint32_t> presentedPanel_;  // the panel on the page now, empty while hidden
    std::uint32_t escapeRole_ = 0;
    int shotNumber_ = 0;
    bool recorded_ = false;
    unsigned long long recordedClockReads_ = 0;
    long heldFrame_ = -1;
    std::uint32_t heldOfFrame_ = 0;
};

}  // namespace

std::unique_ptr<Backend> makeWindowBackend(const KitOptions& options) { return std::make_unique<WebBackend>(options); }

}  // namespace kit::detail
