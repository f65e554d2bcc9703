// The frame loop's part of a game played from other machines.
#include "shell/net_session.h"

#include <cstdio>
#include <filesystem>

#include "core/language_data.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "lang/menu_strings.h"
#include "net/table_service.h"
#include "platform/files.h"
#include "shell/game_keeping.h"

namespace {

// How long to wait before the opening is sent again while the table has not answered it.
constexpr auto OpeningInterval = std::chrono::milliseconds(500);
// A headless run waits at most this long in one frame for the table.
constexpr int HeadlessWaitMs = 10000;

bool joining(const NetSession& session) {
    return session.role == CommandLine::NetRole::Join || session.role == CommandLine::NetRole::Watch;
}

void sendToTable(NetSession& session, const std::string& line) {
    natsPublish(*session.link, senderSubject(session.seat.code, session.seat.id), line);
}

// Something of the table's is due: the answer to the opening, to a turn
// sent, or another seat's turn.
bool tableDue(const NetSession& session) {
    // Once there is a problem or the game is over nothing more is awaited, so a headless run does
    // not sit out its wait. The same holds when the seat itself is to move: the next step is then
    // the player's.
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
    // A failure to make the directory is not reported here, because the record's write into it
    // then fails and gives the reason.
    std::error_code ignored;
    std::filesystem::create_directories(records, ignored);
    std::string why = kit::writeFileAtomically(kept, formatKeptGame(seat.kept), kit::FileAccess::Private);
    // The record is written only after the kept game went well, so the message below gives the
    // first failure.
    if (why.empty())
        why = kit::writeFileAtomically(records + "/" + seat.kept.recordName, formatRecord(seat.record),
                                       kit::FileAccess::Private);
    if (!why.empty()) std::fprintf(stderr, "lexitura: the game's end could not be kept: %s\n", why.c_str());
}

// One frame's exchange with the table: the player's arrangement goes into the view, the opening is
// repeated if it is unanswered, what has arrived is heard, news is reported once, and the view is
// copied over the game if it changed.
void followTheTable(NetSession& session, Game& game, Screens& screens) {
    SeatClient& seat = session.seat;
    // This must come before the table is heard: the whole game may be replaced by the view further
    // down, and the player's arrangement would otherwise jump back to the view's older one.
    if (seat.dealt && seat.seat >= 0) {
        // The player's own arrangement of the rack, the last tile, the
        // direction and the jokers is the view's.
        seat.view.seats[seat.seat] = game.seats[seat.seat];
        for (int s = 0; s < SeatCount; ++s) seat.view.hintsUsed[s] = game.hintsUsed[s];
    }
    // Read before anything is heard, so that the frame in which the deal arrives can be told from
    // later ones.
    const bool wasDealt = seat.dealt;
    std::vector<NatsDelivery> heard;
    // In a window the limit is the present moment, so the loop body runs just once and the frame
    // is not held up.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(session.headless ? HeadlessWaitMs : 0);
    bool open = true;
    do {
        if (!seatAnswered(seat) && std::chrono::steady_clock::now() >= session.nextOpening) {
            for (const std::string& line :
                 seatOpening(seat, game.language, dictionaryChecksum(game.language), checksumOf(letterSet)))
                sendToTable(session, line);
            session.nextOpening = std::chrono::steady_clock::now() + OpeningInterval;
        }
        open = natsPoll(*session.link, heard, heard.empty() && session.headless && tableDue(session) ? 5 : 0);
        for (const NatsDelivery& delivery : heard) seatHear(seat, delivery.payload);
        if (!heard.empty()) {
            heard.clear();
            until = std::chrono::steady_clock::now();  // one batch a frame
        }
    } while (open && session.headless && tableDue(session) && std::chrono::steady_clock::now() < until);

    // The loss is said once and the function goes on, so whatever was heard before it still
    // reaches the screen.
    if (!open && !session.linkLostSaid) {
        session.linkLostSaid = true;
        std::fprintf(stderr, "lexitura: the link to the server is lost: %s\n", natsLinkProblem(*session.link).c_str());
    }
    if (!seat.refused.empty() && !session.refusalShown) {
        session.refusalShown = true;
        std::fprintf(stderr, "lexitura: the table did not play the move: %s\n", seat.refused.c_str());
    }
    // Once the seat's refusal is cleared, the next one is printed again; while it stands, it is
    // printed in one frame only.
    if (seat.refused.empty()) session.refusalShown = false;
    if (!seat.problem.empty() && !session.problemSaid) {
        session.problemSaid = true;
        std::fprintf(stderr, "lexitura: %s; the game is left as last agreed\n", seat.problem.c_str());
        // A script can tell the two endings apart: a table that lied gives the internal error
        // status, any other problem gives 0.
        if (session.headless) kit::exitProgram(seat.tableLied ? kit::ExitInternalError : 0);
    }
    if (!seat.dealt) return;
    // The game is copied only on the deal, when another line has been followed or when the known
    // rack has changed. In other frames the game on the screen is left alone.
    if (!wasDealt || seat.followed.size() != session.followedShown || seat.rackKnown != session.rackShown) {
        // The view's clock must not replace the running one, so it is saved around the copy.
        const PlayClock clock = game.playClock;
        game = seat.view;
        game.playClock = clock;
        session.followedShown = seat.followed.size();
        session.rackShown = seat.rackKnown;
    }
    // The deal takes the player from the title to the game screen.
    if (!wasDealt) {
        screens.modeMenuCursor = 0;
        screens.screenState = ScreenGame;
    }
    if (seat.over && !session.endSaid) {
        session.endSaid = true;
        // The files are written before a headless run leaves the program just below.
        keepTheEnd(session);
        std::fputs("lexitura: the game is over; its record is the table's\n", stderr);
        if (session.headless) kit::exitProgram(0);
    }
}

}  // namespace

