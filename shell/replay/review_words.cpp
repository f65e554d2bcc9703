/*
 * Ties the fields of ReviewWords to their keys in the texts file, with the values each text takes.
 */
#include "shell/replay/review_words.h"

namespace {

using Words = ReviewWords;

// The value letters must match what the panel passes, in the same order: "sii" is the seat's name,
// the points given up and the number of turns.
constexpr TextSlot<Words> Slots[] = {
    {{"review.heading", ""}, [](Words& w) -> const char*& { return w.heading; }},
    {{"review.best", "s"}, [](Words& w) -> const char*& { return w.best; }},
    {{"review.bestPlayed", ""}, [](Words& w) -> const char*& { return w.bestPlayed; }},
    {{"review.exchange", ""}, [](Words& w) -> const char*& { return w.exchange; }},
    {{"review.givenUp", "i"}, [](Words& w) -> const char*& { return w.givenUp; }},
    {{"review.reviewing", "ii"}, [](Words& w) -> const char*& { return w.reviewing; }},
    {{"review.seat", "sii"}, [](Words& w) -> const char*& { return w.seat; }},
    {{"review.misses", "s"}, [](Words& w) -> const char*& { return w.misses; }},
    {{"review.bestTurns", "s"}, [](Words& w) -> const char*& { return w.bestTurns; }},
    {{"review.couldMake", "s"}, [](Words& w) -> const char*& { return w.couldMake; }},
    {{"review.afterGame", ""}, [](Words& w) -> const char*& { return w.afterGame; }},
};

}  // namespace

// The table lasts as long as the program, so the span never dangles.
std::span<const TextSlot<ReviewWords>> reviewWordSlots() { return Slots; }
