/*
 * Ties the panel's texts about a game from other machines to their keys in the texts file. Each
 * row pairs a key, and the kinds of value its text takes, with a small function that returns one
 * field of a given NetWords by reference. Code that walks the table through netWordSlots can so
 * read or fill a NetWords without naming its fields. No text is held here, only where each one
 * belongs.
 */
#include "shell/net/net_words.h"

namespace {

using Words = NetWords;

// One row for each field of NetWords, in the order the struct declares them. The string after the
// key has one letter for each value the text is formatted with, s for a string and i for an
// integer: "No server at %s: %s" has "ss", "watching: %d" has "i", and a plain text has "". A new
// field needs its row here, since the compiler does not notice a field that no row reaches.
constexpr TextSlot<Words> Slots[] = {
    {{"net.pageKey", ""}, [](Words& w) -> const char*& { return w.pageKey; }},
    {{"net.heading", ""}, [](Words& w) -> const char*& { return w.heading; }},
    {{"net.host", ""}, [](Words& w) -> const char*& { return w.host; }},
    {{"net.join", ""}, [](Words& w) -> const char*& { return w.join; }},
    {{"net.watch", ""}, [](Words& w) -> const char*& { return w.watch; }},
    {{"net.hostHow", ""}, [](Words& w) -> const char*& { return w.hostHow; }},
    {{"net.codeLine", "s"}, [](Words& w) -> const char*& { return w.codeLine; }},
    {{"net.pageKeys", ""}, [](Words& w) -> const char*& { return w.pageKeys; }},
    {{"net.hosting", "s"}, [](Words& w) -> const char*& { return w.hosting; }},
    {{"net.deals", ""}, [](Words& w) -> const char*& { return w.deals; }},
    {{"net.joinWith", ""}, [](Words& w) -> const char*& { return w.joinWith; }},
    {{"net.seatHere", "s"}, [](Words& w) -> const char*& { return w.seatHere; }},
    {{"net.seatComputer", "s"}, [](Words& w) -> const char*& { return w.seatComputer; }},
    {{"net.seatJoined", "s"}, [](Words& w) -> const char*& { return w.seatJoined; }},
    {{"net.seatFree", "s"}, [](Words& w) -> const char*& { return w.seatFree; }},
    {{"net.watchers", "i"}, [](Words& w) -> const char*& { return w.watchers; }},
    {{"net.joining", "s"}, [](Words& w) -> const char*& { return w.joining; }},
    {{"net.watchingGame", "s"}, [](Words& w) -> const char*& { return w.watchingGame; }},
    {{"net.seated", "s"}, [](Words& w) -> const char*& { return w.seated; }},
    {{"net.noServer", "ss"}, [](Words& w) -> const char*& { return w.noServer; }},
    {{"net.noAnswer", "s"}, [](Words& w) -> const char*& { return w.noAnswer; }},
    {{"net.badCode", ""}, [](Words& w) -> const char*& { return w.badCode; }},
    {{"net.refused", "s"}, [](Words& w) -> const char*& { return w.refused; }},
    {{"net.leaveKeys", ""}, [](Words& w) -> const char*& { return w.leaveKeys; }},
    {{"net.wrongCode", ""}, [](Words& w) -> const char*& { return w.wrongCode; }},
    {{"net.wrongLanguage", ""}, [](Words& w) -> const char*& { return w.wrongLanguage; }},
    {{"net.wrongWords", ""}, [](Words& w) -> const char*& { return w.wrongWords; }},
    {{"net.wrongLetters", ""}, [](Words& w) -> const char*& { return w.wrongLetters; }},
    {{"net.gameFull", ""}, [](Words& w) -> const char*& { return w.gameFull; }},
    {{"net.unknownToken", ""}, [](Words& w) -> const char*& { return w.unknownToken; }},
    {{"net.noKey", ""}, [](Words& w) -> const char*& { return w.noKey; }},
    {{"net.newerVersion", ""}, [](Words& w) -> const char*& { return w.newerVersion; }},
    {{"net.chatLine", "s"}, [](Words& w) -> const char*& { return w.chatLine; }},
    {{"net.chatKeys", ""}, [](Words& w) -> const char*& { return w.chatKeys; }},
    {{"net.chatOff", ""}, [](Words& w) -> const char*& { return w.chatOff; }},
    {{"net.chatNotChat", ""}, [](Words& w) -> const char*& { return w.chatNotChat; }},
    {{"net.chatWatcher", ""}, [](Words& w) -> const char*& { return w.chatWatcher; }},
    {{"net.chatNoGame", ""}, [](Words& w) -> const char*& { return w.chatNoGame; }},
};

}  // namespace

// The span points into a constant of static storage, so it stays valid for the whole run.
std::span<const TextSlot<NetWords>> netWordSlots() { return Slots; }
