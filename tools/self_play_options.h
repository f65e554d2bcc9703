// The command line the self-play tools share.
#pragma once

#include <cstdint>
#include <string>

struct SelfPlayCommand {
    std::string language = "ita";
    std::string gameDir;
    std::string first = "equity";  // the fit starts from "greedy" unless told
    std::string second = "greedy";
    int games = 2000;  // rounded up to whole pairs
    int workers = 8;
    int maxTurns = 200;
    int rounds = 3;                   // the fit only
    int horizon = 1;                  // the fit only: the next turns counted
    std::string simulate = "jokers";  // the fit only: the tiles valued by drawn racks, "jokers" or "tiles"
    std::string output;               // the fit only: the leave file to write
    std::uint64_t seed = 1;
};

// Parses --language, --games, --seed, --jobs, --turns, --first, --second,
// --game-dir and (for the fit) --rounds, --horizon, --simulate, --output. False with the reason on
// an unknown option or a bad number.
bool parseSelfPlayCommand(int argc, char** argv, SelfPlayCommand& command, std::string& problem);
