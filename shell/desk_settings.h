// The player's choices about the window around the game: whether the
// companion panel is shown, whether it checks the words of the move being
// set up, and whether it lists the unseen tiles. Kept in panel.cfg beside
// the language setting (the game folder's sys/, or the user's configuration
// folder for an installed game), one "name 0|1" a line.
#pragma once

#include <string>

struct DeskSettings {
    bool panelShown = true;
    bool wordCheck = true;
    bool unseenShown = false;
};

inline DeskSettings deskSettings;

// Where the file is read from and written to; empty: nowhere (the choices
// hold for the run only).
void setDeskSettingsFile(const std::string& path);

// Reads the file into deskSettings; a missing or unreadable file, or a line
// it does not know, leaves the defaults.
void readDeskSettings();
// Writes deskSettings; a failure is one line on standard error.
void writeDeskSettings();

// The text of the file and back, for the two above and the tests.
std::string deskSettingsText(const DeskSettings& settings);
DeskSettings parseDeskSettings(const std::string& text, DeskSettings defaults);
