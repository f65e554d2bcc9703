// The player's choices about the window around the game: whether the
// companion panel is shown, whether it checks the words of the move being
// set up, whether it lists the unseen tiles, and the pace of the computer's
// turns. Kept in panel.cfg beside the language setting (the game folder's
// sys/, or the user's configuration folder for an installed game), one
// "name 0|1" a line, "pace normal|quick|instant" and "clock 5|10|25|50".
#pragma once

#include <string>

#include "core/timed_game.h"
#include "opponent/turn_pacing.h"

struct DeskSettings {
    bool panelShown = true;
    bool wordCheck = true;
    bool unseenShown = false;
    TurnPace pace = TurnPace::Normal;
    // A timed game's time for each seat, one of ClockChoices ("clock 10").
    std::int16_t clockMinutes = DefaultClockMinutes;
};

// The pace's word in the file ("normal", "quick", "instant").
const char* paceName(TurnPace pace);

// The settings a run holds (a Session's `desk`) and the file they are kept
// in; an empty path: nowhere (the choices hold for the run only).
struct KeptDeskSettings {
    DeskSettings settings;
    std::string path;
};

// Reads the file into desk.settings; a missing or unreadable file, or a
// line it does not know, leaves what they were.
void readDeskSettings(KeptDeskSettings& desk);
// Writes desk.settings; a failure is one line on standard error.
void writeDeskSettings(const KeptDeskSettings& desk);

// The text of the file and back, for the two above and the tests.
std::string deskSettingsText(const DeskSettings& settings);
DeskSettings parseDeskSettings(const std::string& text, DeskSettings defaults);
