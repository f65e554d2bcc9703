// The frame loop's part of a game played from other machines.
#include "shell/net/net_session.h"

#include <cstdio>
#include <filesystem>
#include <thread>

#include "core/language_data.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "lang/menu_strings.h"
#include "net/page_link.h"
#include "net/presence.h"
#include "net/table_keeping.h"
#include "net/table_presence.h"
#include "net/table_service.h"
#include "platform/files.h"
#include "shell/keeping/game_keeping.h"

namespace {

constexpr auto OpeningInterval = std::chrono::milliseconds(500);
// A headless run waits at most this long in one frame for the table.
constexpr int HeadlessWaitMs = 10000;
constexpr const char* SeatTokenName = "seat-token.txt";

bool joining(const NetSession& session) {
    return session.role == CommandLine::NetRole::Join || session.role == CommandLine::NetRole::Watch;
}

void sendToTable(NetSession& session, const std::string& line) {
    natsPublish(*session.link, senderSubject(session.seat.code, session.seat.id), line);
    seatSentLine(session.care.heartbeat, netClockMs());
}

// The link is lost: said once, and made again by itself. (behaviour choice 235)
void sayLinkLost(NetSession& session) {
    if (session.linkLostSaid) return;
    session.linkLostSaid = true;
    std::fprintf(stderr, "lexitura: the link to the server is lost: %s; trying again\n",
                 natsLinkProblem(*session.link).c_str());
}

// While the link is down a headless run waits in its frame for the next
// try, at most until `until`.
void waitForRetry(const NetSession& session, std::chrono::steady_clock::time_point until) {
    const auto wait = std::chrono::milliseconds(std::max<std::int64_t>(session.care.retryAtMs - netClockMs(), 0));
    std::this_thread::sleep_until(std::min(until, std::chrono::steady_clock::now() + wait));
}

// Something of the table's is due: the answer to the opening, to a turn
// sent, or another seat's turn.
bool tableDue(const NetSession& session) {
    const SeatClient& seat = session.seat;
    if (!seat.problem.empty() || seat.over) return false;
    if (!seatAnswered(seat) || !seat.dealt) return true;
    return !seatMoves(seat);
}

// behaviour choice 195
void keepTheEnd(NetSession& session) {
    const SeatClient& seat = session.seat;
    if (session.stateDir.empty()) return;
    const std::string kept = session.stateDir + "/kept-game.txt";
    const std::string records = session.stateDir + "/records";
    std::error_code ignored;
    std::filesystem::create_directories(records, ignored);
    std::string why = kit::writeFileAtomically(kept, formatKeptGame(seat.kept), kit::FileAccess::Private);
    if (why.empty())
        why = kit::writeFileAtomically(records + "/" + seat.kept.recordName, formatRecord(seat.record),
                                       kit::FileAccess::Private);
    if (!why.empty()) std::fprintf(stderr, "lexitura: the game's end could not be kept: %s\n", why.c_str());
}

std::string seatTokenPath(const NetSession& session) { return session.stateDir + "/" + SeatTokenName; }

// The seat's token is kept in the state folder, private to the player, so
// that the player comes back to the seat after the window was closed or
// the network lost: "CODE TOKEN" on one line. (behaviour choice 196)
std::string keptSeatToken(const NetSession& session) {
    if (session.stateDir.empty()) return "";
    std::string bytes;
    if (!kit::readRegularFile(seatTokenPath(session).c_str(), 1024, bytes).empty()) return "";
    const std::string prefix = session.seat.code + " ";
    if (bytes.substr(0, prefix.size()) != prefix) return "";
    std::string token = bytes.substr(prefix.size());
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r')) token.pop_back();
    const ReadMessage back = readMessage("back " + token);
    return back.problem == MessageProblem::None ? token : "";
}

void keepSeatToken(NetSession& session) {
    SeatClient& seat = session.seat;
    if (session.stateDir.empty() || seat.token.empty() || seat.token == session.keptToken) return;
    session.keptToken = seat.token;
    std::error_code ignored;
    std::filesystem::create_directories(session.stateDir, ignored);
    const std::string why =
        kit::writeFileAtomically(seatTokenPath(session), seat.code + " " + seat.token + "\n", kit::FileAccess::Private);
    if (!why.empty()) std::fprintf(stderr, "lexitura: the seat's token could not be kept: %s\n", why.c_str());
}

void followTheTable(NetSession& session, Game& game, Screens& screens) {
    SeatClient& seat = session.seat;
    if (seat.dealt && seat.seat >= 0) {
        // The player's own arrangement of the rack, the last tile, the
        // direction and the jokers is the view's.
        seat.view.seats[seat.seat] = game.seats[seat.seat];
        for (int s = 0; s < SeatCount; ++s) seat.view.hintsUsed[s] = game.hintsUsed[s];
    }
    const bool wasDealt = seat.dealt;
    std::vector<NatsDelivery> heard;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(session.headless ? HeadlessWaitMs : 0);
    NetLinkCare& care = session.care;
    bool open = true;
    do {
        const std::int64_t now = netClockMs();
        for (const std::string& line : seatHeartbeatLines(seat, care.heartbeat, now, care.timers))
            sendToTable(session, line);
        if (!seatAnswered(seat) && std::chrono::steady_clock::now() >= session.nextOpening) {
            for (const std::string& line : seatOpening(
                     seat, game.language, dictionaryChecksum(session.checksums, game.language), checksumOf(letterSet)))
                sendToTable(session, line);
            // A table that is gone is asked once a ping time, not twice a second.
            session.nextOpening = std::chrono::steady_clock::now() +
                                  (care.heartbeat.tableGone ? std::chrono::milliseconds(care.timers.pingMs)
                                                            : std::chrono::milliseconds(OpeningInterval));
        }
        open = !care.down &&
               natsPoll(*session.link, heard, heard.empty() && session.headless && tableDue(session) ? 5 : 0);
        for (const NatsDelivery& delivery : heard) {
            seatHeardTable(care.heartbeat, netClockMs());
            seatHear(seat, delivery.payload);
        }
        if (!heard.empty()) {
            heard.clear();
            until = std::chrono::steady_clock::now();  // one batch a frame
            session.linkLostSaid = false;
        }
        if (!open) sayLinkLost(session);
        if (renewLostLink(session.link, care, session.host, session.port, open)) {
            // The server forgot this machine: the seat says its opening
            // again and follows the game afresh from the table's answer.
            seatReopen(seat);
            session.nextOpening = std::chrono::steady_clock::now();
        } else if (care.down && session.headless) {
            waitForRetry(session, until);
        }
    } while (session.headless && tableDue(session) && std::chrono::steady_clock::now() < until);

    if (care.heartbeat.tableGone && !care.goneSaid) {
        care.goneSaid = true;
        std::fputs("lexitura: the table does not answer; the game and this seat are kept until it does\n", stderr);
    }
    if (!care.heartbeat.tableGone && care.goneSaid && seatAnswered(seat)) {
        care.goneSaid = false;
        std::fputs("lexitura: the table answers again\n", stderr);
    }
    if (seat.seat >= 0) keepSeatToken(session);
    if (!seat.refused.empty() && !session.refusalShown) {
        session.refusalShown = true;
        std::fprintf(stderr, "lexitura: the table did not play the move: %s\n", seat.refused.c_str());
    }
    if (seat.refused.empty()) session.refusalShown = false;
    if (!seat.problem.empty() && !session.problemSaid) {
        session.problemSaid = true;
        std::fprintf(stderr, "lexitura: %s; the game is left as last agreed\n", seat.problem.c_str());
        if (session.headless) kit::exitProgram(seat.tableLied ? kit::ExitInternalError : 0);
    }
    if (!seat.dealt) return;
    if (!wasDealt || seat.followed.size() != session.followedShown || seat.rackKnown != session.rackShown) {
        const PlayClock clock = game.playClock;
        game = seat.view;
        game.playClock = clock;
        session.followedShown = seat.followed.size();
        session.rackShown = seat.rackKnown;
    }
    if (!wasDealt) {
        screens.modeMenuCursor = 0;
        screens.screenState = ScreenGame;
    }
    if (seat.over && !session.endSaid) {
        session.endSaid = true;
        keepTheEnd(session);
        std::fputs("lexitura: the game is over; its record is the table's\n", stderr);
        if (session.headless) kit::exitProgram(0);
    }
}

void publish(NetSession& session, const std::vector<TableLine>& lines) {
    const std::string& code = session.table.code;
    for (const TableLine& line : lines)
        natsPublish(*session.link, line.to.empty() ? everyoneSubject(code) : clientSubject(code, line.to), line.text);
}

bool hosting(const NetSession& session) { return session.role == CommandLine::NetRole::Host; }

bool remoteToMove(const NetSession& session, const Game& game) {
    return session.table.dealt && !session.table.over && game.seatKinds[seatToMove(game)] == SeatRemote;
}

// The table's kept game after every turn, and its record at the end, in
// the state folder: the same files as every seat's (behaviour choice 195).
void keepTheTable(NetSession& session) {
    if (session.stateDir.empty() || !session.table.dealt) return;
    if (const std::string why = keepTable(session.table, session.stateDir); !why.empty())
        std::fprintf(stderr, "lexitura: the game could not be kept: %s\n", why.c_str());
}

// A host started again on a state folder that holds its table goes on with
// that game (behaviour choice 236): the same code, the seats' tokens, the
// game at its kept turn; everyone who followed it says its opening again.
void resumeTheTable(NetSession& session, Game& game, Screens& screens) {
    session.resumePending = false;
    TableService& table = session.table;
    table.wordsCrc = dictionaryChecksum(session.checksums, game.language);
    table.lettersCrc = checksumOf(letterSet);
    table.clockMs = netClockMs();
    table.now = kit::calendarTime();
    if (const std::string why = resumeTable(table, session.stateDir); !why.empty()) {
        std::fprintf(stderr, "lexitura: the kept table does not go on (%s); a new game is hosted with its code\n",
                     why.c_str());
        for (int s = 0; s < SeatCount; ++s) {
            table.seats[static_cast<std::size_t>(s)] = TableSeat{};
            table.seats[static_cast<std::size_t>(s)].local = s == 0;
        }
        return;
    }
    const PlayClock clock = game.playClock;
    game = table.game;
    game.playClock = clock;
    screens.modeMenuCursor = 0;
    screens.screenState = ScreenGame;
    natsPublish(*session.link, everyoneSubject(table.code), writeMessage(AgainMessage{}));
    std::fprintf(stderr, "lexitura: the game %s goes on from its kept game, at turn %d\n",
                 showGameCode(table.code).c_str(), static_cast<int>(table.record.turns.size()) + 1);
}

void sayTheEnd(NetSession& session) {
    if (!session.table.over || session.endSaid) return;
    session.endSaid = true;
    std::fputs("lexitura: the game is over; every machine keeps its record\n", stderr);
    if (session.headless) {
        // What was told goes out before the program ends.
        natsAskSettled(*session.link);
        std::vector<NatsDelivery> ignored;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!natsSettled(*session.link) && std::chrono::steady_clock::now() < until &&
               natsPoll(*session.link, ignored, 5)) {
        }
        kit::exitProgram(0);
    }
}

