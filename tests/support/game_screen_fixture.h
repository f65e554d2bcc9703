// A game screen run in-process on the headless kit: a game of four records,
// sixteen menu lines, small solid pictures and a button script, one frame of
// runGameScreen at a time, and looks at regions of the picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "core/process_wide.h"
#include "core/resources.h"
#include "game/game_screen.h"
#include "lang/dictionary.h"
#include "lang/menu_strings.h"
#include "lang/tile_bag.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "tests/support/test_state.h"

namespace game_screen_testing {

constexpr std::uint32_t Green = 0xff00ff00;
constexpr std::uint32_t TableColour = 0xff404040;
constexpr std::uint32_t CursorColour = 0xffff00ff;
constexpr std::uint32_t SelectionColour = 0xffffff00;
constexpr std::uint32_t TileColour = 0x80c5e7f3;
constexpr std::uint32_t RackPanelColour = 0x80ff0000;
constexpr std::uint32_t JokerPanelColour = 0x800000ff;
constexpr std::uint32_t MarkerColour = 0xff0000ff;
constexpr std::uint32_t PauseColour = 0xe00000ff;

// src over an opaque dst, channel by channel.
inline std::uint32_t over(std::uint32_t dst, std::uint32_t src) {
    const std::uint32_t alpha = src >> 24;
    std::uint32_t out = 0xff000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const std::uint32_t d = (dst >> shift) & 0xff, s = (src >> shift) & 0xff;
        out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (std::abs(d) > tolerance) return false;
    }
    return true;
}

inline std::uint32_t pixel(int x, int y) { return kit::canvasPixels()[y * kit::ScreenWidth + x]; }

// Pixels of the box [x0, x1) x [y0, y1) that are plainly not the background:
// text was drawn there.
inline int pixelsOff(int x0, int y0, int x1, int y1, std::uint32_t background) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(pixel(x, y), background, 24)) ++count;
    return count;
}

inline int pixelsOfColour(std::uint32_t colour) {
    int count = 0;
    for (int i = 0; i < kit::ScreenWidth * kit::ScreenHeight; ++i)
        if (kit::canvasPixels()[i] == colour) ++count;
    return count;
}

inline kit::Image solidImage(int width, int height, std::uint32_t colour) {
    kit::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height, colour);
    return image;
}

inline Player seat(const char* rack) {
    Player player = freshPlayer();
    // Up to 8 tiles; position 8 stays 0 from freshPlayer().
    std::memcpy(player.rack, rack, std::min(std::strlen(rack), static_cast<std::size_t>(RackSize)));
    player.rackCount = RackSize;
    return player;
}

class GameScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        kit::KitOptions options;
        options.headless = true;
        options.heldAt = [this](long frame) { return heldAt(frame); };
        kit::configure(options);
        kit::initKit();
        kit::initGraphics();
        loadFontsOnce();
        kit::setCurrentFont(largeFont);

        table = solidImage(510, 510, TableColour);
        cursor = solidImage(30, 30, CursorColour);
        selection = solidImage(30, 30, SelectionColour);
        tableImage = &table;
        cursorImage = &cursor;
        selectionImage = &selection;

        menuStrings.assign(MenuStringsInUse, "m");
        menuStrings[5] = "P";
        menuStrings[10] = "Dir";
        menuStrings[11] = "Up";
        menuStrings[12] = "Down";
        menuStrings[13] = "Left";
        menuStrings[14] = "Right";
        menuStrings[15] = "Joker";

        const Player seats[SeatCount] = {seat("ABCDEFGH"), seat("IJKLMNOP"), seat("QRSTUVWX"), seat("YZABCDEF")};
        std::copy(std::begin(seats), std::end(seats), currentGame.seats);
        currentGame.playerCount = 2;
        screens.screenState = ScreenGame;
    }

    void TearDown() override { resetProgramState(); }

    // The fonts are loaded once for the program and stay reachable.
    static void loadFontsOnce() {
        static kit::Font* large = nullptr;
        static kit::Font* small = nullptr;
        if (large == nullptr) {
            large = kit::loadFont(SystemFontPath);
            small = kit::loadFont(SystemFontPath);
            kit::setFontStyle(large, 0.95f, 0xffffffff, 0xff000000);
            kit::setFontStyle(small, 0.7f, 0xffffffff, 0xff000000);
        }
        largeFont = large;
        smallFont = small;
    }

    // Buttons held from frame F on, as in a headless script.
    void holdFrom(long frame, std::uint32_t held) { script[frame] = held; }

    std::uint32_t heldAt(long frame) const {
        auto entry = script.upper_bound(frame);
        if (entry == script.begin()) return 0;
        return std::prev(entry)->second;
    }

    // One frame as the frame loop runs it on the game screen.
    void runFrame() {
        const kit::KeyState keys = kit::readKeys();
        kit::clearScreen(Green);
        // The game screen's four steps, every seat on the real buttons.
        currentGame.currentSeat = seatToMove(currentGame);
        drawBoardWindow(currentGame, screens);
        const SeatButtons buttons{keys.held, keys.pressed};
        drawGameLayer(currentGame, screens, buttons.held);
        TurnReports taken;
        handleGameButtons(currentGame, loadedRules(), screens, buttons, taken);
        kit::syncFrame();
    }

    // The buttons held for the next frame only, then that frame.
    void runFrameHolding(std::uint32_t held) {
        holdFrom(kit::frameCount(), held);
        holdFrom(kit::frameCount() + 1, 0);
        runFrame();
    }

    kit::Image table, cursor, selection;
    std::map<long, std::uint32_t> script;
};

}  // namespace game_screen_testing
