/*
 * Lists where the words for a typed or pointed move stand in the texts file, as rows that join a
 * "typing." key to a field of TypingWords.
 */
#include "shell/panel/typing_words.h"

namespace {

using Words = TypingWords;

// The second string gives the conversions in argument order: "sc" for otherLetter means a square's
// name and then a letter, which is how wordLineText passes them. Changing one side without the
// other would make snprintf read the wrong kind of argument.
constexpr TextSlot<Words> Slots[] = {
    {{"typing.typeWord", ""}, [](Words& w) -> const char*& { return w.typeWord; }},
    {{"typing.wordLine", "s"}, [](Words& w) -> const char*& { return w.wordLine; }},
    {{"typing.across", ""}, [](Words& w) -> const char*& { return w.across; }},
    {{"typing.down", ""}, [](Words& w) -> const char*& { return w.down; }},
    {{"typing.lineKeys", ""}, [](Words& w) -> const char*& { return w.lineKeys; }},
    {{"typing.notOnRack", "c"}, [](Words& w) -> const char*& { return w.notOnRack; }},
    {{"typing.offBoard", ""}, [](Words& w) -> const char*& { return w.offBoard; }},
    {{"typing.otherLetter", "sc"}, [](Words& w) -> const char*& { return w.otherLetter; }},
    {{"typing.notOneRun", ""}, [](Words& w) -> const char*& { return w.notOneRun; }},
    {{"typing.nothingLaid", ""}, [](Words& w) -> const char*& { return w.nothingLaid; }},
    {{"typing.typeOrPoint", ""}, [](Words& w) -> const char*& { return w.typeOrPoint; }},
    {{"typing.rack", ""}, [](Words& w) -> const char*& { return w.rack; }},
    {{"typing.wholeBoard", ""}, [](Words& w) -> const char*& { return w.wholeBoard; }},
    {{"typing.smallBoard", ""}, [](Words& w) -> const char*& { return w.smallBoard; }},
    {{"typing.wholeHistory", ""}, [](Words& w) -> const char*& { return w.wholeHistory; }},
    {{"typing.backToGame", ""}, [](Words& w) -> const char*& { return w.backToGame; }},
};

}  // namespace

// Points into the static table, so the span needs no owner.
std::span<const TextSlot<TypingWords>> typingWordSlots() { return Slots; }
