// A game played from other machines, as the frame loop runs it: the link
// to the messaging server, read once a frame without waiting, and the
// game's own screens on a game whose turns also come from the network.
// Joining (--join CODE) or watching (--watch CODE), the game on the screen
// is the seat's view (net/seat_client.h): the table's lines bring it up to
// date before each frame's screen, the seat's own CROSS on the board and
// TRIANGLE on the rack go to the table instead of the move rules, and no
// button acts while another seat is to move. A headless run waits in the
// frame for the table's next line while one is due, so that a script plays
// the same whatever the network's pace.
// Hosting (--host), the table runs in this game (net/table_service.h): the
// game on the screen is the table's, the first seat is this machine's and
// the others are taken by joiners; their turns are played by the table
// before the frame's screen, and this machine's turns are told to them
// after it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game.h"
#include "core/screens.h"
#include "game/turn_report.h"
#include "net/nats_link.h"
#include "net/seat_client.h"
#include "net/table_service.h"
#include "platform/kit.h"
#include "shell/keeping/word_list_checksum.h"
#include "shell/net/net_link_care.h"
#include "shell/panel/panel_words.h"
#include "shell/start/command_line.h"

struct NetSession {
    CommandLine::NetRole role = CommandLine::NetRole::None;
    std::string host;
    int port = 0;
    bool headless = false;
    std::string stateDir;  // where the table's kept game and record go at the end; "" keeps none
    std::unique_ptr<NatsLink> link;
    SeatClient seat;
    std::size_t followedShown = 0;  // the table's lines already in the game on the screen
    bool rackShown = false;
    std::chrono::steady_clock::time_point nextOpening{};
    // Hosting: the table, the game before this frame's screen, and the turn
    // this machine committed in it.
    TableService table;
    Game before;
    bool committed = false;
    TurnReport localTurn;
    bool linkLostSaid = false, problemSaid = false, endSaid = false, refusalShown = false;
    std::string keptToken;        // the seat token last written to the state folder
    WordListChecksums checksums;  // the word list this machine offers or checks
    NetLinkCare care;             // the link made again when lost, and the heartbeat
    bool resumePending = false;   // hosting: the table kept in the state folder goes on at the first frame
};

// Connects for the role the command line gave; nothing for none. Says on
// standard error what the player shares or joins.
void startNetSession(NetSession& session, const CommandLine& line);
bool netSessionActive(const NetSession& session);
// The frame's read of the link and the game brought up to what the table
// told; desk keys that would act for another seat are dropped.
void netBeforeFrame(NetSession& session, Game& game, Screens& screens, kit::KeyState& keys);
// Just before the screen runs: the seat's commits go to the table, and no
// button acts while another seat is to move. Hosting, the joiners' turns
// the table played go into `taken`, for the game's followers.
void netBeforeScreen(NetSession& session, Game& game, Screens& screens, kit::KeyState& keys, TurnReports& taken);
// A turn the game reported (the frame loop's follower of turn reports).
void netNoteTurn(NetSession& session, const Game& game, const TurnReport& report);
// After the screen: a turn this machine committed goes to everyone.
void netAfterScreen(NetSession& session, const Game& game);
// "waiting for player 2" in `words`' language while another seat is to
// move; "" otherwise.
std::string netWaitingLine(const NetSession& session, const Game& game, const PanelWords& words);
