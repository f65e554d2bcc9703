// Where the trace goes: standard output (a terminal start, and every test),
// or a file named with --trace, or trace.txt in the user's state folder for
// a start from the desktop menu, whose standard output lands in the
// desktop's log (behaviour choice 94).
#pragma once

#include <string>

#include "shell/folders.h"

// The user's state folder's trace.txt, or "" when there is no state folder.
std::string stateTracePath(const EnvironmentLookup& env);

// Points standard output at `path`, created or emptied (its folder created
// when missing). False after one line on standard error saying why.
bool sendTraceTo(const std::string& path);

// The trace's file as the messages name it: "standard output" or the path.
const std::string& traceDestination();
