/*
 * Builds the replay's short texts from a record's seats and turns, and ties the fields of
 * ReplayWords to their keys in the texts file. The builders keep no state: each joins the record's
 * values with menu texts picked by entry number and returns a new string. The table is separate
 * from them and only hands out references to fields to be filled.
 */
#include "shell/replay/replay_words.h"

#include "lang/menu_strings.h"

namespace {

using Words = ReplayWords;

// The string after a key lists the values its text takes, in order: "ii" for two integers, "s" for
// one string, "" for none.
constexpr TextSlot<Words> Slots[] = {
    {{"replay.heading", ""}, [](Words& w) -> const char*& { return w.heading; }},
    {{"replay.stepOf", "ii"}, [](Words& w) -> const char*& { return w.stepOf; }},
    {{"replay.deal", ""}, [](Words& w) -> const char*& { return w.deal; }},
    {{"replay.laid", "s"}, [](Words& w) -> const char*& { return w.laid; }},
    {{"replay.words", "s"}, [](Words& w) -> const char*& { return w.words; }},
    {{"replay.rackBefore", "s"}, [](Words& w) -> const char*& { return w.rackBefore; }},
    {{"replay.newRack", "s"}, [](Words& w) -> const char*& { return w.newRack; }},
    {{"replay.checksumDiffers", ""}, [](Words& w) -> const char*& { return w.checksumDiffers; }},
    {{"replay.stepKeys", ""}, [](Words& w) -> const char*& { return w.stepKeys; }},
    {{"replay.modeName", ""}, [](Words& w) -> const char*& { return w.modeName; }},
};

}  // namespace

std::span<const TextSlot<ReplayWords>> replayWordSlots() { return Slots; }

std::string replaySeatName(int seat, const RecordSeat& who) {
    std::string name = std::string(menuText(5)) + " " + std::to_string(seat + 1) + "  ";
    if (who.kind == SeatComputer) {
        name += menuText(7);
        // An empty level name adds nothing, so no trailing space is left after the kind.
        const char* level = menuText(LevelNameEntry + who.level);
        if (*level != '\0') name += std::string(" ") + level;
    } else {
        name += menuText(8);
    }
    return name;
}

std::string replayWhere(const RecordTurn& turn) {
    // A direction outside the known range reads as DirUp, which keeps the menu entry below among
    // the direction names.
    const int direction = turn.direction >= DirUp && turn.direction <= DirRight ? int{turn.direction} : int{DirUp};
    return squareName(turn.row, turn.col) + " " + menuText(11 + direction);
}

std::string replayWordList(const RecordTurn& turn, bool withPoints) {
    std::string list;
    for (const RecordWord& word : turn.words) {
        // Taken before the list grows, since both the comma and the points below depend on it.
        const bool first = list.empty();
        if (!first) list += ", ";
        list += word.asLaid;
        if (word.asRead != word.asLaid) list += " (" + word.asRead + ")";
        if (withPoints) list += " " + std::to_string(first ? static_cast<long>(turn.points) : 0L);
    }
    return list;
}

std::string replayPoints(const RecordTurn& turn) {
    return "+" + std::to_string(static_cast<long>(turn.points)) + " = " + std::to_string(static_cast<long>(turn.total));
}