// For a role other than joining or watching, no link is made and the functions called each frame
// return at once. Otherwise the code and the client id are set first, because the subjects below
// are built from them.
void startNetSession(NetSession& session, const CommandLine& line) {
    session.role = line.netRole;
    if (!joining(session)) return;
    session.host = line.netHost;
    session.port = line.netPort;
    session.headless = line.kit.headless;
    session.stateDir = line.stateDir;
    session.seat.code = line.netCode;
    session.seat.id = newClientId();
    session.seat.keys = newSealKeys();
    session.seat.watcher = line.netRole == CommandLine::NetRole::Watch;
    session.link =
        std::make_unique<NatsLink>(openNatsLink(openWebSocketTransport(session.host, session.port), "lexitura"));
    // Both subscriptions are made before the first opening is sent, which happens in the first
    // frame, so that the answer has somewhere to arrive: one subject is this client's own, the
    // other is shared by the whole game.
    natsSubscribe(*session.link, clientSubject(session.seat.code, session.seat.id));
    natsSubscribe(*session.link, everyoneSubject(session.seat.code));
    std::fprintf(stderr, "lexitura: %s the game %s at ws://%s:%d/\n", session.seat.watcher ? "watching" : "joining",
                 showGameCode(session.seat.code).c_str(), session.host.c_str(), session.port);
}

// The link is set only for a joined or watched game, so its presence marks the session as active.
bool netSessionActive(const NetSession& session) { return session.link != nullptr; }

// The table is heard first, so that the keys are judged by whose turn it is now and not by the
// last frame's.
void netBeforeFrame(NetSession& session, Game& game, Screens& screens, kit::KeyState& keys) {
    if (!netSessionActive(session)) return;
    followTheTable(session, game, screens);
    // The hint and the word line set a move up only for the seat's own turn.
    if (!seatMoves(session.seat)) keys.desk &= ~(kit::DeskHint | kit::DeskWordLine);
}

void netBeforeScreen(NetSession& session, const Game& game, const Screens& screens, kit::KeyState& keys) {
    if (!netSessionActive(session)) return;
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
    // With R or L held, CROSS is not taken as playing the move, so nothing is sent for it.
    const bool rackHeld = (keys.held & kit::BtnR) != 0, jokersHeld = (keys.held & kit::BtnL) != 0;
    if (!rackHeld && !jokersHeld && (keys.pressed & kit::BtnCross) != 0) {
        sendToTable(session, seatPlayLine(seat, game.seats[seat.seat], screens.cursorRow, screens.cursorCol));
        // The press is taken away once the line is sent, so the game screen does not also act on
        // it. The move reaches the game through the table's view.
        keys.pressed &= ~kit::BtnCross;
    } else if (rackHeld && screens.rackMode == RackBrowse && (keys.pressed & kit::BtnTriangle) != 0) {
        sendToTable(session, seatExchangeLine(seat));
        keys.pressed &= ~kit::BtnTriangle;
    }
}

// Empty when there is nothing to wait for: no session, no deal yet, a finished game, or the
// player's own turn with no answer outstanding.
std::string netWaitingLine(const NetSession& session, const Game& game) {
    if (!netSessionActive(session) || !session.seat.dealt || session.seat.over) return "";
    const std::int16_t toMove = seatToMove(game);
    if (toMove == session.seat.seat && !session.seat.awaiting) return "";
    const bool italian = game.language == 0;
    if (toMove == session.seat.seat) return italian ? "in attesa del tavolo" : "waiting for the table";
    // Seats count from 0 but are shown from 1, so seat 1 is named with the number 2.
    return std::string(italian ? "in attesa di " : "waiting for ") + menuText(5) + " " + std::to_string(toMove + 1);
}
