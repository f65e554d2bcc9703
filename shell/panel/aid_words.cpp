#include "shell/panel/aid_words.h"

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

const AidWords& aidWords(std::int16_t language) { return language == 0 ? Italian : English; }
