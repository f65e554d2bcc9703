// The script of a person who asks for the hint (one press shows it, the
// next sets it up) and lays it, twice, then exchanges, from frame 10 for
// as long as a game lasts. Frames that come while another seat is to move
// do nothing, and a headless game from afar waits in them for the table.
#pragma once

#include <string>

namespace net_testing {

// `first`, when given, is said on frame 5 (HOST, JOIN code...).
inline std::string hintingScript(const std::string& first = "") {
    std::string script = first.empty() ? "" : "5 " + first + "\n";
    int frame = 10;
    for (int cycle = 0; cycle < 1500; ++cycle)
        for (const char* buttons :
             {"HINT", "", "HINT", "", "CROSS", "", "HINT", "", "HINT", "", "CROSS", "", "R", "R TRIANGLE", "R", ""})
            script += std::to_string(frame++) + (*buttons != '\0' ? " " : "") + buttons + "\n";
    return script;
}

}  // namespace net_testing
