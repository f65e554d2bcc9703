// The companion panel's words about the files the game keeps and reads (the
// kept game, the records, the state folder), from the language's texts file
// (keys "keeping.").
#pragma once

#include <span>

#include "shell/text_slots.h"

struct KeepingWords {
    const char* notWritten;        // "The game is not being kept: %s cannot be written."
    const char* folderInUse;       // "Games are not kept: another window keeps its games in %s."
    const char* folderRefused;     // "Games are not kept: the state folder %s cannot be used."
    const char* keptUnreadable;    // "The kept game %s cannot be read."
    const char* keptOtherTiles;    // "The kept game %s was kept with other tiles."
    const char* recordUnplayable;  // "The record %s cannot be replayed."
    const char* movedAside;        // after a refused file: " It is now %s."
    const char* notMovedAside;     // " It could not be moved aside."
};

// Where each of them is in the texts file.
std::span<const TextSlot<KeepingWords>> keepingWordSlots();
