#include "shell/hint_key.h"

#include <cstdio>

#include "game/game_record.h"
#include "opponent/computer_seat.h"
#include "opponent/hint.h"
#include "platform/kit.h"
#include "shell/session.h"

namespace {

bool personToMove(const Game& game) {
    const std::int16_t seat = seatToMove(game);
    return !isComputerSeat(game, seat) && seat == game.currentSeat;
}

}  // namespace

void runHintKey(Session& session, const kit::KeyState& keys) {
    // SELECT has no meaning on the game screen; the hint has a key of its
    // own (behaviour choice 135).
    if ((keys.desk & kit::DeskHint) == 0) return;
    if (session.screens.screenState != ScreenGame || session.screens.paused != 0 || !personToMove(session.game)) return;
    const OpponentChoice choice = findHint(session.game, session.game.currentSeat);
    ShownHint& shown = session.hint;
    shown.asked = true;
    shown.turnCount = session.game.turnCount;
    shown.seat = session.game.currentSeat;
    shown.found = !choice.exchange && setUpHint(session.game, session.screens, choice.move);
    shown.move = choice.move;
}

std::string hintPanelLine(const Session& session) {
    const ShownHint& shown = session.hint;
    if (!shown.asked || shown.turnCount != session.game.turnCount || shown.seat != session.game.currentSeat) return "";
    const bool italian = session.game.language == 0;
    char text[160];
    const int used = session.game.hintsUsed[shown.seat];
    if (!shown.found) {
        std::snprintf(text, sizeof text, "%s", italian ? "Suggerimento: nessuna mossa" : "Hint: no move");
        return text;
    }
    // The tiles it lays as they show on the board (a joker in small letters).
    std::string tiles;
    for (int k = 0; k < shown.move.tileCount && k < RackSize; ++k) {
        const std::uint8_t code = shown.move.tiles[k];
        tiles += code == '0' || code == '1' ? static_cast<char>(shown.move.jokerLetters[code - '0'] | 0x20)
                                            : static_cast<char>(code);
    }
    // The square as the records write it (behaviour choice 157).
    std::snprintf(text, sizeof text, italian ? "Suggerimento %d: %s da %s, %d punti" : "Hint %d: %s from %s, %d points",
                  used, tiles.c_str(), squareName(shown.move.row, shown.move.col).c_str(),
                  static_cast<int>(shown.move.score));
    return text;
}
