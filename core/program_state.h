// The one reset of everything process-wide that the game keeps (the game and
// its screens are a Session's, shell/session.h): the language data of core/language_data.h,
// the handles of core/resources.h, and what the layers above core register
// (the opponent's word index and leave table). The kit (platform/) keeps its
// own state and resets it in kit::configure().
#pragma once

// Back to the state of program start; for tests, benchmarks, fuzzers and the
// soaks, between runs that must not depend on one another. The fonts and
// images stay with the kit, which owns them; only the handles are cleared.
void resetProcessWideState();

// A layer above core adds the reset of its own process-wide state; each
// function is registered once however often this is called, and runs after
// core's own values are fresh.
void registerProgramStateReset(void (*reset)());