// The table's frame: what the joiners sent, the deal once every seat is
// taken, and their turns played on the game.
void runTheTable(NetSession& session, Game& game, Screens& screens, TurnReports& taken) {
    TableService& table = session.table;
    if (session.resumePending) resumeTheTable(session, game, screens);
    if (!table.dealt) {
        table.game = game;
        // The first seat is this machine's, and so is every seat the
        // options give the computer; the others wait for joiners. Options
        // that leave no seat for a joiner (the computer on every other
        // seat, as they start) have every seat after the first wait for
        // one. (behaviour choice 241)
        bool joinerSeat = false;
        for (int s = 1; s < game.playerCount && s < SeatCount; ++s) joinerSeat |= game.seatKinds[s] != SeatComputer;
        for (int s = 0; s < SeatCount; ++s) {
            const bool local = s == 0 || (joinerSeat && game.seatKinds[s] == SeatComputer);
            table.seats[static_cast<std::size_t>(s)].local = local;
            if (!local && s < game.playerCount) table.game.seatKinds[s] = SeatRemote;
        }
        table.wordsCrc = dictionaryChecksum(session.checksums, game.language);
        table.lettersCrc = checksumOf(letterSet);
    } else {
        table.game = game;  // this machine's seat arranges its rack on the screen's game
    }
    std::vector<NatsDelivery> heard;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(session.headless ? HeadlessWaitMs : 0);
    NetLinkCare& care = session.care;
    do {
        const bool due = !table.dealt || remoteToMove(session, table.game);
        table.clockMs = netClockMs();
        const bool open =
            !care.down && natsPoll(*session.link, heard, heard.empty() && session.headless && due ? 5 : 0);
        table.clockMs = netClockMs();
        for (const NatsDelivery& delivery : heard) {
            const std::string id = senderOf(table.code, delivery.subject);
            if (!id.empty()) publish(session, tableHear(table, id, delivery.payload, delivery.tooLong));
        }
        if (!heard.empty()) {
            heard.clear();
            until = std::chrono::steady_clock::now();
            session.linkLostSaid = false;
        }
        publish(session, tableTick(table));
        if (!open) sayLinkLost(session);
        if (renewLostLink(session.link, care, session.host, session.port, open)) {
            // What the seats said meanwhile is lost: each says its opening
            // again and follows the game afresh.
            natsPublish(*session.link, everyoneSubject(table.code), writeMessage(AgainMessage{}));
        } else if (care.down && session.headless) {
            waitForRetry(session, until);
        }
        if (!table.dealt && tableFull(table)) {
            table.now = kit::calendarTime();
            publish(session, tableDeal(table));
            game = table.game;
            screens.modeMenuCursor = 0;
            screens.screenState = ScreenGame;
            keepTheTable(session);
            until = std::chrono::steady_clock::now();
        }
    } while (session.headless && (!table.dealt || remoteToMove(session, table.game)) &&
             std::chrono::steady_clock::now() < until);
    if (!table.taken.empty()) {
        const PlayClock clock = game.playClock;
        game = table.game;
        game.playClock = clock;
        // The panel's history follows the turns from afar as any other.
        for (const TakenTurn& turn : table.taken)
            taken.push_back(turn.exchanged ? exchangeReport(turn.seat, turn.exchange)
                                           : moveReport(turn.seat, turn.move));
        table.taken.clear();
        keepTheTable(session);
    }
    session.before = game;
    session.committed = false;
    sayTheEnd(session);
}

}  // namespace

