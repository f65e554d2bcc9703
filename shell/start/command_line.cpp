/*
 * Turns the argument list into a CommandLine by looking each option up in a table and calling the
 * function its row points to. That function checks the value, if the option takes one, and writes
 * through a shared Reading into the result, or returns the reason for refusing it. Rules about
 * several options together mostly wait until the loop has ended, so they hold whatever the order
 * of the arguments. A headless run then has its script read and applied, and its picture requests
 * are compared with the frame at which the script quits. The usage text is built from the same
 * table.
 */
#include "shell/start/command_line.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "net/message.h"
#include "platform/files.h"
#include "platform/headless_script.h"
#include "platform/integer_text.h"

namespace {

// The --scale row of Options spells this bound out as 8, so the two change together.
constexpr int MaxScale = 8;
// The headless clock adds the frame's second to the start time; with frames
// below 10^18 this bound keeps the sum far inside 64 bits (about 31 million
// years either side of 1970): behaviour choice 30.
constexpr long long MaxStartTime = 999999999999999;
// A script is a few lines a button change; a long soak's runs to a few MiB.
constexpr std::size_t MaxScriptBytes = 16 * kit::MiB;

// The command line as its options leave it, before the checks that look at
// all of them together.
struct Reading {
    // Refers into the CommandLineResult being built, which must outlive the Reading.
    CommandLine& line;
    // Only noted while the options are read; the file is opened after the loop, once --headless is
    // known to be there. A repeated --script replaces the earlier one.
    std::string scriptPath;
    std::string headlessOnlyOption;  // the last headless-only option given, if any
};

// Applies one option with its value (empty for an option without one);
// returns why the value is refused, or "" when it is taken.
using ApplyOption = std::string (*)(Reading& reading, const std::string& value);

// One row serves both the parser and the usage text. valueName decides whether the parser takes a
// further argument, so a row with a value name here needs an apply function that reads its value.
struct Option {
    const char* name;
    const char* valueName;  // in the usage text; null for an option without a value
    const char* help;
    // Looked at only after the last argument, so --headless may come before or after the option
    // that needs it.
    bool headlessOnly;
    ApplyOption apply;
};

std::string applyData(Reading& reading, const std::string& value) {
    if (value.empty()) return "--data needs a folder";
    reading.line.dataDir = value;
    return "";
}

std::string applyScale(Reading& reading, const std::string& value) {
    long long scale = 0;
    // The range is tested on the long long, before the cast below: 4294967298 cut to 32 bits would
    // be 2 and look like a good scale.
    if (!kit::parseInteger(value, scale) || scale < 1 || scale > MaxScale)
        return "--scale wants a whole number from 1 to " + std::to_string(MaxScale) + ", not \"" + value + "\"";
    reading.line.kit.scale = static_cast<int>(scale);
    // Tells an asked-for scale from the default, which `--scale 2` would otherwise look just like.
    reading.line.kit.scaleAsked = true;
    return "";
}

std::string applyFullscreen(Reading& reading, const std::string&) {
    reading.line.kit.fullscreen = true;
    return "";
}

std::string applyHeadless(Reading& reading, const std::string&) {
    reading.line.kit.headless = true;
    return "";
}

std::string applyTouchNames(Reading& reading, const std::string&) {
    reading.line.kit.touchNames = true;
    return "";
}

std::string applyScript(Reading& reading, const std::string& value) {
    if (value.empty()) return "--script needs a file";
    reading.scriptPath = value;
    return "";
}

// --shot and --panel-shot: F=FILE, the picture of frame F.
std::string applyShotOf(Reading& reading, const std::string& value, const std::string& option, bool panel) {
    // The first equals sign splits the value, so the file name may hold others: `12=a=b.png` is
    // frame 12 and the file a=b.png.
    const std::size_t equals = value.find('=');
    long long frame = -1;
    // The signs are refused by themselves because -0 is 0 and would get past `frame < 0`. Reading
    // value[0] is fine here: an equals sign was found, so the value is not empty.
    if (equals == std::string::npos || !kit::parseInteger(value.substr(0, equals), frame) || frame < 0 ||
        value[0] == '-' || value[0] == '+')
        return option + " wants F=FILE with F a frame number from 0, not \"" + value + "\"";
    const std::string file = value.substr(equals + 1);
    if (file.empty()) return option + " " + value + " names no file";
    // The game runs in its own folder; the picture goes where the player asked.
    std::error_code noFolder;
    // Passing an error code makes a failure come back as a message to the player instead of an
    // exception. The picture need not exist yet; the path is only completed.
    const std::filesystem::path absolute = std::filesystem::absolute(file, noFolder);
    if (noFolder)
        return option + " " + value + ": the current folder cannot be found (" + noFolder.message() +
               "); give the picture's full path";
    // Appended, so a repeated option adds a picture where a repeated --scale replaces the number.
    // Both kinds of picture share the list and `panel` tells them apart.
    reading.line.kit.shots.push_back({static_cast<long>(frame), absolute.string(), panel});
    return "";
}

std::string applyShot(Reading& reading, const std::string& value) {
    return applyShotOf(reading, value, "--shot", false);
}

std::string applyPanelShot(Reading& reading, const std::string& value) {
    return applyShotOf(reading, value, "--panel-shot", true);
}

std::string applyTime(Reading& reading, const std::string& value) {
    long long seconds = 0;
    // Both ends of the range are taken, and so are negative times, which lie before 1970.
    if (!kit::parseInteger(value, seconds) || seconds < -MaxStartTime || seconds > MaxStartTime)
        return "--time wants whole seconds from -" + std::to_string(MaxStartTime) + " to " +
               std::to_string(MaxStartTime) + ", not \"" + value + "\"";
    reading.line.kit.startTime = seconds;
    return "";
}

std::string applyTrace(Reading& reading, const std::string& value) {
    if (value.empty()) return "--trace needs a file, or - for standard output";
    // A lone dash needs no case of its own: it is stored like a path and means standard output, as
    // the default does.
    reading.line.tracePath = value;
    return "";
}

std::string applyFromDesktop(Reading& reading, const std::string&) {
    // Sets a flag beside tracePath and leaves the path as it is, so whoever opens the trace has
    // both to look at.
    reading.line.traceToStateFolder = true;
    return "";
}

// The game runs in its own folder: a relative path is taken from where the
// player started it.
std::string absolutePath(const std::string& option, const std::string& value, std::string& path) {
    std::error_code noFolder;
    // On failure `path` keeps its old value, since it is assigned only after the error check.
    const std::filesystem::path absolute = std::filesystem::absolute(value, noFolder);
    if (noFolder)
        return option + " " + value + ": the current folder cannot be found (" + noFolder.message() +
               "); give the full path";
    path = absolute.string();
    return "";
}

std::string applyStateDir(Reading& reading, const std::string& value) {
    // An empty stateDir stands for the default, so an empty value is refused rather than quietly
    // read as that.
    if (value.empty()) return "--state-dir needs a folder";
    return absolutePath("--state-dir", value, reading.line.stateDir);
}

std::string applyContinue(Reading& reading, const std::string&) {
    reading.line.continueGame = true;
    return "";
}

std::string applyReplay(Reading& reading, const std::string& value) {
    // A replayPath that is not empty is how parseCommandLine later knows that --replay was given,
    // so an empty value must not get through.
    if (value.empty()) return "--replay needs a game record's file";
    return absolutePath("--replay", value, reading.line.replayPath);
}

std::string applyHost(Reading& reading, const std::string&) {
    // netRole doubles as the record that one of the three options was seen. The second one is
    // refused in either order, and so is the same one given twice.
    if (reading.line.netRole != CommandLine::NetRole::None) return "--host, --join and --watch cannot go together";
    reading.line.netRole = CommandLine::NetRole::Host;
    return "";
}

std::string applyCode(Reading& reading, const std::string& value, CommandLine::NetRole role, const char* option) {
    if (reading.line.netRole != CommandLine::NetRole::None) return "--host, --join and --watch cannot go together";
    // An empty result means the text was no game code. What is kept is the form readGameCode
    // returns, not what the player typed.
    reading.line.netCode = readGameCode(value);
    if (reading.line.netCode.empty())
        return std::string(option) +
               " wants a game's code of 8 letters and digits as the host shows it (ABCD-2345), not \"" + value + "\"";
    // Set last, so a refused code leaves the role at None.
    reading.line.netRole = role;
    return "";
}

std::string applyJoin(Reading& reading, const std::string& value) {
    return applyCode(reading, value, CommandLine::NetRole::Join, "--join");
}

std::string applyWatch(Reading& reading, const std::string& value) {
    return applyCode(reading, value, CommandLine::NetRole::Watch, "--watch");
}

std::string applyServer(Reading& reading, const std::string& value) {
    // The last colon splits the value, so the host may hold colons itself: `::1:4223` gives the
    // host ::1 and the port 4223. A colon in first place leaves no host and is refused.
    const std::size_t colon = value.rfind(':');
    long long port = 0;
    if (colon == std::string::npos || colon == 0 || !kit::parseInteger(value.substr(colon + 1), port) || port < 1 ||
        port > 65535)
        return "--server wants HOST:PORT, the messaging server's WebSocket, not \"" + value + "\"";
    reading.line.netHost = value.substr(0, colon);
    reading.line.netPort = static_cast<int>(port);
    // Set even when the value equals the default address, which netHost and netPort alone could
    // not show.
    reading.line.netServerGiven = true;
    return "";
}

std::string applyHeartbeat(Reading& reading, const std::string& value) {
    long long ms = 0;
    // The upper bound is one hour, 60 x 60 x 1000 ms; by the rule in the help text, silence then
    // counts as away after three hours. The default of 15000 makes that 45 seconds.
    if (!kit::parseInteger(value, ms) || ms < 1 || ms > 3600000)
        return "--heartbeat wants milliseconds from 1 to 3600000, not \"" + value + "\"";
    reading.line.netHeartbeatMs = ms;
    return "";
}

std::string applyHelp(Reading& reading, const std::string&) {
    // Parsing goes on after this, so an unknown option or a bad value later in the line is still
    // refused.
    reading.line.help = true;
    return "";
}

// Every option, in the order the usage text lists them.
constexpr Option Options[] = {
    {"--data", "DIR", "the game folder (default: the executable's, or the installed data)", false, applyData},
    {"--scale", "K", "window size 480K x 272K, K from 1 to 8 (default 2)", false, applyScale},
    {"--fullscreen", nullptr, "start in full screen (F11 toggles it)", false, applyFullscreen},
    {"--headless", nullptr, "no window: buttons from --script, pictures on request", false, applyHeadless},
    {"--script", "FILE", "headless: the button script", true, applyScript},
    {"--shot", "F=FILE", "headless: write the picture of frame F as PNG (may repeat)", true, applyShot},
    {"--panel-shot", "F=FILE", "headless: the same of the companion panel (320x272; may repeat)", true, applyPanelShot},
    {"--time", "S", "headless: calendar time at the start, in seconds", true, applyTime},
    {"--touch-names", nullptr, "headless: the panel names the page's touch buttons, as the page showing them does",
     true, applyTouchNames},
    {"--trace", "FILE", "write the trace to FILE, replaced at each start (default -: standard output)", false,
     applyTrace},
    {"--from-desktop", nullptr, "started from the desktop menu: the trace to trace.txt in the state folder", false,
     applyFromDesktop},
    {"--state-dir", "DIR", "where the game is kept and its records go (headless: none unless given)", false,
     applyStateDir},
    {"--continue", nullptr, "continue the kept game instead of showing the title", false, applyContinue},
    {"--replay", "FILE", "step through a game record (Left/Right) instead of showing the title", false, applyReplay},
    {"--host", nullptr, "host a game for players on other machines: its code is shown", false, applyHost},
    {"--join", "CODE", "take a seat in the game with this code", false, applyJoin},
    {"--watch", "CODE", "follow the game with this code without a seat", false, applyWatch},
    {"--server", "HOST:PORT", "the messaging server's WebSocket (default 127.0.0.1:4223)", false, applyServer},
    {"--heartbeat", "MS",
     "a game from afar says it is there this often (default 15000); three times as long "
     "silent is away",
     false, applyHeartbeat},
    {"--help", nullptr, "this text", false, applyHelp},
};

// Matches the whole word only: `--scale=3` and `--sca` are both unknown. The pointer leads into
// the constant table and stays valid; null means no such option.
const Option* optionNamed(const std::string& name) {
    for (const Option& option : Options)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

// A new row in Options appears here by itself, in table order.
std::string usageText() {
    // The option and its value take 16 columns, then the help.
    constexpr std::size_t OptionColumns = 16;
    std::string text = "usage: lexitura [options]\n";
    for (const Option& option : Options) {
        std::string synopsis = option.name;
        if (option.valueName != nullptr) synopsis += std::string(" ") + option.valueName;
        // Pads to the column but leaves at least one space: `--data DIR` has 10 characters and
        // grows to 16, while `--panel-shot F=FILE` has 19 and grows to 20, pushing its help one
        // column block to the right.
        synopsis.resize(std::max(synopsis.size() + 1, OptionColumns), ' ');
        text += "  " + synopsis + option.help + "\n";
    }
    // Fixed text, unlike the rows above: a changed key or exit status has to be written here as
    // well.
    text +=
        "keys: arrows = direction pad, Z or Enter = CROSS, X or O = CIRCLE, A = SQUARE, S = TRIANGLE,\n"
        "      Q = L, W = R, Space = START, V = SELECT, F11 full screen, F12 screenshot,\n"
        "      Tab the companion panel, C its word check, U its unseen tiles;\n"
        "      Escape = CIRCLE on the title screens and in a replay, START during a game\n"
        "exit status: 0 normal end, 1 a data file could not be loaded, 2 a bad command line\n"
        "      or script, 3 no window could be opened (no display), 4 the trace or a picture\n"
        "      could not be written, 5 an unexpected internal error, 6 the display was lost\n";
    return text;
}

// The first problem ends the parse. `ok` starts false and is set at the two successful ends alone,
// so a new early return counts as a refusal unless it sets it.
CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    Reading reading{result.line, {}, {}};
    // A refused command line keeps what its options had set so far.
    auto refused = [&result](const std::string& why) {
        result.ok = false;
        result.error = why;
        return result;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        const Option* option = optionNamed(name);
        if (option == nullptr) return refused("unknown option \"" + name + "\"");
        std::string value;
        if (option->valueName != nullptr) {
            if (i + 1 >= args.size()) return refused(name + " needs a value");
            // The next argument is the value whatever it looks like, so `--data --help` names a
            // folder called --help. Advancing i keeps the loop from reading it again as an option.
            value = args[++i];
        }
        const std::string why = option->apply(reading, value);
        if (!why.empty()) return refused(why);
        if (option->headlessOnly) reading.headlessOnlyOption = name;
    }

    const CommandLine& line = result.line;
    // Help comes before the checks on combinations and before the script is read, so `--help
    // --script x` succeeds without --headless and opens no file.
    if (line.help) {
        result.ok = true;
        return result;
    }
    if (!reading.headlessOnlyOption.empty() && !line.kit.headless)  // behaviour choice 37
        return refused(reading.headlessOnlyOption + " needs --headless");
    // Each of the two replaces the title screen with its own start, so one run can follow only one
    // of them.
    if (line.continueGame && !line.replayPath.empty()) return refused("--continue and --replay cannot go together");
    if (line.netRole != CommandLine::NetRole::None && (line.continueGame || !line.replayPath.empty()))
        return refused("a game played from other machines cannot go with --continue or --replay");

    // Nothing is left to do for a run in a window: --script and the picture options have already
    // been refused there.
    if (line.kit.headless) {
        std::string scriptText;  // no script: nothing held, quit after frame 0
        if (!reading.scriptPath.empty()) {
            // The path is used as typed, since it is opened here, before the game moves to its own
            // folder.
            const std::string problem = kit::readRegularFile(reading.scriptPath.c_str(), MaxScriptBytes, scriptText);
            if (!problem.empty()) return refused("cannot read the script \"" + reading.scriptPath + "\": " + problem);
        }
        std::string why;
        // Called for an empty text too, and before the warnings, which need the quitFrame it
        // leaves in the kit options.
        if (!kit::applyHeadlessScript(scriptText, result.line.kit, why))
            return refused(reading.scriptPath + ": " + why);
        // The start-up presents frames 0 and 1 whatever the script says; the
        // loop then presents frames up to the one before the quit.
        const long quitFrame = result.line.kit.quitFrame;
        // A quit at frame 10 gives 9, so a picture of frame 9 is written and one of frame 10 gets
        // a warning. Quits at 0, 1 and 2 all give 1. A negative quitFrame brings no warning at
        // all.
        const long lastDrawn = std::max(quitFrame, 2L) - 1;
        for (const kit::Shot& shot : result.line.kit.shots)
            if (quitFrame >= 0 && shot.frame > lastDrawn)
                result.warnings.push_back(std::string(shot.panel ? "--panel-shot " : "--shot ") +
                                          std::to_string(shot.frame) + ": the run quits at frame " +
                                          std::to_string(quitFrame) + ", so frame " + std::to_string(shot.frame) +
                                          " is never drawn and its picture never written");
    }

    result.ok = true;
    return result;
}
