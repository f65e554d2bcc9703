// Chat in a game from other machines, where the player's settings turn it
// on (net.cfg: "chat 1"; off unless turned on): a seat's line goes to the
// table, which tells everyone what each seat said; a watcher says nothing.
// In a window N opens the chat line during such a game (letters and
// digits; Tab types a space, Enter sends, Escape closes); a script says
// CHAT and its text. The panel shows the latest lines.
#pragma once

#include <string>
#include <vector>

#include "net/message.h"
#include "platform/kit.h"

struct Session;

struct ChatLine {
    bool open = false;
    std::string text;     // as typed
    std::string problem;  // why the last line was not sent; "" when it was
};

// Once a frame, after the game from afar is followed: the script's CHAT,
// and N and the open line during a game from other machines.
void runNetChat(Session& session, const kit::KeyState& keys, const kit::DeskInput& desk);

// Sends a line of chat as this machine's seat; "" once sent, else why not
// (in the game's language).
std::string sayInChat(Session& session, const std::string& typed);

// What the table relayed so far (the latest), on the host and on a seat;
// nothing while chat is off here.
std::vector<SaidMessage> chatHeard(const Session& session);

// The panel's chat lines: the open line, why a line was not sent, and the
// latest said, at most `lines` of them.
std::vector<std::string> chatPanelLines(const Session& session, std::size_t lines);
