// Stub: replaced by the frame loop.
#include "shell/frame_loop.h"
int initPlatform() { return 0; }
void runStartupSequence() {}
void runFrame() {}
void runFrameLoop() {}
void tickPlayClock() {}
