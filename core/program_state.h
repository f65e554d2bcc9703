// The one reset of everything process-wide that the game keeps: the game
// state of core/state.h, the language data of core/language_data.h and the
// handles of core/resources.h. The kit (platform/) keeps its own state and
// resets it in kit::configure().
#pragma once

// Back to the state of program start; for tests, benchmarks, fuzzers and the
// soaks, between runs that must not depend on one another. The fonts and
// images stay with the kit, which owns them; only the handles are cleared.
void resetProgramState();
