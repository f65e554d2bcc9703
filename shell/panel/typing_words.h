// The companion panel's words for a move typed or pointed at, from the
// language's texts file (keys "typing.").
#pragma once

#include <span>

#include "shell/text_slots.h"

struct TypingWords {
    const char* typeWord;  // the key's action: open the word line
    const char* wordLine;  // the line's heading: "Word: %s"
    const char* across;    // the way the word reads
    const char* down;
    const char* lineKeys;      // the keys of the open line
    const char* notOnRack;     // "no %c on the rack and no joker left"
    const char* offBoard;      // the word runs past the board's edge
    const char* otherLetter;   // "%s holds %c": a square and the letter on it
    const char* notOneRun;     // tiles on both sides of a tile on the board
    const char* nothingLaid;   // every letter already lies on the board
    const char* typeOrPoint;   // the line before anything is typed
    const char* rack;          // heading of the rack line
    const char* wholeBoard;    // the key's action: the board large
    const char* smallBoard;    // the same key in the large board's view
    const char* wholeHistory;  // the key's action: the whole history
    const char* backToGame;    // the same key in the history's view
};

// Where each of them is in the texts file.
std::span<const TextSlot<TypingWords>> typingWordSlots();
