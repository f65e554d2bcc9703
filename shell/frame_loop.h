// The program's spine: platform start, the start-up sequence, the frame loop.
#pragma once

int initPlatform();
// The title line, two syncs, start-up loading and the self-test.
void runStartupSequence();
// One iteration of the frame loop (read buttons, draw, exit test, sync).
void runFrame();
// Frames until the system asks to quit; then graphics shutdown.
void runFrameLoop();
void tickPlayClock();
// A game played from other machines, for the command line's --join or
// --watch: connects before the first frame.
struct CommandLine;
void startNetPlay(const CommandLine& line);
// The review of the game just left, as the title's panel shows it (the tests' view).
struct ReviewRun;
const ReviewRun& gameLeftReview();
