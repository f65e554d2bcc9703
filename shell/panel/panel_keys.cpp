/*
 * Turns the session's state and the buttons held on a frame into the list of keys that can be used
 * now. currentMode settles on one mode, hintsOf gives that mode's buttons and actions, and
 * currentKeyHints puts names to the buttons and adds the desk keys whose conditions hold.
 * currentModeName asks currentMode again, so heading and keys agree only when both calls are given
 * the same `held`. The session is only read.
 */
#include "shell/panel/panel_keys.h"

#include <cstdint>
#include <cstdio>

#include "opponent/computer_seat.h"
#include "opponent/turn_pacing.h"
#include "platform/kit.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_words.h"
#include "shell/panel/aid_words.h"
#include "shell/panel/panel_words.h"
#include "shell/session.h"
#include "shell/timed_play.h"
#include "shell/timed_words.h"

namespace {

// The name functions compare a mask with these as a whole, so a hint gets a group name such as
// "Arrows" only if it uses exactly one of these sets.
constexpr std::uint32_t Arrows = kit::BtnUp | kit::BtnDown | kit::BtnLeft | kit::BtnRight;
constexpr std::uint32_t UpDown = kit::BtnUp | kit::BtnDown;
constexpr std::uint32_t LeftRight = kit::BtnLeft | kit::BtnRight;
constexpr std::uint32_t ExitPair = kit::BtnL | kit::BtnR;

// A set that is not one of the four groups goes on to the kit, which names it by its own table.
// The three name functions test the same groups, so a new group needs a line in each of them.
std::string keyboardNames(std::uint32_t buttons) {
    if (buttons == Arrows) return "Arrows";
    if (buttons == UpDown) return "Up/Down";
    if (buttons == LeftRight) return "Left/Right";
    if (buttons == ExitPair) return "Q+W";
    return kit::keyNameOf(buttons);
}

std::string padNames(std::uint32_t buttons) {
    if (buttons == Arrows) return "D-pad";
    if (buttons == UpDown) return "D-pad up/down";
    if (buttons == LeftRight) return "D-pad left/right";
    if (buttons == ExitPair) return "LB+RB";
    return kit::padNameOf(buttons);
}

std::string touchNames(std::uint32_t buttons) {
    if (buttons == Arrows) return "D-pad";
    if (buttons == UpDown) return "Up/Down";
    if (buttons == LeftRight) return "Left/Right";
    if (buttons == ExitPair) return "L+R";
    return kit::touchNameOf(buttons);
}

// The name of one button or pair as the panel shows it.
std::string namesOf(std::uint32_t buttons, ButtonNaming naming) {
    // Touch names stand alone: no keyboard or controller name is joined to them.
    if (naming == ButtonNaming::Touch) return touchNames(buttons);
    std::string keys = keyboardNames(buttons);
    if (naming == ButtonNaming::KeyboardAndPad) {
        const std::string pad = padNames(buttons);
        // A button without a controller name keeps its key's name alone, where joining would leave
        // empty brackets after it.
        if (!pad.empty()) keys += " (" + pad + ")";
    }
    return keys;
}

// A desk key as the panel shows it: a touch button's name, or the key's
// (a controller has none of these but the hint).
std::string deskNameOf(std::uint32_t button, ButtonNaming naming) {
    // An empty name means that there is nothing to press: the network and resign hints below test
    // for it and are left out.
    return naming == ButtonNaming::Touch ? kit::touchNameOf(button) : kit::keyNameOf(button);
}

// The action is a pointer to a member of PanelWords, not a text, so the tables in hintsOf hold for
// whatever words are loaded; currentKeyHints reads the text itself.
struct Hint {
    std::uint32_t buttons;
    const char* PanelWords::*action;
};

// The order matters: currentModeName uses the value as an index into the texts' `modes`, so a mode
// added or moved here must be added or moved there too.
enum class Mode {
    MainMenu,
    ModeMenu,
    Rules,
    Options,
    Board,
    RackBrowse,
    RackSwap,
    RackDirection,
    Jokers,
    Paused,
    Computer,
    ClockChoice,
    GameOver
};

// The first test that holds decides. The clock choice and the end of the game come first because
// they are not ScreenGame either, and would otherwise be taken for a menu page.
Mode currentMode(const Session& session, std::uint32_t held) {
    if (session.screens.screenState == ScreenClockChoice) return Mode::ClockChoice;
    if (session.screens.screenState == ScreenGameOver) return Mode::GameOver;
    if (session.screens.screenState != ScreenGame) {
        if (session.screens.menuPage == 1) return Mode::ModeMenu;
        if (session.screens.menuPage == 2) return Mode::Rules;
        if (session.screens.menuPage == 3) return Mode::Options;
        // Any page number other than 1, 2 and 3 counts as the main menu.
        return Mode::MainMenu;
    }
    // Asked before the computer's seat, so a game paused on the computer's turn shows the keys of
    // the pause.
    if (session.screens.paused == 1) return Mode::Paused;
    if (isComputerSeat(session.game, seatToMove(session.game))) return Mode::Computer;
    // The rack's mode counts only while R is held. With R and L held together R wins, and the
    // rack's keys are shown rather than the jokers'.
    if (held & kit::BtnR) {
        if (session.screens.rackMode == RackSwap) return Mode::RackSwap;
        if (session.screens.rackMode == RackDirection) return Mode::RackDirection;
        return Mode::RackBrowse;
    }
    if (held & kit::BtnL) return Mode::Jokers;
    return Mode::Board;
}

// The hints reach the panel in the order they are listed here.
std::vector<Hint> hintsOf(Mode mode) {
    using W = PanelWords;
    switch (mode) {
        case Mode::MainMenu:
            return {{UpDown, &W::choose}, {kit::BtnCross, &W::open}, {ExitPair, &W::exitGame}};
        case Mode::ModeMenu:
            return {{UpDown, &W::choose}, {kit::BtnCross, &W::start}, {kit::BtnCircle, &W::back}};
        case Mode::Rules:
            return {{UpDown, &W::turnPage}, {kit::BtnCircle, &W::back}};
        case Mode::Options:
            return {{UpDown, &W::choose}, {LeftRight, &W::change}, {kit::BtnCircle, &W::back}};
        case Mode::Board:
            return {{Arrows, &W::moveCursor},
                    {kit::BtnCross, &W::layMove},
                    {kit::BtnR, &W::holdRack},
                    {kit::BtnL, &W::holdJokers},
                    {kit::BtnStart, &W::pause}};
        case Mode::RackBrowse:
            return {{LeftRight, &W::chooseTile},
                    {kit::BtnCross, &W::pickUp},
                    {kit::BtnSquare, &W::lastTile},
                    {kit::BtnCircle, &W::directionMode},
                    {kit::BtnTriangle, &W::exchange}};
        case Mode::RackSwap:
            return {{LeftRight, &W::chooseTile}, {kit::BtnCross, &W::swapHere}};
        case Mode::RackDirection:
            return {{Arrows, &W::setDirection}, {kit::BtnCircle, &W::backToRack}};
        case Mode::Jokers:
            return {{UpDown, &W::chooseJoker}, {LeftRight, &W::jokerLetter}};
        case Mode::Paused:
            return {{kit::BtnStart, &W::resume}, {kit::BtnCircle, &W::toTitle}, {ExitPair, &W::exitGame}};
        case Mode::Computer:
            return {{kit::BtnStart, &W::pause}};
        case Mode::ClockChoice:
            return {{LeftRight, &W::change}, {kit::BtnCross, &W::start}, {kit::BtnCircle, &W::back}};
        case Mode::GameOver:
            return {{kit::BtnCross, &W::toTitle}};
    }
    // Reached only by a value outside the enumeration, as every mode returns above.
    return {};
}

}  // namespace

