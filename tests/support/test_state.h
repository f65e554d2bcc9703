// The tests' own program: one Session that the helpers drive, under the
// names the tests have always used for its game and its screens. A test that
// needs two programs side by side makes Sessions of its own.
#pragma once

#include "core/process_wide.h"
#include "lang/word_meanings.h"
#include "shell/session.h"

inline Session testSession;
inline Game& currentGame = testSession.game;
inline Screens& screens = testSession.screens;

// Back to a fresh program: a fresh Session, and what stays process-wide
// (core/process_wide.h) as at program start.
inline void resetProgramState() {
    testSession = Session{};
    resetProcessWideState();
    resetWordMeanings();
}
