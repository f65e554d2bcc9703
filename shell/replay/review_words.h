// The review's own words, from the language's texts file (keys "review.");
// the turn, the points and the directions come from the panel's and the
// menus' words.
#pragma once

#include <span>

#include "shell/text_slots.h"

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

// Where each of them is in the texts file.
std::span<const TextSlot<ReviewWords>> reviewWordSlots();
