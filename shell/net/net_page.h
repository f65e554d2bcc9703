// The title's page for a game from other machines, on a desk key of its own
// (N in a window, NETWORK in a script): Host starts a game with the options'
// players and language and shows its code, its link and who has joined;
// Join and Watch take a typed code. The specified menus stay as they are:
// while the page is open the keyboard types on its line. A script says
// HOST, JOIN code or WATCH code on the title instead.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "shell/net/net_settings.h"
#include "shell/panel/panel_view.h"

struct Session;

enum class NetChoice : std::uint8_t { Host, Join, Watch };

struct NetPage {
    bool open = false;
    NetChoice choice = NetChoice::Host;
    std::string code;      // as typed: letters and digits, no dash
    bool badCode = false;  // the last code tried was no code
    NetSettings settings;
    // Where a game started here keeps the table's kept game, its record and
    // the seat's token; "" keeps nothing.
    std::string stateDir;
    bool headless = false;
    std::chrono::steady_clock::time_point triedAt{};  // when the last join was asked for
};

// At start-up: the settings, and the state folder of this machine's own
// games (a game from other machines keeps its files in its "net" folder).
void startNetPage(NetPage& page, const NetSettings& settings, const std::string& stateFolder, bool headless);

// Once a frame, before the game from afar is followed: the page's key, the
// script's words and the open page's typing. Acts on the title's main and
// mode menus only.
// A game played from other machines, for the command line's --join or
// --watch, or the page's choice: connects before the next frame, with
// net.cfg's chat setting for a table this machine holds.
struct CommandLine;
void startNetPlay(Session& session, const CommandLine& line);

void runNetPage(Session& session, const kit::KeyState& keys, const kit::DeskInput& desk);

// The page is what the title's panel shows: open, or a game started from it
// waiting for its deal.
bool netPageShown(const Session& session);

// The page's lines in the panel's column.
void addNetPage(const Session& session, PanelColumn& column);
