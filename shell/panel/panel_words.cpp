/*
 * Ties each field of PanelWords to a "panel." key of the language's texts file and puts values
 * into the texts once they are there. The table pairs a key with a small accessor, and
 * panelWordSlots hands the whole table out, so other code can go through the fields without naming
 * them. The two helpers then work on a text taken from such a field: formatted sends a number
 * through snprintf, while filled swaps a string in by plain search and replace. Nothing here holds
 * the texts themselves; the fields are bare pointers, so the characters they point at must outlive
 * their use.
 */
#include "shell/panel/panel_words.h"

#include <cstdio>

namespace {

using Words = PanelWords;

// One row a text: the key, the conversions the text takes in the order its arguments are passed,
// and the way to the field. "panel.bag" has "i" because its text is like "Bag: %i tiles",
// "panel.fromSquare" has "ss" for a direction and then a square, and "" marks a text shown without
// a value. Each accessor returns a reference to the pointer, not a copy, so it can set the field
// as well as read it. A field added to PanelWords needs a row here too, or nothing that goes
// through this table reaches it. The "panel.mode." rows fill modes[0] to modes[12] by position, so
// they must keep the order of that array.
constexpr TextSlot<Words> Slots[] = {
    {{"panel.bag", "i"}, [](Words& w) -> const char*& { return w.bag; }},
    {{"panel.turnOf", "i"}, [](Words& w) -> const char*& { return w.turnOf; }},
    {{"panel.history", ""}, [](Words& w) -> const char*& { return w.history; }},
    {{"panel.noMovesYet", ""}, [](Words& w) -> const char*& { return w.noMovesYet; }},
    {{"panel.exchanged", ""}, [](Words& w) -> const char*& { return w.exchanged; }},
    {{"panel.moveHeading", ""}, [](Words& w) -> const char*& { return w.moveHeading; }},
    {{"panel.points", "i"}, [](Words& w) -> const char*& { return w.points; }},
    {{"panel.total", "i"}, [](Words& w) -> const char*& { return w.total; }},
    {{"panel.keys", ""}, [](Words& w) -> const char*& { return w.keys; }},
    {{"panel.unseen", ""}, [](Words& w) -> const char*& { return w.unseen; }},
    {{"panel.wordCheckOff", ""}, [](Words& w) -> const char*& { return w.wordCheckOff; }},
    {{"panel.computerPlays", ""}, [](Words& w) -> const char*& { return w.computerPlays; }},
    {{"panel.noMoreMoves", ""}, [](Words& w) -> const char*& { return w.noMoreMoves; }},
    {{"panel.leads", "s"}, [](Words& w) -> const char*& { return w.leads; }},
    {{"panel.title", ""}, [](Words& w) -> const char*& { return w.title; }},
    {{"panel.keptGame", ""}, [](Words& w) -> const char*& { return w.keptGame; }},
    {{"panel.keptSaved", "s"}, [](Words& w) -> const char*& { return w.keptSaved; }},
    {{"panel.choose", ""}, [](Words& w) -> const char*& { return w.choose; }},
    {{"panel.open", ""}, [](Words& w) -> const char*& { return w.open; }},
    {{"panel.back", ""}, [](Words& w) -> const char*& { return w.back; }},
    {{"panel.start", ""}, [](Words& w) -> const char*& { return w.start; }},
    {{"panel.turnPage", ""}, [](Words& w) -> const char*& { return w.turnPage; }},
    {{"panel.change", ""}, [](Words& w) -> const char*& { return w.change; }},
    {{"panel.exitGame", ""}, [](Words& w) -> const char*& { return w.exitGame; }},
    {{"panel.moveCursor", ""}, [](Words& w) -> const char*& { return w.moveCursor; }},
    {{"panel.layMove", ""}, [](Words& w) -> const char*& { return w.layMove; }},
    {{"panel.holdRack", ""}, [](Words& w) -> const char*& { return w.holdRack; }},
    {{"panel.holdJokers", ""}, [](Words& w) -> const char*& { return w.holdJokers; }},
    {{"panel.pause", ""}, [](Words& w) -> const char*& { return w.pause; }},
    {{"panel.resume", ""}, [](Words& w) -> const char*& { return w.resume; }},
    {{"panel.toTitle", ""}, [](Words& w) -> const char*& { return w.toTitle; }},
    {{"panel.chooseTile", ""}, [](Words& w) -> const char*& { return w.chooseTile; }},
    {{"panel.pickUp", ""}, [](Words& w) -> const char*& { return w.pickUp; }},
    {{"panel.swapHere", ""}, [](Words& w) -> const char*& { return w.swapHere; }},
    {{"panel.lastTile", ""}, [](Words& w) -> const char*& { return w.lastTile; }},
    {{"panel.directionMode", ""}, [](Words& w) -> const char*& { return w.directionMode; }},
    {{"panel.exchange", ""}, [](Words& w) -> const char*& { return w.exchange; }},
    {{"panel.setDirection", ""}, [](Words& w) -> const char*& { return w.setDirection; }},
    {{"panel.backToRack", ""}, [](Words& w) -> const char*& { return w.backToRack; }},
    {{"panel.chooseJoker", ""}, [](Words& w) -> const char*& { return w.chooseJoker; }},
    {{"panel.jokerLetter", ""}, [](Words& w) -> const char*& { return w.jokerLetter; }},
    {{"panel.panel", ""}, [](Words& w) -> const char*& { return w.panel; }},
    {{"panel.wordCheck", ""}, [](Words& w) -> const char*& { return w.wordCheck; }},
    {{"panel.unseenTiles", ""}, [](Words& w) -> const char*& { return w.unseenTiles; }},
    {{"panel.confirm", ""}, [](Words& w) -> const char*& { return w.confirm; }},
    {{"panel.continueGame", ""}, [](Words& w) -> const char*& { return w.continueGame; }},
    {{"panel.notInList", ""}, [](Words& w) -> const char*& { return w.notInList; }},
    {{"panel.notCentre", ""}, [](Words& w) -> const char*& { return w.notCentre; }},
    {{"panel.touchesNothing", ""}, [](Words& w) -> const char*& { return w.touchesNothing; }},
    {{"panel.squareTaken", ""}, [](Words& w) -> const char*& { return w.squareTaken; }},
    {{"panel.offBoard", ""}, [](Words& w) -> const char*& { return w.offBoard; }},
    {{"panel.noTiles", ""}, [](Words& w) -> const char*& { return w.noTiles; }},
    {{"panel.singleLetter", ""}, [](Words& w) -> const char*& { return w.singleLetter; }},
    {{"panel.wordsOk", ""}, [](Words& w) -> const char*& { return w.wordsOk; }},
    {{"panel.notChecked", ""}, [](Words& w) -> const char*& { return w.notChecked; }},
    {{"panel.jokerAs", "s"}, [](Words& w) -> const char*& { return w.jokerAs; }},
    {{"panel.refusedAs", "s"}, [](Words& w) -> const char*& { return w.refusedAs; }},
    {{"panel.fromSquare", "ss"}, [](Words& w) -> const char*& { return w.fromSquare; }},
    {{"panel.passedTurns", ""}, [](Words& w) -> const char*& { return w.passedTurns; }},
    {{"panel.waitingFor", "s"}, [](Words& w) -> const char*& { return w.waitingFor; }},
    {{"panel.waitingForTable", ""}, [](Words& w) -> const char*& { return w.waitingForTable; }},
    {{"panel.seatAway", ""}, [](Words& w) -> const char*& { return w.seatAway; }},
    {{"panel.tableGone", ""}, [](Words& w) -> const char*& { return w.tableGone; }},
    {{"panel.mode.mainMenu", ""}, [](Words& w) -> const char*& { return w.modes[0]; }},
    {{"panel.mode.gameMode", ""}, [](Words& w) -> const char*& { return w.modes[1]; }},
    {{"panel.mode.rules", ""}, [](Words& w) -> const char*& { return w.modes[2]; }},
    {{"panel.mode.options", ""}, [](Words& w) -> const char*& { return w.modes[3]; }},
    {{"panel.mode.board", ""}, [](Words& w) -> const char*& { return w.modes[4]; }},
    {{"panel.mode.rackBrowse", ""}, [](Words& w) -> const char*& { return w.modes[5]; }},
    {{"panel.mode.rackSwap", ""}, [](Words& w) -> const char*& { return w.modes[6]; }},
    {{"panel.mode.rackDirection", ""}, [](Words& w) -> const char*& { return w.modes[7]; }},
    {{"panel.mode.jokers", ""}, [](Words& w) -> const char*& { return w.modes[8]; }},
    {{"panel.mode.paused", ""}, [](Words& w) -> const char*& { return w.modes[9]; }},
    {{"panel.mode.computerTurn", ""}, [](Words& w) -> const char*& { return w.modes[10]; }},
    {{"panel.mode.timedGame", ""}, [](Words& w) -> const char*& { return w.modes[11]; }},
    {{"panel.mode.gameOver", ""}, [](Words& w) -> const char*& { return w.modes[12]; }},
};

}  // namespace

// The span only points at Slots, which has static storage, so it stays valid for the whole run and
// may be kept by the caller.
std::span<const TextSlot<PanelWords>> panelWordSlots() { return Slots; }

// The format must hold one int conversion and no other, since snprintf reads its arguments by what
// the format says. A second conversion would read an argument that was never passed.
std::string formatted(const char* format, long value) {
    char text[200];
    // The cast matches the argument to %i, which reads an int; on platforms where long is wider,
    // passing the long itself would not fit the conversion. A result beyond 199 characters is cut
    // there, with the closing zero kept inside the buffer.
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    return text;
}

// Works without a fixed buffer, so a long name is not cut as it would be in formatted. The format
// is not read as a printf format here: a "%%" in it stays as two signs.
std::string filled(const char* format, const std::string& value) {
    std::string text = format;
    // Finds the first "%s" alone; a second one would stay in the text as it is.
    const std::size_t at = text.find("%s");
    // The 2 is the length of "%s". With "saved %s" and "today" the mark is found at 6 and the
    // result is "saved today". The value is not searched again, so a "%s" inside it does no harm,
    // and a format without the mark comes back unchanged.
    return at == std::string::npos ? text : text.replace(at, 2, value);
}
