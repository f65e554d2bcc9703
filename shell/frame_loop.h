// The program's spine: platform start, the start-up sequence, the frame loop.
#pragma once

#include "shell/session.h"

int initPlatform();
// The title line, two syncs, start-up loading and the self-test.
void runStartupSequence(Session& session);
// One iteration of the frame loop (read buttons, draw, exit test, sync).
void runFrame(Session& session);
// Frames until the system asks to quit; then graphics shutdown.
void runFrameLoop(Session& session);
// The play clock follows the calendar, a second at a time.
void tickPlayClock(Game& game);
