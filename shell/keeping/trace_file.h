// Where the trace goes: standard output (a terminal start, and every test),
// or a file named with --trace, or trace.txt in the user's state folder for
// a start from the desktop menu, whose standard output lands in the
// desktop's log (behaviour choice 94).
#pragma once

#include <string>

#include "shell/keeping/folders.h"

// The user's state folder's trace.txt, or "" when there is no state folder.
std::string stateTracePath(const EnvironmentLookup& env);

// Who named the trace's file. A file named on the command line is opened as
// named; the state folder's trace.txt only as a regular file of its own: a
// link there is not followed, and a named pipe or a device is never waited
// on nor written (behaviour choice 130).
enum class TraceFileOrigin { CommandLine, StateFolder };

// Points standard output at `path`, created or emptied (its folder created
// when missing). False after one line on standard error saying why; for the
// state folder's file the line says the trace stays on standard output.
bool sendTraceTo(const std::string& path, TraceFileOrigin origin = TraceFileOrigin::CommandLine);
