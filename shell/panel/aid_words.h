// The companion panel's words for the play aids, the hint and the pace of
// the computer's turns, in the game's two languages (Latin-1).
#pragma once

#include <cstdint>

#include "opponent/turn_pacing.h"

struct AidWords {
    const char* hint;                  // the hint key's action
    const char* pace;                  // the pace key's action: "pace: %s"
    const char* paces[TurnPaceCount];  // normal, quick, instant
    const char* hintsUsed;             // the history's count: "Hints used: %s"
    const char* hinted;                // after a history line whose turn took a hint
    const char* hintsOfSeat;           // the standing: " (%i hints)"
};

// The words of the language in settings.language.
const AidWords& aidWords(std::int16_t language);