void startNetSession(NetSession& session, const CommandLine& line) {
    session.role = line.netRole;
    session.host = line.netHost;
    session.port = line.netPort;
    session.headless = line.kit.headless;
    session.stateDir = line.stateDir;
    session.care.timers = netTimersOf(line.netHeartbeatMs);
    session.care.heartbeat.heardMs = session.care.heartbeat.sentMs = netClockMs();
    if (hosting(session)) {
        TableService& table = session.table;
        table.code = newGameCode();
        for (int s = 0; s < SeatCount; ++s) table.seats[static_cast<std::size_t>(s)].local = s == 0;
        // The table kept here before goes on, under its own code.
        std::string seats;
        if (tableKeptIn(session.stateDir) &&
            kit::readRegularFile((session.stateDir + "/table-seats.txt").c_str(), 4096, seats).empty())
            session.resumePending = readTableSeats(seats, table);
        session.care.clientName = "lexitura-table";
        table.timers = session.care.timers;
        session.link = std::make_unique<NatsLink>(
            openNatsLink(openWebSocketTransport(session.host, session.port), session.care.clientName));
        natsSubscribe(*session.link, tableSubject(table.code));
        const std::string shown = showGameCode(table.code);
        const std::string page = pageJoinLink(line.netPage.empty() ? defaultPageAddress(session.host) : line.netPage,
                                              session.host, session.port, shown);
        std::fprintf(stderr,
                     "lexitura: hosting the game %s at ws://%s:%d/; this machine deals. The others join with\n"
                     "  lexitura --join %s --server %s:%d\n"
                     "  or in a browser at %s\n",
                     shown.c_str(), session.host.c_str(), session.port, shown.c_str(), session.host.c_str(),
                     session.port, page.c_str());
        return;
    }
    if (!joining(session)) return;
    session.seat.code = line.netCode;
    session.seat.id = newClientId();
    session.seat.keys = newSealKeys();
    session.seat.watcher = line.netRole == CommandLine::NetRole::Watch;
    if (!session.seat.watcher) session.seat.token = session.keptToken = keptSeatToken(session);
    session.care.clientName = "lexitura";
    session.link = std::make_unique<NatsLink>(
        openNatsLink(openWebSocketTransport(session.host, session.port), session.care.clientName));
    natsSubscribe(*session.link, clientSubject(session.seat.code, session.seat.id));
    natsSubscribe(*session.link, everyoneSubject(session.seat.code));
    std::fprintf(stderr, "lexitura: %s the game %s at ws://%s:%d/\n",
                 session.seat.watcher ? "watching" : (session.seat.token.empty() ? "joining" : "back in"),
                 showGameCode(session.seat.code).c_str(), session.host.c_str(), session.port);
}

