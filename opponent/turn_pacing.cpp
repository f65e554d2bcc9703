// The pace the player chose for the computer's turns.
#include "opponent/turn_pacing.h"

#include "core/program_state.h"

namespace {

TurnPace pace = TurnPace::Normal;

void resetTurnPace() { pace = TurnPace::Normal; }

}  // namespace

void setTurnPace(TurnPace chosen) {
    registerProgramStateReset(resetTurnPace);
    pace = chosen;
}

TurnPace turnPace() { return pace; }
