// The page plays no game from other machines yet: it has no link to a
// messaging server (no sockets in the page) nor the sealing of the private
// lines, so a role asked for is said once on standard error and the game is
// the page's own. The desktop's session is shell/net/net_session.cpp.
#include <cstdio>

#include "shell/net/net_session.h"

void startNetSession(NetSession& session, const CommandLine& line) {
    session = NetSession{};
    if (line.netRole != CommandLine::NetRole::None)
        std::fprintf(stderr, "lexitura: the page plays no game from other machines; this game is its own\n");
}

bool netSessionActive(const NetSession& /*session*/) { return false; }

void netBeforeFrame(NetSession& /*session*/, Game& /*game*/, Screens& /*screens*/, kit::KeyState& /*keys*/) {}

void netBeforeScreen(NetSession& /*session*/, Game& /*game*/, Screens& /*screens*/, kit::KeyState& /*keys*/,
                     TurnReports& /*taken*/) {}

void netNoteTurn(NetSession& /*session*/, const Game& /*game*/, const TurnReport& /*report*/) {}

void netAfterScreen(NetSession& /*session*/, const Game& /*game*/) {}

std::string netWaitingLine(const NetSession& /*session*/, const Game& /*game*/, const PanelWords& /*words*/) {
    return "";
}
