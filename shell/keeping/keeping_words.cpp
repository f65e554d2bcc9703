/*
 * Pairs each "keeping." key with the KeepingWords field its text belongs in, so that one table
 * serves both to ask for the texts and to point the fields at them.
 */
#include "shell/keeping/keeping_words.h"

namespace {

using Words = KeepingWords;

// "s" stands beside a text that takes one %s, "" beside the one that takes none.
constexpr TextSlot<Words> Slots[] = {
    {{"keeping.notWritten", "s"}, [](Words& w) -> const char*& { return w.notWritten; }},
    {{"keeping.folderInUse", "s"}, [](Words& w) -> const char*& { return w.folderInUse; }},
    {{"keeping.folderRefused", "s"}, [](Words& w) -> const char*& { return w.folderRefused; }},
    {{"keeping.keptUnreadable", "s"}, [](Words& w) -> const char*& { return w.keptUnreadable; }},
    {{"keeping.keptOtherTiles", "s"}, [](Words& w) -> const char*& { return w.keptOtherTiles; }},
    {{"keeping.recordUnplayable", "s"}, [](Words& w) -> const char*& { return w.recordUnplayable; }},
    {{"keeping.movedAside", "s"}, [](Words& w) -> const char*& { return w.movedAside; }},
    {{"keeping.notMovedAside", ""}, [](Words& w) -> const char*& { return w.notMovedAside; }},
};

}  // namespace

std::span<const TextSlot<KeepingWords>> keepingWordSlots() { return Slots; }
