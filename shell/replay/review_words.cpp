#include "shell/replay/review_words.h"

namespace {

constexpr ReviewWords Italian = {
    "Revisione",
    "meglio: %s",
    "la mossa migliore",
    "meglio: cambiare",
    "%i punti persi",
    "revisione del turno %i di %i",
    "%s: %i punti persi in %i turni",
    "errori maggiori: %s",
    "turni migliori: %s",
    "parole mancate: %s",
    "Revisione della partita lasciata",
};

constexpr ReviewWords English = {
    "Review",
    "best: %s",
    "the best move",
    "best: exchange",
    "%i points given up",
    "reviewing turn %i of %i",
    "%s: %i points given up in %i turns",
    "biggest misses: %s",
    "best turns: %s",
    "words missed: %s",
    "Review of the game just left",
};

}  // namespace

const ReviewWords& reviewWords(std::int16_t language) { return language == 0 ? Italian : English; }
