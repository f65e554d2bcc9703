// lexitura [options]: the game runs in its folder, so every data path is
// relative to it.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "lang/language.h"
#include "net/page_link.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "platform/process.h"
#include "shell/desk_settings.h"
#include "shell/frame_loop.h"
#include "shell/keeping/folders.h"
#include "shell/keeping/game_keeping.h"
#include "shell/keeping/output_check.h"
#include "shell/keeping/trace_file.h"
#include "shell/net/net_page.h"
#include "shell/net/net_settings.h"
#include "shell/panel/companion_panel.h"
#include "shell/replay/replay_session.h"
#include "shell/session.h"
#include "shell/start/command_line.h"

// The data folder seen from the executable once installed (set by the build).
#ifndef LEXITURA_INSTALLED_DATA
#define LEXITURA_INSTALLED_DATA ""
#endif

namespace {

// However the run ends, the game in progress is kept first.
int keepGameAndCheckOutputs(Session& session, int status) {
    keepingAtExit(session);
    return checkOutputsAtExit(status);
}

// The folder that holds the running executable.
std::string executableFolder() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::string();
    return self.parent_path().string();
}

int runProgram(Session& session, int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLineResult parsed = parseCommandLine(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "lexitura: %s\n%s", parsed.error.c_str(), usageText().c_str());
        return kit::ExitBadCommandLine;
    }
    for (const std::string& warning : parsed.warnings) std::fprintf(stderr, "lexitura: %s\n", warning.c_str());
    if (parsed.line.help) {
        std::fputs(usageText().c_str(), stderr);
        return 0;
    }

    // The trace's file is named from the folder the game was started in.
    const std::string tracePath = parsed.line.traceToStateFolder
                                      ? stateTracePath(processEnvironment)
                                      : (parsed.line.tracePath == "-" ? std::string() : parsed.line.tracePath);
    // A trace asked for by name that cannot be written stops the start; from
    // the desktop menu the game starts all the same, its trace on standard
    // output as before.
    const TraceFileOrigin traceOrigin =
        parsed.line.traceToStateFolder ? TraceFileOrigin::StateFolder : TraceFileOrigin::CommandLine;
    if (!tracePath.empty() && !sendTraceTo(tracePath, traceOrigin) && !parsed.line.traceToStateFolder)
        return kit::ExitOutputFailed;

    const bool installed = parsed.line.dataDir.empty() && runsInstalled(executableFolder(), LEXITURA_INSTALLED_DATA);
    const std::string folder = parsed.line.dataDir.empty()
                                   ? defaultGameFolder(executableFolder(), LEXITURA_INSTALLED_DATA)
                                   : parsed.line.dataDir;
    if (folder.empty()) {
        std::fputs("lexitura: cannot find the folder of the program; give it with --data DIR\n", stderr);
        return kit::ExitBadCommandLine;
    }
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "lexitura: cannot enter the game folder \"%s\": %s\n", folder.c_str(),
                     std::strerror(errno));
        return kit::ExitBadCommandLine;
    }

    // An installed game's folder is read-only: what the game writes goes to
    // the player's own folders instead (behaviour choice 16), and so it does
    // for root, who could write there (behaviour choice 93).
    const WriteLocations locations = chooseWriteLocations(!installed && folderTakesFiles("sys"),
                                                          !installed && folderTakesFiles("."), processEnvironment);
    session.languageFiles = locations.language;
    kit::KitOptions kitOptions = parsed.line.kit;
    kitOptions.screenshotDir = locations.screenshotFolder;
    kitOptions.announceScreenshots = locations.announceScreenshots;

    // The panel's choices are kept beside the language setting, and so are
    // the settings of games from other machines.
    const bool userSettings = !locations.language.userFile.empty();
    NetSettings netSettings;
    if (userSettings || locations.language.folderWritable) {
        const std::string& languageFile = userSettings ? locations.language.userFile : locations.language.folderFile;
        const std::string settingsFolder = std::filesystem::path(languageFile).parent_path().string();
        session.desk.path = settingsFolder + "/panel.cfg";
        netSettings = readNetSettings(settingsFolder + "/net.cfg", netSettings);
    }
    readDeskSettings(session.desk);
    if (parsed.line.netServerGiven) {
        netSettings.serverHost = parsed.line.netHost;
        netSettings.serverPort = parsed.line.netPort;
    }

    // A headless run keeps a game only where it is told to (behaviour choice 102).
    // A game played from other machines keeps the table's kept game and
    // record, the same on every machine, not this machine's own
    // (behaviour choice 195).
    const bool followsATable = parsed.line.netRole != CommandLine::NetRole::None;
    if (!followsATable && !parsed.line.stateDir.empty()) {
        setKeepingFolder(session.keeping, parsed.line.stateDir);
    } else if (!followsATable && !kitOptions.headless && !locations.stateFolder.empty()) {
        std::error_code noFolder;
        setKeepingFolder(session.keeping, std::filesystem::absolute(locations.stateFolder, noFolder).string());
    }
    {
        // A game from other machines asked for on the title keeps its
        // files in a folder of its own inside the state folder.
        std::error_code noFolder;
        const std::string stateFolder = !parsed.line.stateDir.empty() ? parsed.line.stateDir
                                        : kitOptions.headless || locations.stateFolder.empty()
                                            ? std::string()
                                            : std::filesystem::absolute(locations.stateFolder, noFolder).string();
        startNetPage(session.netPage, netSettings, stateFolder, kitOptions.headless);
    }
    // The kept game's flushes to the disk are made beside the frames, never
    // in one (behaviour choice 110).
    if (!session.keeping.folder.empty()) kit::setBackgroundFileWrites(true);
    readKeptGameAtStart(session.keeping);

    kit::setExitCheck([&session](int status) { return keepGameAndCheckOutputs(session, status); });
    kit::setDisplayLostHook([&session] { keepingAtExit(session); });
    kit::setStuckQuitStatus(statusOfAStuckQuit);
    kit::configure(kitOptions);
    // Headless, the panel is drawn only for a picture of it; a window shows
    // it as the player left it.
    bool panelShot = false;
    for (const kit::Shot& shot : kitOptions.shots) panelShot = panelShot || shot.panel;
    startCompanionPanel(session, kitOptions.headless ? panelShot : session.desk.settings.panelShown,
                        !kitOptions.headless);
    initPlatform();
    runStartupSequence(session);
    // A record that cannot be replayed was said; the title shows instead.
    if (!parsed.line.replayPath.empty()) openReplay(session, parsed.line.replayPath);
    // Without a kept game (or with one refused, which was said) the title shows.
    if (parsed.line.continueGame && !continueKeptGame(session) && session.keeping.problem.empty())
        std::fputs("lexitura: there is no kept game to continue; the title is shown instead\n", stderr);
    // A game from other machines in a window (or the page) keeps the seat's
    // token and the table's end in a folder of the player's state folder,
    // apart from this machine's own kept game (behaviour choice 230).
    CommandLine netLine = parsed.line;
    if (followsATable && netLine.stateDir.empty() && !kitOptions.headless && !locations.stateFolder.empty()) {
        std::error_code noFolder;
        netLine.stateDir = (std::filesystem::absolute(locations.stateFolder, noFolder) / "net").string();
    }
    // The host's link names the page where the settings say it is served.
    if (pageAddressReads(netSettings.pageBase)) netLine.netPage = netSettings.pageBase;
    // A game played from other machines (--join, --watch) connects before the first frame.
    startNetPlay(session, netLine);
    runFrameLoop(session);
    kit::exitProgram(0);
}

}  // namespace

int main(int argc, char** argv) {
    // Before anything opens a file or a connection: a closed standard
    // stream must not lend its number to one (behaviour choice 19).
    kit::guardStandardDescriptors();
    kit::installQuitSignals();
#ifdef LEXITURA_WINDOW_TEST_SEAMS
    kit::enableWindowTestSeams();  // the window test's build of the program only
#endif
    // Nothing is thrown for control; whatever still arrives here is a fault
    // of our own or an exhausted machine: one line and a status of its own
    // (behaviour choice 18).
    try {
        // The program's one Session, for the whole run: the frame loop
        // passes it down. The exit checks reach it while exitProgram runs.
        Session session;
        return runProgram(session, argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("lexitura: out of memory\n", stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lexitura: internal error: %s\n", error.what());
    } catch (...) {
        std::fputs("lexitura: internal error\n", stderr);
    }
    return kit::ExitInternalError;
}
