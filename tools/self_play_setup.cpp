// Loading the language and naming the players.
#include "tools/self_play_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "lang/language.h"
#include "lang/language_resources.h"
#include "lang/tile_bag.h"
#include "opponent/opponent_language.h"

bool readLeaveFile(const std::string& path, RackLeave& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    return parseRackLeave(text.str().c_str(), table);
}

// The language is looked up before anything global changes, so an unknown code leaves the working
// directory and stdout as they were.
bool loadSelfPlayLanguage(const std::string& gameDir, const std::string& code, OpponentLanguage& words,
                          std::string& problem) {
    int language = -1;
    for (int index = 0; index < LanguageCount; ++index)
        if (code == LanguageCodes[index]) language = index;
    if (language < 0) {
        problem = "unknown language " + code + " (ita or eng)";
        return false;
    }
    // The change lasts for the whole process: a relative leave file path read after this call
    // resolves inside gameDir, not the folder the tool was started from.
    if (chdir(gameDir.c_str()) != 0) {
        problem = "cannot enter the game folder " + gameDir;
        return false;
    }
    // The loaders write their trace; the tools print a report instead.
    std::fflush(stdout);
    // Redirection works on the descriptor, so buffered text must be flushed on both sides of it:
    // before, or earlier output would be lost to /dev/null, and after loading, or the trace left
    // in the buffer would appear once stdout is restored.
    const int saved = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    const LanguageIndex loaded =
        switchLanguage(static_cast<std::int16_t>(language), static_cast<std::int16_t>(language));
    words = openOpponentLanguage(loaded);
    fullLexicon(words);  // the indexes, built before the games begin
    commonLexicon(words);
    std::fflush(stdout);
    if (saved >= 0) {
        dup2(saved, STDOUT_FILENO);
        close(saved);
    }
    return true;
}

// Fixed names are tried before the path, so a leave file called "equity" needs a path such as
// "./equity". Only the fields a name needs are set and the flags are never cleared, so pass a
// fresh player.
bool selfPlayerNamed(const std::string& name, const RackLeave& languageLeave, SelfPlayer& player,
                     std::string& problem) {
    player.name = name;
    if (name == "greedy") {
        player.leave = RackLeave{};
        return true;
    }
    if (name == "novice") {
        player.novice = true;
        return true;
    }
    if (name == "equity") {
        player.leave = languageLeave;
        return true;
    }
    // A name's index becomes its PlayLevel, so the order must follow the enum: "strong" is at 2
    // and gives the level of value 2.
    const char* levels[PlayLevelCount] = {"beginner", "casual", "strong", "champion"};
    for (int level = 0; level < PlayLevelCount; ++level)
        if (name == levels[level]) {
            player.leave = languageLeave;
            player.levelled = true;
            player.level = static_cast<PlayLevel>(level);
            return true;
        }
    if (!readLeaveFile(name, player.leave)) {
        problem = "cannot read the leave file " + name;
        return false;
    }
    return true;
}
