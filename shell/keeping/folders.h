// Where the game finds its data and where it keeps what it writes: its own
// folder when it can be written (the build's game folder, a copied folder),
// else the player's configuration and pictures folders (an installed game).
#pragma once

#include <functional>
#include <string>

#include "lang/language.h"

// The environment, as getenv gives it; tests pass their own.
using EnvironmentLookup = std::function<const char*(const char* name)>;
const char* processEnvironment(const char* name);

// The game folder when no --data is given: the executable's own folder when
// it holds the data (sys/), else `installedData` taken from the executable's
// folder (an installed game: games/ beside share/games/lexitura), else the
// executable's folder all the same.
std::string defaultGameFolder(const std::string& executableFolder, const std::string& installedData);
// True when that choice is the installed data: an installed game, which
// never writes under its installation.
bool runsInstalled(const std::string& executableFolder, const std::string& installedData);

// $XDG_CONFIG_HOME/lexitura, else $HOME/.config/lexitura; empty when neither
// is set (a relative XDG_CONFIG_HOME is ignored, as the base directory rules
// ask).
std::string userConfigFolder(const EnvironmentLookup& env);
// $XDG_STATE_HOME/lexitura, else $HOME/.local/state/lexitura: where the
// kept game and the game records live; empty when neither is set.
std::string userStateFolder(const EnvironmentLookup& env);
// The player's pictures folder: $XDG_PICTURES_DIR, else the one named in
// user-dirs.dirs, else ~/Pictures, the first that is an existing folder;
// else the user's configuration folder (empty when there is none).
std::string userPicturesFolder(const EnvironmentLookup& env);

// True when a file can be created in `folder`: tried for real with a
// temporary file, which is removed again. Permission bits alone would say
// yes to root on a read-only medium.
bool folderTakesFiles(const std::string& folder);

struct WriteLocations {
    LanguageSettingFiles language;
    std::string screenshotFolder = ".";
    bool announceScreenshots = false;
    // The kept game and the records: "state" in a writable game folder (a
    // portable game keeps everything beside it), else the user's state
    // folder; empty when there is none. Created when first written.
    std::string stateFolder = "state";
};
// With the game folder writable, everything stays in it; otherwise the
// setting goes to the user's configuration folder, screenshots to the
// pictures folder, each picture named on standard error, and the kept game
// to the user's state folder.
WriteLocations chooseWriteLocations(bool settingsFolderWritable, bool gameFolderWritable, const EnvironmentLookup& env);
