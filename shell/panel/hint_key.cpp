#include "shell/panel/hint_key.h"

#include <cstdio>

#include "core/trace_sink.h"
#include "game/game_record.h"
#include "game/move.h"
#include "opponent/computer_seat.h"
#include "opponent/hint.h"
#include "opponent/lay_planned_move.h"
#include "platform/kit.h"
#include "shell/loaded_texts.h"
#include "shell/session.h"

namespace {

bool personToMove(const Game& game) {
    const std::int16_t seat = seatToMove(game);
    return !isComputerSeat(game, seat) && seat == game.currentSeat;
}

// The move's main word as it reads, judged as CROSS would lay it once the
// hint is set up (on a copy of the seat's record only); "" when it would
// not be laid.
std::string wordAsRead(const Game& game, const Screens& screens, const PlannedMove& move) {
    Player arranged = currentSeatRecord(game);
    const MoveAt at = setUpPlannedMove(arranged, screens, move);
    if (!holdsPlannedMove(at, move)) return "";
    TraceSink nothing = TraceSink::nothing();
    const MoveOutcome outcome = judgeMove(game, loadedRules(), at, nothing);
    if (!outcome.accepted || outcome.wordCount < 1) return "";
    const std::string asLaid(outcome.words[0].letters);
    return outcome.words[0].forwards ? asLaid : std::string(asLaid.rbegin(), asLaid.rend());
}

// Whether the press comes on the same turn, seat, record and cursors as the
// hint shown, so that the move shown is the one to set up.
bool stillAsShown(const ShownHint& shown, const Game& game, const Screens& screens) {
    return shown.asked && !shown.setUp && shown.found && shown.turnCount == game.turnCount &&
           shown.seat == game.currentSeat && shown.seatBefore == currentSeatRecord(game) &&
           shown.cursorRow == screens.cursorRow && shown.cursorCol == screens.cursorCol &&
           shown.rackMode == screens.rackMode;
}

void showHint(ShownHint& shown, OpponentLanguage& words, const Game& game, const Screens& screens) {
    const OpponentChoice choice = findHint(game, game.currentSeat, words);
    shown = ShownHint{};
    shown.asked = true;
    shown.turnCount = game.turnCount;
    shown.seat = game.currentSeat;
    shown.seatBefore = currentSeatRecord(game);
    shown.cursorRow = screens.cursorRow;
    shown.cursorCol = screens.cursorCol;
    shown.rackMode = screens.rackMode;
    shown.move = choice.move;
    shown.wordRead = choice.exchange ? "" : wordAsRead(game, screens, choice.move);
    shown.found = !shown.wordRead.empty();
    if (!shown.found) return;
    const OpponentChoice top = findTopScoringMove(game, game.currentSeat, words);
    if (top.exchange || top.move.score <= choice.move.score) return;
    shown.topWordRead = wordAsRead(game, screens, top.move);
    shown.topDiffers = !shown.topWordRead.empty();
    shown.top = top.move;
}

}  // namespace

void runHintKey(Session& session, const kit::KeyState& keys) {
    // SELECT has no meaning on the game screen; the hint has a key of its
    // own (behaviour choice 135).
    if ((keys.desk & kit::DeskHint) == 0) return;
    if (session.screens.screenState != ScreenGame || session.screens.paused != 0 || !personToMove(session.game)) return;
    ShownHint& shown = session.hint;
    // The first press only shows the move; the second sets it up and counts
    // it (behaviour choice 204).
    if (!stillAsShown(shown, session.game, session.screens)) {
        showHint(shown, session.opponentLanguage, session.game, session.screens);
        return;
    }
    shown.found = setUpHint(session.game, session.screens, shown.move);
    shown.setUp = true;
}

std::string hintPanelLine(const Session& session) {
    const ShownHint& shown = session.hint;
    if (!shown.asked || shown.turnCount != session.game.turnCount || shown.seat != session.game.currentSeat) return "";
    const AidWords& words = textsOf(session).aid;
    char text[240];
    const int used = session.game.hintsUsed[shown.seat];
    if (!shown.found) return words.noHint;
    // The square as the records write it (behaviour choice 157).
    if (!shown.setUp) {
        std::snprintf(text, sizeof text, words.hintShown, shown.wordRead.c_str(),
                      squareName(shown.move.row, shown.move.col).c_str(), static_cast<int>(shown.move.score));
        std::string line = text;
        if (shown.topDiffers) {
            std::snprintf(text, sizeof text, words.topScore, shown.topWordRead.c_str(),
                          squareName(shown.top.row, shown.top.col).c_str(), static_cast<int>(shown.top.score));
            line += text;
        }
        return line;
    }
    // The tiles it lays as they show on the board (a joker in small letters).
    std::string tiles;
    for (int k = 0; k < shown.move.tileCount && k < RackSize; ++k) {
        const std::uint8_t code = shown.move.tiles[k];
        tiles += code == '0' || code == '1' ? static_cast<char>(shown.move.jokerLetters[code - '0'] | 0x20)
                                            : static_cast<char>(code);
    }
    std::snprintf(text, sizeof text, words.hintSetUp, used, tiles.c_str(),
                  squareName(shown.move.row, shown.move.col).c_str(), static_cast<int>(shown.move.score));
    return text;
}
