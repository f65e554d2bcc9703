/*
 * Turns the argument list into settings for the run, or into one error text. Options are read left
 * to right and each value is checked as it is met, so the first bad one ends the parse. Rules that
 * involve several options wait until the whole list is read, which leaves the player free to give
 * them in any order. The button script is opened last, and only for a headless run.
 */
#include "shell/command_line.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless_script.h"

namespace {

// The usage text spells this limit out as "from 1 to 8", so the two have to change together.
constexpr int MaxScale = 8;

// A whole decimal integer, optionally signed; nothing else in the text.
bool parseInteger(const std::string& text, long long& value) {
    if (text.empty()) return false;
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll reports an out-of-range number only through errno and does not clear it on success,
    // so an old error would otherwise refuse a good number.
    errno = 0;
    const long long parsed = std::strtoll(begin, &end, 10);
    if (errno != 0 || *end != '\0' || end == begin) return false;
    // strtoll skips leading white space, so " 5" passes the tests above; looking at the first
    // character refuses it.
    if (!(text[0] == '-' || text[0] == '+' || (text[0] >= '0' && text[0] <= '9'))) return false;
    value = parsed;
    return true;
}

// The output is assigned only on success. An empty file counts as read and gives an empty string,
// because only a bad input stream is a failure once the file is open.
bool readWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    bytes = text.str();
    return true;
}

}  // namespace

std::string usageText() {
    return "usage: lexitura [options]\n"
           "  --data DIR      the game folder (default: the executable's, or the installed data)\n"
           "  --scale K       window size 480K x 272K, K from 1 to 8 (default 2)\n"
           "  --fullscreen    start in full screen (F11 toggles it)\n"
           "  --headless      no window: buttons from --script, pictures on request\n"
           "  --script FILE   headless: the button script\n"
           "  --shot F=FILE   headless: write the picture of frame F as PNG (may repeat)\n"
           "  --time S        headless: calendar time at the start, in seconds\n"
           "  --help          this text\n"
           "keys: arrows = direction pad, Z or Enter = CROSS, X = CIRCLE, A = SQUARE, S = TRIANGLE,\n"
           "      Q = L, W = R, Space = START, V = SELECT, F11 full screen, F12 screenshot;\n"
           "      Escape = CIRCLE on the title screens, START during a game\n"
           "exit status: 0 normal end, 1 a data file could not be loaded, 2 a bad command line\n"
           "      or script, 3 no window could be opened (no display), 4 the trace or a picture\n"
           "      could not be written, 5 an unexpected internal error\n";
}

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& line = result.line;
    std::string scriptPath;
    // These two remember that a headless option was seen and which came last: "--script a --time
    // 0" without --headless is reported as "--time needs --headless".
    bool headlessOnlyGiven = false;
    std::string headlessOnlyOption;

    // Returns a copy of the result, so a refused line still carries the options stored before the
    // error; only the ok flag tells whether they may be used.
    auto refuse = [&](const std::string& why) {
        result.ok = false;
        result.error = why;
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto takesValue = option == "--data" || option == "--scale" || option == "--script" || option == "--shot" ||
                          option == "--time";
        // Must come before the next argument is read, or an option at the end of the list would
        // index past it. The value is taken whatever it looks like: "--data --headless" names a
        // folder called "--headless".
        if (takesValue && i + 1 >= args.size()) return refuse(option + " needs a value");
        const std::string value = takesValue ? args[i + 1] : std::string();
        if (takesValue) ++i;

        if (option == "--data") {
            if (value.empty()) return refuse("--data needs a folder");
            line.dataDir = value;
        } else if (option == "--scale") {
            long long scale = 0;
            if (!parseInteger(value, scale) || scale < 1 || scale > MaxScale)
                return refuse("--scale wants a whole number from 1 to " + std::to_string(MaxScale) + ", not \"" +
                              value + "\"");
            line.kit.scale = static_cast<int>(scale);
        } else if (option == "--fullscreen") {
            line.kit.fullscreen = true;
        } else if (option == "--headless") {
            line.kit.headless = true;
        } else if (option == "--script") {
            if (value.empty()) return refuse("--script needs a file");
            scriptPath = value;
            headlessOnlyGiven = true;
            headlessOnlyOption = option;
        } else if (option == "--shot") {
            // The first equals sign splits the value, so the file name may hold more of them:
            // "12=a=b.png" is frame 12 and file "a=b.png".
            const std::size_t equals = value.find('=');
            long long frame = -1;
            // The number parser accepts signs, and "-0" would pass the test for a negative frame,
            // so a leading sign is refused separately.
            if (equals == std::string::npos || !parseInteger(value.substr(0, equals), frame) || frame < 0 ||
                value[0] == '-' || value[0] == '+')
                return refuse("--shot wants F=FILE with F a frame number from 0, not \"" + value + "\"");
            const std::string file = value.substr(equals + 1);
            if (file.empty()) return refuse("--shot " + value + " names no file");
            // The game runs in its own folder; the picture goes where the player asked.
            line.kit.shots.push_back({static_cast<long>(frame), std::filesystem::absolute(file).string()});
            headlessOnlyGiven = true;
            headlessOnlyOption = option;
        } else if (option == "--time") {
            long long seconds = 0;
            if (!parseInteger(value, seconds)) return refuse("--time wants whole seconds, not \"" + value + "\"");
            line.kit.startTime = seconds;
            headlessOnlyGiven = true;
            headlessOnlyOption = option;
        } else if (option == "--help") {
            line.help = true;
        } else {
            return refuse("unknown option \"" + option + "\"");
        }
    }

    // Help skips the checks below, so "--help --time 0" succeeds without --headless and no script
    // is opened. A bad option anywhere in the list has already been refused.
    if (line.help) {
        result.ok = true;
        return result;
    }
    if (headlessOnlyGiven && !line.kit.headless) return refuse(headlessOnlyOption + " needs --headless");

    if (line.kit.headless) {
        std::string scriptText;  // no script: nothing held, quit after frame 0
        if (!scriptPath.empty() && !readWholeFile(scriptPath, scriptText))
            return refuse("cannot read the script \"" + scriptPath + "\"");
        std::string why;
        // Runs for an empty text too, so a headless run without a script goes through the same
        // setup.
        if (!kit::applyHeadlessScript(scriptText, line.kit, why)) return refuse(scriptPath + ": " + why);
    }

    result.ok = true;
    return result;
}
