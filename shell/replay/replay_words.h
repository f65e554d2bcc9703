// The replay's own words, from the language's texts file (keys "replay.");
// the words the menu
// texts and the panel already hold (player, the kinds, the directions, the
// points) come from them.
#pragma once

#include <span>
#include <string>

#include "game/game_record.h"
#include "shell/text_slots.h"

struct ReplayWords {
    const char* heading;          // "Replay"
    const char* stepOf;           // "Step %i of %i"
    const char* deal;             // step 0
    const char* laid;             // "laid %s"
    const char* words;            // "words: %s"
    const char* rackBefore;       // "rack %s"
    const char* newRack;          // "new rack %s"
    const char* checksumDiffers;  // the record's word list is not the installed one
    const char* stepKeys;         // what LEFT and RIGHT do
    const char* modeName;         // the keys' heading
};

// Where each of them is in the texts file.
std::span<const TextSlot<ReplayWords>> replayWordSlots();

// "Player 2  CPU Beginner": a seat as the record names it.
std::string replaySeatName(int seat, const RecordSeat& who);
// "I9 down": where a move starts and its direction.
std::string replayWhere(const RecordTurn& turn);
// "SOLE, SO (OS)": the words a move formed, as they stand and, when read
// backwards, as the list has them; with their points, "SOLE 12, SO (OS) 0":
// the word along the line of the tiles laid, the first, carries the move's
// points, the cross words none of their own.
std::string replayWordList(const RecordTurn& turn, bool withPoints = false);
// "+12 = 24".
std::string replayPoints(const RecordTurn& turn);