bool netSessionActive(const NetSession& session) { return session.link != nullptr; }

void netBeforeFrame(NetSession& session, Game& game, Screens& screens, kit::KeyState& keys) {
    if (!netSessionActive(session)) return;
    if (hosting(session)) {
        if (!session.table.dealt || remoteToMove(session, game)) keys.desk &= ~(kit::DeskHint | kit::DeskWordLine);
        return;
    }
    followTheTable(session, game, screens);
    // The hint and the word line set a move up only for the seat's own turn.
    if (!seatMoves(session.seat)) keys.desk &= ~(kit::DeskHint | kit::DeskWordLine);
}

void netBeforeScreen(NetSession& session, Game& game, Screens& screens, kit::KeyState& keys, TurnReports& taken) {
    if (!netSessionActive(session)) return;
    if (hosting(session)) {
        runTheTable(session, game, screens, taken);
        // Until the deal the title waits with the player; a joiner's turn
        // is the joiner's. (behaviour choice 194)
        if (!session.table.dealt) keys.pressed = 0;
        if (session.table.over || remoteToMove(session, game)) keys.pressed &= kit::BtnStart;
        return;
    }
    SeatClient& seat = session.seat;
    // Until the deal the title waits with the player: no game of this
    // machine's own starts meanwhile. (behaviour choice 194)
    if (!seat.dealt) keys.pressed = 0;
    if (screens.screenState != ScreenGame || screens.paused != 0) return;
    if (!seatMoves(seat)) {
        // Another seat's turn, or the table's answer still on its way: the
        // pause stays the player's. (behaviour choice 194)
        keys.pressed &= kit::BtnStart;
        return;
    }
    const bool rackHeld = (keys.held & kit::BtnR) != 0, jokersHeld = (keys.held & kit::BtnL) != 0;
    if (!rackHeld && !jokersHeld && (keys.pressed & kit::BtnCross) != 0) {
        sendToTable(session, seatPlayLine(seat, game.seats[seat.seat], screens.cursorRow, screens.cursorCol));
        keys.pressed &= ~kit::BtnCross;
    } else if (rackHeld && screens.rackMode == RackBrowse && (keys.pressed & kit::BtnTriangle) != 0) {
        sendToTable(session, seatExchangeLine(seat));
        keys.pressed &= ~kit::BtnTriangle;
    }
}

