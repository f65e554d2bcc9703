// The real program as the tests start it: the staged game, headless, on the
// game folder "game" with the button script "script.txt" of the current
// directory (a ScratchDir).
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/test_support.h"

namespace shell_testing {

inline const std::string GameProgram = LEXITURA_GAME_DIR "/lexitura";

// The built game folder's data (the full word lists, the pictures) copied to
// "game", set to start in `language` ("0" Italian, "1" English).
inline void copyBuiltGameFolder(const std::string& language) {
    std::filesystem::create_directories("game");
    for (const char* part : {"sys", "img"})
        std::filesystem::copy(std::string(LEXITURA_GAME_DIR) + "/" + part, std::string("game/") + part,
                              std::filesystem::copy_options::recursive);
    testing_support::writeFile("game/sys/lang.cfg", language);
}

// The command line of such a run; `options` follow the script's.
inline std::string headlessCommand(const std::string& options = "") {
    return GameProgram + " --headless --data game --script script.txt" + options;
}

// Runs it through the shell, `environment` ("NAME=value ...") before it;
// returns its exit status and fills the outputs.
inline int runHeadless(const std::string& options, std::string* out, std::string* err,
                       const std::string& environment = "") {
    return testing_support::runCommand(environment + headlessCommand(options), out, err);
}

}  // namespace shell_testing
