// The review's own words in the game's two languages, Latin-1 as the fonts
// draw them; the turn, the points and the directions come from the panel's
// and the menus' words.
#pragma once

#include <cstdint>

struct ReviewWords {
    const char* heading;     // "Review"
    const char* best;        // "best: %s", the move
    const char* bestPlayed;  // the turn was as good as the best
    const char* exchange;    // the best was to exchange
    const char* givenUp;     // "%i points given up"
    const char* reviewing;   // "reviewing turn %i of %i"
    const char* seat;        // "%s: %i given up in all over %i turns", the seat's name first
    const char* misses;      // "biggest misses: %s"
    const char* bestTurns;   // "best turns: %s"
    const char* couldMake;   // "words missed: %s"
    const char* afterGame;   // the title's heading after a game is left
};

// The words of `language`.
const ReviewWords& reviewWords(std::int16_t language);
