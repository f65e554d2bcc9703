/*
 * Two constant tables of panel words, one picked afresh at each call from the current game's
 * language, so a change of language shows at the next call; any value but 0 gives English.
 */
#include "shell/aid_words.h"

#include "core/state.h"

namespace {

constexpr AidWords Italian = {
    .hint = "suggerimento",
    .pace = "ritmo CPU: %s",
    .paces = {"normale", "veloce", "istantaneo"},
    .hintsUsed = "Suggerimenti usati: %s",
    .hinted = "(suggerita)",
    .hintsOfSeat = " (suggerimenti: %i)",
};

constexpr AidWords English = {
    .hint = "hint",
    .pace = "CPU pace: %s",
    .paces = {"normal", "quick", "instant"},
    .hintsUsed = "Hints used: %s",
    .hinted = "(hint)",
    .hintsOfSeat = " (hints: %i)",
};

}  // namespace

const AidWords& aidWords() { return currentGame.language == 0 ? Italian : English; }
