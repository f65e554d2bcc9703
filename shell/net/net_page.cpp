/*
 * Runs and draws the title's page for hosting, joining or watching a game from other machines. The
 * page's own state is in session.netPage and the game's in session.net; the two together decide
 * what is shown and which keys act. Each frame runNetPage closes a page the title has moved on
 * from, then takes script words, the page's key and typing. Enter and the script words meet in
 * startChosen, which fills a CommandLine and hands it to startNetPlay, as the program's start does
 * with its own. startNetPage has to come first, since the server, state folder and headless flag
 * are read from the page.
 */
#include "shell/net/net_page.h"

#include <cstdio>

#include "lang/menu_strings.h"
#include "net/message.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_session.h"
#include "shell/net/net_words.h"
#include "shell/session.h"
#include "shell/start/command_line.h"

namespace {

// How long a join waits for a table's answer before the page says none
// answers (it goes on asking).
constexpr auto AnswerWait = std::chrono::seconds(5);
// Limits what can be typed on the code line; the dash drawn after the fourth character is not
// counted, as it is not stored.
constexpr std::size_t CodeLength = 8;

bool onTitleMenus(const Session& session) {
    return session.screens.screenState == ScreenTitle && session.screens.menuPage <= 1;
}

// The host learns of the deal from its table, the other machines from their seat client, so the
// role picks which flag counts.
bool netDealt(const NetSession& net) {
    return net.role == CommandLine::NetRole::Host ? net.table.dealt : net.seat.dealt;
}

// A game asked for here that has not begun: hosting before the deal, or
// joining or watching before it.
bool waitingForDeal(const NetSession& net) { return netSessionActive(net) && !netDealt(net); }

void openPage(NetPage& page) {
    page.open = true;
    kit::setTextEntry(true);
}

void closePage(NetPage& page) {
    page.open = false;
    kit::setTextEntry(false);
}

// Leaves the game asked for from the page before its deal (and a link that
// was lost), so that another can be asked for.
void leaveWaitingGame(Session& session) { session.net = NetSession{}; }

// Starts the chosen game unless one is already active. A session whose lost link was already
// reported is the exception: it is dropped first, so the player can try again.
void startChosen(Session& session, NetChoice choice, const std::string& typed) {
    NetPage& page = session.netPage;
    if (netSessionActive(session.net)) {
        if (!session.net.linkLostSaid) return;  // one game at a time
        leaveWaitingGame(session);
    }
    page.choice = choice;
    CommandLine line;
    if (choice == NetChoice::Host) {
        line.netRole = CommandLine::NetRole::Host;
    } else {
        // The code is kept as typed even when it does not read, so the page can show it beside the
        // complaint and the player can correct it.
        page.code = typed;
        line.netCode = readGameCode(typed);
        page.badCode = line.netCode.empty();
        if (page.badCode) return;
        line.netRole = choice == NetChoice::Join ? CommandLine::NetRole::Join : CommandLine::NetRole::Watch;
        // Starts the AnswerWait count that addJoining checks.
        page.triedAt = std::chrono::steady_clock::now();
    }
    line.netHost = page.settings.serverHost;
    line.netPort = page.settings.serverPort;
    line.kit.headless = page.headless;
    line.stateDir = page.stateDir;
    page.badCode = false;
    startNetPlay(session, line);
}

// While a game waits for its deal the code and the choice are frozen, so the page keeps matching
// what was asked for; Escape still works, and leaves that game. Once a lost link has been
// reported, editing is allowed again.
void typeOnPage(Session& session, const kit::DeskInput& desk) {
    NetPage& page = session.netPage;
    const bool waiting = waitingForDeal(session.net) && !session.net.linkLostSaid;
    for (const char c : desk.typed) {
        // Lower-case letters fail this test and are dropped, as are dashes and spaces.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (waiting || !letter || page.code.size() >= CodeLength) continue;
        page.code += c;
        // A code typed is for joining.
        if (page.choice == NetChoice::Host) page.choice = NetChoice::Join;
        page.badCode = false;
    }
    for (const kit::EditKey key : desk.editKeys) {
        switch (key) {
            case kit::EditKey::Backspace:
                if (!waiting && !page.code.empty()) page.code.pop_back();
                break;
            case kit::EditKey::Switch:
                if (!waiting)
                    page.choice = page.choice == NetChoice::Host   ? NetChoice::Join
                                  : page.choice == NetChoice::Join ? NetChoice::Watch
                                                                   : NetChoice::Host;
                break;
            case kit::EditKey::Escape:
                // The session is dropped only before the deal; in other cases Escape just closes
                // the page.
                if (waitingForDeal(session.net)) leaveWaitingGame(session);
                closePage(page);
                return;
            case kit::EditKey::Enter:
                startChosen(session, page.choice, page.code);
                break;
        }
    }
}

// The format must take exactly one string; a result longer than 399 characters is cut to fit the
// buffer.
std::string formatted(const char* format, const std::string& value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

// Seats count from 0 in the code and from 1 on the screen, so seat 0 is shown with a 1.
std::string seatName(int seat) { return std::string(menuText(5)) + " " + std::to_string(seat + 1); }

// Why a table cut this machine off, in the game's language; the line's own
// words for a reason this page does not know.
std::string cutOffText(const NetWords& words, const std::string& problem) {
    const std::string prefix = "the table cut this machine off: ";
    if (problem.rfind(prefix, 0) != 0) return problem;
    // The reason is the first word after the prefix. When no space follows, find gives npos, the
    // length comes out larger than the text, and substr stops at the end, so a reason standing
    // alone is read whole.
    const std::string reason = problem.substr(prefix.size(), problem.find(' ', prefix.size()) - prefix.size());
    const struct {
        ByeReason reason;
        const char* text;
    } known[] = {{ByeReason::WrongCode, words.wrongCode},   {ByeReason::WrongLanguage, words.wrongLanguage},
                 {ByeReason::WrongWords, words.wrongWords}, {ByeReason::WrongLetters, words.wrongLetters},
                 {ByeReason::GameFull, words.gameFull},     {ByeReason::UnknownToken, words.unknownToken},
                 {ByeReason::NoKey, words.noKey},           {ByeReason::NewerVersion, words.newerVersion}};
    // The reason is compared with the word byeReasonWord gives, so a new ByeReason needs an entry
    // in the table above to be shown in the game's language.
    for (const auto& entry : known)
        if (reason == byeReasonWord(entry.reason)) return entry.text;
    return problem.substr(prefix.size());
}

void addHosting(const Session& session, const NetWords& words, PanelColumn& column) {
    const TableService& table = session.net.table;
    column.line(formatted(words.hosting, showGameCode(table.code)), PanelInk::Heading, true);
    column.wrapped(words.deals, PanelInk::Turn);
    column.gap(3);
    column.wrapped(words.joinWith, PanelInk::Dim);
    column.wrapped(gameLink(session.netPage.settings, table.code), PanelInk::Plain);
    column.gap(3);
    const Game& game = session.game;
    for (int s = 0; s < game.playerCount && s < SeatCount; ++s) {
        const TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        // A seat that is not local is free until it holds a token, which marks it as joined; a
        // local one is either the computer's or played here.
        const char* format = !seat.local ? (seat.token.empty() ? words.seatFree : words.seatJoined)
                             : game.seatKinds[s] == SeatComputer ? words.seatComputer
                                                                 : words.seatHere;
        column.line(formatted(format, seatName(s)), seat.local || !seat.token.empty() ? PanelInk::Good : PanelInk::Dim);
    }
    // Clients the table has cut off stay in its list, so they are left out of the count.
    int watchers = 0;
    for (const TableClient& client : table.clients) watchers += client.watching && !client.cut ? 1 : 0;
    if (watchers > 0) {
        char text[80];
        std::snprintf(text, sizeof text, words.watchers, watchers);
        column.line(text, PanelInk::Dim);
    }
}

// The order of the tests matters: a refusal hides everything else, then a given seat is reported,
// and only without either is the game shown as being joined or watched.
void addJoining(const Session& session, const NetWords& words, PanelColumn& column) {
    const SeatClient& seat = session.net.seat;
    const std::string code = showGameCode(seat.code);
    if (!seat.problem.empty()) {
        column.wrapped(formatted(words.refused, cutOffText(words, seat.problem)), PanelInk::Bad);
        return;
    }
    if (seat.seat >= 0) {
        column.wrapped(formatted(words.seated, seatName(seat.seat)), PanelInk::Good);
        return;
    }
    column.wrapped(formatted(seat.watcher ? words.watchingGame : words.joining, code), PanelInk::Turn);
    // A watcher already let in has had its answer, so the wait no longer applies to it.
    if (!seat.watching && std::chrono::steady_clock::now() - session.netPage.triedAt >= AnswerWait)
        column.wrapped(formatted(words.noAnswer, code), PanelInk::Bad);
}

}  // namespace

// An empty state folder stays empty instead of becoming "/net" at the root of the disk, so nothing
// is kept.
void startNetPage(NetPage& page, const NetSettings& settings, const std::string& stateFolder, bool headless) {
    page.settings = settings;
    // behaviour choice 240
    page.stateDir = stateFolder.empty() ? std::string() : stateFolder + "/net";
    page.headless = headless;
}

void runNetPage(Session& session, const kit::KeyState& keys, const kit::DeskInput& desk) {
    NetPage& page = session.netPage;
    if (page.open && !onTitleMenus(session)) {
        closePage(page);  // the game dealt, or the menus moved on
        return;
    }
    if (!onTitleMenus(session)) return;
    for (const kit::ScriptWord& word : desk.scriptWords) {
        if (word.token != "HOST" && word.token != "JOIN" && word.token != "WATCH") continue;
        // A script word opens the page first, so the outcome, a bad code included, shows on it.
        if (!page.open) openPage(page);
        startChosen(session,
                    word.token == "HOST"   ? NetChoice::Host
                    : word.token == "JOIN" ? NetChoice::Join
                                           : NetChoice::Watch,
                    word.argument);
    }
    if (!page.open) {
        // Returning in the frame that opens the page keeps that frame's typing off the code line.
        if ((keys.desk & kit::DeskNetwork) != 0) openPage(page);
        return;
    }
    // While a game waits for its deal this key does not close the page; Escape does, and leaves
    // the game with it.
    if ((keys.desk & kit::DeskNetwork) != 0 && !waitingForDeal(session.net)) {
        closePage(page);
        return;
    }
    typeOnPage(session, desk);
}

// A waiting game keeps the page on show even when the page itself was not opened.
bool netPageShown(const Session& session) {
    return onTitleMenus(session) && (session.netPage.open || waitingForDeal(session.net));
}

void addNetPage(const Session& session, PanelColumn& column) {
    const NetPage& page = session.netPage;
    const NetWords& words = textsOf(session).net;
    const NetSession& net = session.net;
    // After a lost link this message stands above the list of choices, since the block below is
    // skipped and startChosen accepts a new game in that state.
    if (netSessionActive(net) && net.linkLostSaid && !netDealt(net)) {
        char text[600];
        const std::string address = page.settings.serverHost + ":" + std::to_string(page.settings.serverPort);
        std::snprintf(text, sizeof text, words.noServer, address.c_str(),
                      net.link != nullptr ? natsLinkProblem(*net.link).c_str() : "");
        column.wrapped(text, PanelInk::Bad);
        column.gap(4);
    }
    if (netSessionActive(net) && !net.linkLostSaid) {
        if (net.role == CommandLine::NetRole::Host)
            addHosting(session, words, column);
        else
            addJoining(session, words, column);
        column.gap(4);
        column.line(words.leaveKeys, PanelInk::Dim);
        return;
    }
    column.line(words.heading, PanelInk::Heading, true);
    column.gap(2);
    const struct {
        NetChoice choice;
        const char* name;
    } choices[] = {{NetChoice::Host, words.host}, {NetChoice::Join, words.join}, {NetChoice::Watch, words.watch}};
    for (const auto& choice : choices) {
        const bool chosen = page.choice == choice.choice;
        column.line(std::string(chosen ? "> " : "  ") + choice.name, chosen ? PanelInk::Turn : PanelInk::Plain);
        if (chosen && choice.choice == NetChoice::Host) column.wrapped(words.hostHow, PanelInk::Dim, 12);
        if (chosen && choice.choice != NetChoice::Host) {
            // Five or more characters get a dash after the fourth: ABCDE is shown as ABCD-E, while
            // ABCD stays as it is. The underscore marks where typing goes on.
            std::string shown = page.code.size() > 4 ? page.code.substr(0, 4) + "-" + page.code.substr(4) : page.code;
            column.line(formatted(words.codeLine, shown + "_"), PanelInk::Plain, false, 12);
        }
    }
    if (page.badCode) column.wrapped(words.badCode, PanelInk::Bad);
    column.gap(4);
    column.line(words.pageKeys, PanelInk::Dim);
}

// The chat setting is written after startNetSession, so it holds whatever that call put in the
// table. It has to be set on each start, because leaving a waiting game replaces the whole
// NetSession.
void startNetPlay(Session& session, const CommandLine& line) {
    startNetSession(session.net, line);
    session.net.table.chat = session.netPage.settings.chat;  // behaviour choice 242
}
