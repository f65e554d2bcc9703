// The shared command line.
#include "tools/self_play_options.h"

#include <cstring>

#include "platform/integer_text.h"

namespace {

// True for a number from 1 to limit. The limits also keep the later casts to int exact, and 30000
// for --turns fits the 16-bit turn counters of SelfPlayGame.
bool positive(const std::string& text, long long limit, long long& value) {
    return kit::parseInteger(text, value) && value >= 1 && value <= limit;
}

}  // namespace

// Reads the arguments as option and value pairs after the program name. Options not given keep the
// defaults of SelfPlayCommand, a repeated one takes its last value, and on failure the options
// read before the bad one stay set in command.
bool parseSelfPlayCommand(int argc, char** argv, SelfPlayCommand& command, std::string& problem) {
    for (int at = 1; at < argc; ++at) {
        const std::string option = argv[at];
        // Each option takes a value, so a last argument standing alone is refused before its name
        // is looked at.
        if (at + 1 >= argc) {
            problem = option + " needs a value";
            return false;
        }
        const std::string value = argv[++at];
        long long number = 0;
        // The checked branches put the store behind && and end it with a comma and true, so a
        // value that fails its check is not stored.
        bool good = true;
        if (option == "--language")
            command.language = value;
        else if (option == "--game-dir")
            command.gameDir = value;
        else if (option == "--first")
            command.first = value;
        else if (option == "--second")
            command.second = value;
        else if (option == "--simulate")
            good = (value == "jokers" || value == "tiles") && (command.simulate = value, true);
        else if (option == "--output")
            command.output = value;
        else if (option == "--games")
            good = positive(value, 1000000, number) && (command.games = static_cast<int>(number), true);
        else if (option == "--jobs")
            good = positive(value, 256, number) && (command.workers = static_cast<int>(number), true);
        else if (option == "--turns")
            good = positive(value, 30000, number) && (command.maxTurns = static_cast<int>(number), true);
        else if (option == "--rounds")
            good = positive(value, 100, number) && (command.rounds = static_cast<int>(number), true);
        else if (option == "--horizon")
            good = positive(value, 10, number) && (command.horizon = static_cast<int>(number), true);
        else if (option == "--seed")
            good = kit::parseInteger(value, number) && number >= 0 &&
                   (command.seed = static_cast<std::uint64_t>(number), true);
        else {
            problem = "unknown option " + option;
            return false;
        }
        if (!good) {
            problem = "bad value for " + option + ": " + value;
            return false;
        }
    }
    return true;
}