// The mode's own keys come first, then the desk keys. The panel's key and the pace are added on
// every screen, the others only where their conditions hold.
std::vector<KeyHint> currentKeyHints(const Session& session, std::uint32_t held, ButtonNaming naming) {
    const PanelWords& words = textsOf(session).panel;
    std::vector<KeyHint> hints;
    for (const Hint& hint : hintsOf(currentMode(session, held)))
        hints.push_back(KeyHint{namesOf(hint.buttons, naming), words.*hint.action});
    hints.push_back(KeyHint{deskNameOf(kit::DeskPanel, naming), words.panel});
    // Neither of these is ScreenGame, so without this flag they could pass the next test on the
    // menu page still set, and offer to continue a kept game.
    const bool timedScreen =
        session.screens.screenState == ScreenClockChoice || session.screens.screenState == ScreenGameOver;
    if (session.screens.screenState != ScreenGame && !timedScreen && session.screens.menuPage <= 1 &&
        keptGameWaiting(session.keeping))
        hints.push_back(KeyHint{deskNameOf(kit::DeskContinue, naming), words.continueGame});
    if (session.screens.screenState == ScreenTitle && session.screens.menuPage <= 1 &&
        !deskNameOf(kit::DeskNetwork, naming).empty())
        hints.push_back(KeyHint{deskNameOf(kit::DeskNetwork, naming), textsOf(session).net.pageKey});
    const AidWords& aids = textsOf(session).aid;
    if (session.screens.screenState == ScreenGame) {
        // The hint on a person's turn: H, a controller's left stick
        // (behaviour choice 135).
        const Mode mode = currentMode(session, held);
        // The hint and resigning belong to a person's turn. The word check and the unseen tiles,
        // added after this block, are listed during a pause and the computer's turn as well.
        if (mode != Mode::Paused && mode != Mode::Computer) {
            hints.push_back(KeyHint{namesOf(kit::DeskHint, naming), aids.hint});
            // No touch button resigns: the hint is left out there.
            const std::string resign = deskNameOf(kit::DeskResign, naming);
            // Resigning is offered in a timed game only.
            if (session.timed.active && !resign.empty())
                hints.push_back(KeyHint{resign, textsOf(session).timed.resignKey});
        }
        hints.push_back(KeyHint{deskNameOf(kit::DeskWordCheck, naming), words.wordCheck});
        hints.push_back(KeyHint{deskNameOf(kit::DeskUnseen, naming), words.unseenTiles});
    }
    char pace[80];
    // The format comes from the loaded texts, so it must hold one %s and no other conversion. The
    // remainder keeps a value past the last pace inside the table, and a text longer than 79
    // characters is cut to fit the buffer.
    std::snprintf(pace, sizeof pace, aids.pace, aids.paces[static_cast<int>(session.computer.pace) % TurnPaceCount]);
    hints.push_back(KeyHint{deskNameOf(kit::DeskPace, naming), pace});
    return hints;
}

std::string currentModeName(const Session& session, std::uint32_t held) {
    return textsOf(session).panel.modes[static_cast<int>(currentMode(session, held))];
}
