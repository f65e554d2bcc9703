// The program's options: `lexitura [options]`.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/kit.h"

struct CommandLine {
    kit::KitOptions kit;
    std::string dataDir;              // empty: the executable's folder, or the installed data
    std::string tracePath = "-";      // where the trace goes; "-" is standard output
    bool traceToStateFolder = false;  // --from-desktop: trace.txt in the user's state folder
    bool help = false;
    // The kept game and the records: --state-dir, made absolute; empty for
    // the default (the user's state folder in a window, none headless).
    std::string stateDir;
    bool continueGame = false;  // --continue: the kept game, not the title
    std::string replayPath;     // --replay: a game record to step through, made absolute
    // Play from other machines: host a game, join one or watch one by its
    // code, through the messaging server at netHost:netPort.
    enum class NetRole { None, Host, Join, Watch };
    NetRole netRole = NetRole::None;
    std::string netCode;                // --join, --watch: the game's code, without its dash
    std::string netHost = "127.0.0.1";  // --server HOST:PORT
    int netPort = 4223;                 // the server's WebSocket port
    bool netServerGiven = false;        // --server was given: it stands for the settings' server
    // --heartbeat MS: a line at least this often; silent three times as
    // long is away.
    long long netHeartbeatMs = 15000;
    // Where the page is served, for the host's link: the settings' page
    // (net.cfg); "" for beside the server.
    std::string netPage;
};

struct CommandLineResult {
    bool ok = false;
    std::string error;                  // why the command line was refused
    std::vector<std::string> warnings;  // taken, but worth a line on standard error
    CommandLine line;
};

// Parses the arguments after the program name. The script of --script is
// read and parsed here, so a bad one is refused before the game starts.
// Relative --shot paths are taken from the folder the program was started in.
CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The usage text shown on --help and after a refused command line.
std::string usageText();