void netNoteTurn(NetSession& session, const Game& /*game*/, const TurnReport& report) {
    if (!hosting(session) || !session.table.dealt || report.kind == TurnReport::Kind::NewGame) return;
    if (report.seat < 0 || report.seat >= SeatCount || session.before.seatKinds[report.seat] == SeatRemote) return;
    if (report.kind == TurnReport::Kind::Move && !report.move.accepted) return;
    session.committed = true;
    session.localTurn = report;
}

void netAfterScreen(NetSession& session, const Game& game) {
    if (!hosting(session) || !session.committed) return;
    session.committed = false;
    const TurnReport& turn = session.localTurn;
    const bool moved = turn.kind == TurnReport::Kind::Move;
    publish(session, tableLocalCommitted(session.table, session.before, game, turn.seat, moved ? &turn.move : nullptr,
                                         moved ? nullptr : &turn.exchange));
    keepTheTable(session);
    session.before = game;
    sayTheEnd(session);
}

namespace {

// "waiting for Player 2", and "(away)" when the table says its machine is
// silent. (behaviour choice 237)
std::string waitingFor(const PanelWords& words, std::int16_t seat, bool away) {
    std::string line = filled(words.waitingFor, std::string(menuText(5)) + " " + std::to_string(seat + 1));
    if (away) line += words.seatAway;
    return line;
}

}  // namespace

std::string netWaitingLine(const NetSession& session, const Game& game, const PanelWords& words) {
    if (hosting(session)) {
        if (!remoteToMove(session, game)) return "";
        const std::int16_t toMove = seatToMove(game);
        return waitingFor(words, toMove, session.table.seats[static_cast<std::size_t>(toMove)].away);
    }
    if (!netSessionActive(session) || !session.seat.dealt || session.seat.over) return "";
    // behaviour choice 235
    if (session.care.heartbeat.tableGone) return words.tableGone;
    const std::int16_t toMove = seatToMove(game);
    if (toMove == session.seat.seat && !session.seat.awaiting) return "";
    if (toMove == session.seat.seat) return words.waitingForTable;
    return waitingFor(words, toMove, session.seat.away[static_cast<std::size_t>(toMove)]);
}
