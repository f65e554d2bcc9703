/*
 * Ties the texts of the play aids to their keys in the texts file, each row giving the key, the
 * kinds of value the text takes and the field it belongs to.
 */
#include "shell/panel/aid_words.h"

namespace {

using Words = AidWords;

// The letters follow the order of the values passed: hintSetUp is "issi" for the hint's number,
// the tiles, the square and the points. The three pace rows fill paces by index, so their order
// must stay normal, quick, instant.
constexpr TextSlot<Words> Slots[] = {
    {{"aid.hint", ""}, [](Words& w) -> const char*& { return w.hint; }},
    {{"aid.pace", "s"}, [](Words& w) -> const char*& { return w.pace; }},
    {{"aid.pace.normal", ""}, [](Words& w) -> const char*& { return w.paces[0]; }},
    {{"aid.pace.quick", ""}, [](Words& w) -> const char*& { return w.paces[1]; }},
    {{"aid.pace.instant", ""}, [](Words& w) -> const char*& { return w.paces[2]; }},
    {{"aid.hintsUsed", "s"}, [](Words& w) -> const char*& { return w.hintsUsed; }},
    {{"aid.hinted", ""}, [](Words& w) -> const char*& { return w.hinted; }},
    {{"aid.hintsOfSeat", "i"}, [](Words& w) -> const char*& { return w.hintsOfSeat; }},
    {{"aid.noHint", ""}, [](Words& w) -> const char*& { return w.noHint; }},
    {{"aid.hintShown", "ssi"}, [](Words& w) -> const char*& { return w.hintShown; }},
    {{"aid.topScore", "ssi"}, [](Words& w) -> const char*& { return w.topScore; }},
    {{"aid.hintSetUp", "issi"}, [](Words& w) -> const char*& { return w.hintSetUp; }},
};

}  // namespace

std::span<const TextSlot<AidWords>> aidWordSlots() { return Slots; }
