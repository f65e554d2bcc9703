// The menu texts of the current language, one entry per line of sys/lang/mnu.*.
#pragma once

#include <string>
#include <vector>

// Entries 0..15 are in use (titles, options labels, game screen labels).
constexpr int MenuStringsInUse = 16;
inline std::vector<std::string> MenuStrings;

// Rebuilds MenuStrings from the current language's menu file. A missing file
// or one with fewer than 16 usable lines ends the program through the
// load-failure box.
void loadMenuStrings();
