// What a move is judged against besides the game itself: the word list its
// words are looked up in. A move's outcome is a function of the game, the
// rules and the move alone.
#pragma once

#include "core/language_data.h"

struct Rules {
    const Dictionary* words = nullptr;  // never null where a move is judged
};

// The rules of the language loaded now: its dictionary, which stays loaded
// until the next language switch.
inline Rules loadedRules() { return Rules{&dictionary}; }
