/*
 * Takes chat lines from the keyboard or a script, sends them over the game's link and lists what
 * was heard. Each frame runNetChat handles the script's lines first, then the keyboard, which
 * fills the session's one ChatLine while it is open. Both ways lead to sayInChat, which publishes
 * the text or leaves the reason in ChatLine::problem for the panel. What was said stays in the
 * table or the seat client, and chatHeard copies it out for chatPanelLines.
 */
#include "shell/net/net_chat.h"

#include <cstdio>

#include "lang/menu_strings.h"
#include "net/table_service.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_session.h"
#include "shell/net/net_words.h"
#include "shell/session.h"

namespace {

bool hostingTable(const NetSession& net) { return net.role == CommandLine::NetRole::Host; }

void openLine(ChatLine& line) {
    line.open = true;
    line.text.clear();
    kit::setTextEntry(true);
}

void closeLine(ChatLine& line) {
    line.open = false;
    kit::setTextEntry(false);
}

// Typed characters go in before the edit keys are handled, so a Backspace in the same frame takes
// off the last of them.
void typeOnLine(Session& session, const kit::DeskInput& desk) {
    ChatLine& line = session.netChat;
    for (const char c : desk.typed)
        if (line.text.size() < ChatLimit) line.text += c;
    for (const kit::EditKey key : desk.editKeys) {
        switch (key) {
            case kit::EditKey::Backspace:
                if (!line.text.empty()) line.text.pop_back();
                break;
            case kit::EditKey::Switch:
                if (line.text.size() < ChatLimit) line.text += ' ';
                break;
            case kit::EditKey::Escape:
                closeLine(line);
                return;
            case kit::EditKey::Enter:
                // A refused line stays open with its text, so the player can change it and press
                // Enter again.
                if (sayInChat(session, line.text).empty()) closeLine(line);
                return;
        }
    }
}

}  // namespace

std::string sayInChat(Session& session, const std::string& typed) {
    NetSession& net = session.net;
    const NetWords& words = textsOf(session).net;
    ChatLine& line = session.netChat;
    // behaviour choice 242
    if (!netSessionActive(net)) return line.problem = words.chatNoGame;
    if (!session.netPage.settings.chat) return line.problem = words.chatOff;
    const std::string text = chatText(typed);
    if (text.empty()) return line.problem = words.chatNotChat;
    // The host holds the table, so its line goes through tableChat here and the results are
    // published to everyone; a seat sends a ChatMessage on its own subject for the table to relay.
    if (hostingTable(net)) {
        for (const TableLine& said : tableChat(net.table, 0, text))
            natsPublish(*net.link, everyoneSubject(net.table.code), said.text);
    } else if (net.seat.seat < 0) {
        return line.problem = words.chatWatcher;
    } else {
        natsPublish(*net.link, senderSubject(net.seat.code, net.seat.id), writeMessage(ChatMessage{text}));
    }
    line.problem.clear();
    return "";
}

void runNetChat(Session& session, const kit::KeyState& keys, const kit::DeskInput& desk) {
    for (const kit::ScriptWord& word : desk.scriptWords)
        if (word.token == "CHAT") sayInChat(session, word.argument);
    ChatLine& line = session.netChat;
    const bool inGame = netSessionActive(session.net) && session.screens.screenState == ScreenGame;
    // Text entry outlasts the frame, so a line left open when the game ends or the screen changes
    // is closed here to turn it off.
    if (line.open && !inGame) {
        closeLine(line);
        return;
    }
    if (line.open) {
        typeOnLine(session, desk);
        return;
    }
    if (inGame && (keys.desk & kit::DeskNetwork) != 0 && !kit::textEntry()) openLine(line);
}

std::vector<SaidMessage> chatHeard(const Session& session) {
    if (!session.netPage.settings.chat) return {};
    return hostingTable(session.net) ? session.net.table.said : session.net.seat.said;
}

std::vector<std::string> chatPanelLines(const Session& session, std::size_t lines) {
    const NetWords& words = textsOf(session).net;
    const ChatLine& line = session.netChat;
    std::vector<std::string> out;
    char text[400];
    if (line.open) {
        std::snprintf(text, sizeof text, words.chatLine, (line.text + "_").c_str());
        out.emplace_back(text);
        out.emplace_back(words.chatKeys);
    }
    if (!line.problem.empty()) out.push_back(line.problem);
    const std::vector<SaidMessage> said = chatHeard(session);
    // Messages get the rows left over: with 6 lines, 3 of them used above and 10 messages, room is
    // 3 and the loop starts at index 7. The test keeps the unsigned difference from wrapping.
    const std::size_t room = lines > out.size() ? lines - out.size() : 0;
    for (std::size_t i = said.size() > room ? said.size() - room : 0; i < said.size(); ++i)
        out.push_back(std::string(menuText(5)) + " " + std::to_string(said[i].seat + 1) + ": " + said[i].text);
    return out;
}
