// The one game the program plays and the one set of screens it shows. Code
// that works on a game takes a Game& (core/game.h); the shell, the screens
// and the computer's turn work on these two. resetProgramState()
// (core/program_state.h) puts both back to fresh values.
#pragma once

#include "core/game.h"
#include "core/screens.h"
#include "core/timed_game.h"

inline Game currentGame{};
inline Screens screens{};
// The clocks and the end of the game in progress when it is a timed one
// (inactive in a classic game).
inline TimedGame currentTimedGame{};
