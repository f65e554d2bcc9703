/*
 * Converts the desk settings to and from small lines of a name and a value, and moves that text to
 * and from a file. Reading starts from the settings already held and replaces just what the text
 * states validly, so a damaged or partial file costs only its bad lines. An empty path turns both
 * reading and writing into no-ops.
 */
#include "shell/desk_settings.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "platform/files.h"

namespace {

constexpr std::size_t MaxSettingsBytes = 4096;

// Pairs a name in the file with the switch it sets. Writer and parser both walk the table below,
// so a new switch needs only a row there.
struct Field {
    const char* name;
    bool DeskSettings::*value;
};
constexpr Field Fields[] = {
    {"panel", &DeskSettings::panelShown},
    {"wordcheck", &DeskSettings::wordCheck},
    {"unseen", &DeskSettings::unseenShown},
};

// Indexed by the numeric value of TurnPace, so the order here must match the enum.
constexpr const char* PaceNames[TurnPaceCount] = {"normal", "quick", "instant"};

}  // namespace

const char* paceName(TurnPace pace) {
    const int index = static_cast<int>(pace);
    return index >= 0 && index < TurnPaceCount ? PaceNames[index] : PaceNames[0];
}

std::string deskSettingsText(const DeskSettings& settings) {
    std::string text;
    for (const Field& field : Fields) text += std::string(field.name) + (settings.*field.value ? " 1\n" : " 0\n");
    text += std::string("pace ") + paceName(settings.pace) + "\n";
    text += "clock " + std::to_string(settings.clockMinutes) + "\n";
    return text;
}

// The defaults come in by value and are amended line by line, so a repeated name takes its last
// valid value. For example, "panel 0", "panel x" leaves the panel off.
DeskSettings parseDeskSettings(const std::string& text, DeskSettings defaults) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name, value;
        // A line with fewer than two words is skipped; words after the second are ignored.
        if (!(words >> name >> value)) continue;
        if (name == "clock") {
            // Compares text, not numbers, so "010" does not match 10 and the earlier value stays.
            for (const std::int16_t minutes : ClockChoices)
                if (value == std::to_string(minutes)) defaults.clockMinutes = minutes;
            continue;
        }
        if (name == "pace") {
            for (int pace = 0; pace < TurnPaceCount; ++pace)
                if (value == PaceNames[pace]) defaults.pace = static_cast<TurnPace>(pace);
            continue;
        }
        if (value != "0" && value != "1") continue;
        for (const Field& field : Fields)
            if (name == field.name) defaults.*field.value = value == "1";
    }
    return defaults;
}

void readDeskSettings(KeptDeskSettings& desk) {
    const std::string& settingsPath = desk.path;
    if (settingsPath.empty()) return;
    std::string text;
    const std::string problem = kit::readRegularFile(settingsPath.c_str(), MaxSettingsBytes, text);
    if (!problem.empty()) {
        // A missing file is normal and passes silently; other failures are reported, and the
        // settings stay as they were.
        if (!kit::isMissingFileReason(problem))
            std::fprintf(stderr, "lexitura: ignoring %s: %s\n", settingsPath.c_str(), problem.c_str());
        return;
    }
    desk.settings = parseDeskSettings(text, desk.settings);
}

void writeDeskSettings(const KeptDeskSettings& desk) {
    const std::string& settingsPath = desk.path;
    if (settingsPath.empty()) return;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(settingsPath).parent_path();
    // A bare file name has no parent folder, so there is nothing to create.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    // If the folder could not be made, the write is not tried and the folder's error is the one
    // reported.
    std::string why = error ? error.message() : kit::writeFileAtomically(settingsPath, deskSettingsText(desk.settings));
    if (!why.empty())
        std::fprintf(stderr, "lexitura: cannot save the panel settings in %s: %s\n", settingsPath.c_str(), why.c_str());
}
