// What stays process-wide: the one inventory of it. The program's state is
// a Session (shell/session.h) that the frame loop owns and passes down, and
// starting over is assigning a fresh one; what is listed here is not part
// of it, each for the reason given. scripts/check-globals.sh holds the
// built libraries to this list (scripts/process-wide.txt).
//
// - The loaded language's data (core/language_data.h: dictionary,
//   letterSet, menuStrings, rulesPages): loaded from its files at each
//   language switch, the same for every Session of the process.
// - The handles of the loaded fonts and pictures (core/resources.h): the
//   kit owns what they point to, loaded once at start-up; the panel's
//   fonts among them, loaded when the first panel is drawn.
// - The trace's state (core/trace.cpp): the first failed write, a write
//   under way, and where standard output goes, for the one standard output
//   of the process.
// - The word meanings' readers and their lock (lang/word_meanings.cpp): a
//   cache of the installed dictionaries' files, shared by the lookups
//   beside the frames.
// The kit (platform/) keeps its own state and starts it afresh in
// kit::configure().
#pragma once

// The language data and the handles above back to program start: for the
// tests, benchmarks, fuzzers and the soaks, between runs that must not
// depend on one another. The fonts and images stay with the kit, which owns
// them; only the handles are cleared (the panel's are kept: its fonts are
// loaded once for the process).
void resetProcessWideState();
