// The companion panel's own words, from the language's texts file (keys
// "panel."); the words the menu texts already hold (player, the kinds, the
// directions) come from them.
#pragma once

#include <span>
#include <string>

#include "shell/text_slots.h"

struct PanelWords {
    const char* bag;            // "Bag: %i tiles"
    const char* turnOf;         // "Turn %i"
    const char* history;        // heading of the game's history
    const char* noMovesYet;     // the history before the first turn
    const char* exchanged;      // "exchanged the rack"
    const char* moveHeading;    // the move being set up
    const char* points;         // "%i points"
    const char* total;          // "total %i"
    const char* keys;           // heading of the keys
    const char* unseen;         // heading of the unseen tiles
    const char* wordCheckOff;   // said where the marks would be
    const char* computerPlays;  // while the computer's seat moves
    const char* noMoreMoves;    // once every seat has passed with the bag empty
    const char* leads;          // "%s leads" / standing
    const char* title;          // the title screen's note
    const char* keptGame;       // where a kept game is named
    const char* keptSaved;      // "saved %s": when it was kept
    // The actions of the keys.
    const char *choose, *open, *back, *start, *turnPage, *change, *exitGame, *moveCursor, *layMove, *holdRack,
        *holdJokers, *pause, *resume, *toTitle, *chooseTile, *pickUp, *swapHere, *lastTile, *directionMode, *exchange,
        *setDirection, *backToRack, *chooseJoker, *jokerLetter, *panel, *wordCheck, *unseenTiles, *confirm,
        *continueGame;
    // Why a move was refused.
    const char *notInList, *notCentre, *touchesNothing, *squareTaken, *offBoard, *noTiles, *singleLetter;
    const char* wordsOk;          // after the words of a move that would be accepted
    const char* notChecked;       // word check off: the words are not looked up
    const char* jokerAs;          // "joker: %s"
    const char* refusedAs;        // "Refused: %s"
    const char* fromSquare;       // "%s from %s": direction and square ("I9")
    const char* passedTurns;      // the standstill's standing heading
    const char* waitingFor;       // a game from afar: "waiting for %s", a seat's name
    const char* waitingForTable;  // the seat's own move, sent and not yet taken by the table
    const char* seatAway;         // after "waiting for %s" when that seat's machine is silent: " (away)"
    const char* tableGone;        // the table no longer answers; the game is kept
    // The screens and modes the keys are for, in the order of panel_keys.cpp.
    const char* modes[13];
};

// Where each of them is in the texts file.
std::span<const TextSlot<PanelWords>> panelWordSlots();

// `format` with its one %i (or %d) given `value`.
std::string formatted(const char* format, long value);
// `format` with its one %s replaced by `value`, however long.
std::string filled(const char* format, const std::string& value);
