// The companion panel's words for the play aids, the hint and the pace of
// the computer's turns, from the language's texts file (keys "aid.").
#pragma once

#include <span>

#include "shell/text_slots.h"

#include "opponent/turn_pacing.h"

struct AidWords {
    const char* hint;                  // the hint key's action
    const char* pace;                  // the pace key's action: "pace: %s"
    const char* paces[TurnPaceCount];  // normal, quick, instant
    const char* hintsUsed;             // the history's count: "Hints used: %s"
    const char* hinted;                // after a history line whose turn took a hint
    const char* hintsOfSeat;           // the standing: " (%i hints)"
    const char* noHint;                // the hint found no move
    const char* hintShown;             // "Hint: %s from %s, %d points": word as read, square, points
    const char* topScore;              // after it, when the top-scoring move differs: "; top score: ..."
    const char* hintSetUp;             // "Hint %d: %s from %s, %d points": its number, the tiles laid, ...
};

// Where each of them is in the texts file.
std::span<const TextSlot<AidWords>> aidWordSlots();
