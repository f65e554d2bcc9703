/*
 * Turns the step shown, counted from the deal, into the record's turn, or null outside them.
 */
#include "shell/replay/replay_state.h"

const RecordTurn* replayTurnShown(const ReplaySession& replay) {
    if (replay.step == 0 || replay.step > replay.record.turns.size()) return nullptr;
    return &replay.record.turns[replay.step - 1];
}
