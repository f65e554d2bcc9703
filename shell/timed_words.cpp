/*
 * Ties each text of the timed game to its key in the texts file and to the field of TimedWords
 * that points at it. The templates in text_slots.h walk this one table twice, first to ask for the
 * texts and then to hand them out.
 */
#include "shell/timed_words.h"

namespace {

using Words = TimedWords;

// The texts are handed out by position, so both walks must see the same order. A new field needs a
// row here, or nothing points it at its text. The second string names the values the text takes:
// "i" for a number, "s" for a string. Each function returns the pointer itself by reference, so
// that it can be set.
constexpr TextSlot<Words> Slots[] = {
    {{"timed.timeEach", ""}, [](Words& w) -> const char*& { return w.timeEach; }},
    {{"timed.minutes", "i"}, [](Words& w) -> const char*& { return w.minutes; }},
    {{"timed.change", ""}, [](Words& w) -> const char*& { return w.change; }},
    {{"timed.start", ""}, [](Words& w) -> const char*& { return w.start; }},
    {{"timed.back", ""}, [](Words& w) -> const char*& { return w.back; }},
    {{"timed.resignKey", ""}, [](Words& w) -> const char*& { return w.resignKey; }},
    {{"timed.resign", ""}, [](Words& w) -> const char*& { return w.resign; }},
    {{"timed.yes", ""}, [](Words& w) -> const char*& { return w.yes; }},
    {{"timed.no", ""}, [](Words& w) -> const char*& { return w.no; }},
    {{"timed.gameOver", ""}, [](Words& w) -> const char*& { return w.gameOver; }},
    {{"timed.wentOut", "s"}, [](Words& w) -> const char*& { return w.wentOut; }},
    {{"timed.scoreless", ""}, [](Words& w) -> const char*& { return w.scoreless; }},
    {{"timed.resigned", "s"}, [](Words& w) -> const char*& { return w.resigned; }},
    {{"timed.column.score", ""}, [](Words& w) -> const char*& { return w.columns[0]; }},
    {{"timed.column.racks", ""}, [](Words& w) -> const char*& { return w.columns[1]; }},
    {{"timed.column.time", ""}, [](Words& w) -> const char*& { return w.columns[2]; }},
    {{"timed.column.final", ""}, [](Words& w) -> const char*& { return w.columns[3]; }},
    {{"timed.winner", "s"}, [](Words& w) -> const char*& { return w.winner; }},
    {{"timed.tie", "s"}, [](Words& w) -> const char*& { return w.tie; }},
    {{"timed.best", ""}, [](Words& w) -> const char*& { return w.best; }},
    {{"timed.toTitle", ""}, [](Words& w) -> const char*& { return w.toTitle; }},
    {{"timed.review", ""}, [](Words& w) -> const char*& { return w.review; }},
    {{"timed.clock", ""}, [](Words& w) -> const char*& { return w.clock; }},
};

}  // namespace

// The table lasts as long as the program, so the span may be kept.
std::span<const TextSlot<TimedWords>> timedWordSlots() { return Slots; }
