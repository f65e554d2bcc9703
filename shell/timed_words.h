// The timed game's words, from the language's texts file (keys "timed."):
// its clock screen, the resignation's question and the standing at its end.
#pragma once

#include <span>

#include "shell/text_slots.h"

struct TimedWords {
    const char* timeEach;   // "Time for each player"
    const char* minutes;    // "%i minutes"
    const char* change;     // the clock screen's LEFT and RIGHT
    const char* start;      // its CROSS
    const char* back;       // its CIRCLE
    const char* resignKey;  // the panel's name of E's action
    const char* resign;     // the question
    const char* yes;        // its answers: CROSS and CIRCLE
    const char* no;
    const char* gameOver;    // the end screen's title
    const char* wentOut;     // "%s went out"
    const char* scoreless;   // six turns without a point
    const char* resigned;    // "%s resigned"
    const char* columns[4];  // score, racks, time, final
    const char* winner;      // "Winner: %s"
    const char* tie;         // "Tie: %s"
    const char* best;        // "Best moves"
    const char* toTitle;     // the end screen's CROSS
    const char* review;      // its SQUARE, when the game's record is kept
    const char* clock;       // the panel's clocks line: "Clocks"
};

// Where each of them is in the texts file.
std::span<const TextSlot<TimedWords>> timedWordSlots();
