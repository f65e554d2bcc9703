#include "shell/hint_key.h"

#include <cstdio>

#include "core/program_state.h"
#include "core/state.h"
#include "game/game_record.h"
#include "opponent/computer_seat.h"
#include "opponent/hint.h"
#include "platform/kit.h"

namespace {

struct ShownHint {
    bool asked = false;
    std::int16_t turnCount = 0;
    std::int16_t seat = 0;
    bool found = false;
    PlannedMove move;
};

ShownHint shown;

bool personToMove() {
    const std::int16_t seat = seatToMove(currentGame);
    return !isComputerSeat(seat) && seat == currentGame.currentSeat;
}

}  // namespace

void runHintKey(const kit::KeyState& keys) {
    // SELECT has no meaning on the game screen; the hint has a key of its
    // own (behaviour choice 135).
    if ((keys.desk & kit::DeskHint) == 0) return;
    registerProgramStateReset(resetHintKey);
    if (screens.screenState != ScreenGame || screens.paused != 0 || !personToMove()) return;
    const OpponentChoice choice = findHint(currentGame, currentGame.currentSeat);
    shown.asked = true;
    shown.turnCount = currentGame.turnCount;
    shown.seat = currentGame.currentSeat;
    shown.found = !choice.exchange && setUpHint(currentGame, screens, choice.move);
    shown.move = choice.move;
}

std::string hintPanelLine() {
    if (!shown.asked || shown.turnCount != currentGame.turnCount || shown.seat != currentGame.currentSeat) return "";
    const bool italian = currentGame.language == 0;
    char text[160];
    const int used = currentGame.hintsUsed[shown.seat];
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

void resetHintKey() { shown = ShownHint{}; }
