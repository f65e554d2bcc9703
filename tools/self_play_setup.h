// What the self-play tools set up before the games: the language loaded by
// the game's own loaders in the game folder, and the players named on the
// command line.
#pragma once

#include <string>

#include "opponent/opponent_language.h"
#include "tools/self_play_game.h"

// Makes gameDir the current directory and loads the language with the code
// given ("ita", "eng"), and into `words` its word indexes (built now) and
// its leave table, the trace silenced. False (with the reason) on an unknown
// code or folder.
bool loadSelfPlayLanguage(const std::string& gameDir, const std::string& code, OpponentLanguage& words,
                          std::string& problem);

// A player by name: "greedy" (by score alone), "equity" (the loaded
// language's leave table, `languageLeave`) or the path of a leave file.
// False with the reason when the file cannot be read or does not parse.
bool selfPlayerNamed(const std::string& name, const RackLeave& languageLeave, SelfPlayer& player, std::string& problem);

// Reads a leave file; false when it is missing or does not parse.
bool readLeaveFile(const std::string& path, RackLeave& table);
