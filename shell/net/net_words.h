// The companion panel's words for a game from other machines (the title's
// page to host, join or watch, and what it says of the game), from the
// language's texts file (keys "net.").
#pragma once

#include <span>

#include "shell/text_slots.h"

struct NetWords {
    const char* pageKey;  // the title's key: open the page
    const char* heading;  // the page's heading
    const char* host;     // the three choices
    const char* join;
    const char* watch;
    const char* hostHow;       // what Host does
    const char* codeLine;      // "Code: %s"
    const char* pageKeys;      // the keys of the open page
    const char* hosting;       // "Game %s"
    const char* deals;         // this machine deals
    const char* joinWith;      // the link's heading
    const char* seatHere;      // "%s: this machine"
    const char* seatComputer;  // "%s: the computer"
    const char* seatJoined;    // "%s: joined"
    const char* seatFree;      // "%s: waiting for a player"
    const char* watchers;      // "watching: %d"
    const char* joining;       // "Joining %s..."
    const char* watchingGame;  // "Watching %s..."
    const char* seated;        // "In the game as %s; waiting for the deal"
    const char* noServer;      // "No server at %s: %s"
    const char* noAnswer;      // "No game answers to %s yet: still trying"
    const char* badCode;       // the typed code is no code
    const char* refused;       // "The game refused this machine: %s"
    const char* leaveKeys;     // Esc while a game waits for its deal
    // Why a table cut this machine off, by the line's reason word.
    const char* wrongCode;
    const char* wrongLanguage;
    const char* wrongWords;
    const char* wrongLetters;
    const char* gameFull;
    const char* unknownToken;
    const char* noKey;
    const char* newerVersion;
    // Chat.
    const char* chatLine;     // "Chat: %s"
    const char* chatKeys;     // the keys of the open line
    const char* chatOff;      // chat is off in this machine's settings
    const char* chatNotChat;  // the text is no chat's
    const char* chatWatcher;  // a watcher says nothing
    const char* chatNoGame;   // no game from other machines is under way
};

// Where each of them is in the texts file.
std::span<const TextSlot<NetWords>> netWordSlots();
