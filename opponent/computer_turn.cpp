// The computer's turn, frame by frame.
#include "opponent/computer_turn.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/move.h"
#include "game/turn_input.h"
#include "game/turn_report.h"
#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "opponent/move_text.h"
#include "opponent/opponent_language.h"
#include "opponent/play_level.h"
#include "opponent/turn_pacing.h"
#include "opponent/turn_script.h"
#include "platform/kit.h"

namespace {

void begin(ComputerTurn& turn, OpponentLanguage& words, const Game& game, std::int16_t seat) {
    turn.phase = ComputerTurnPhase::Searching;
    turn.seat = seat;
    turn.turnCount = game.turnCount;
    turn.frames = 0;
    turn.script.clear();
    turn.next = 0;
    turn.choice = OpponentChoice{};
    const OpponentPosition position = seatPosition(game, seat);
    if (turn.chooser != nullptr) {
        turn.choice = turn.chooser(position);
        turn.search.done = true;
    } else {
        startLevelSearch(turn.search, game.seatLevels[seat], position, levelWordsOf(words), positionSeed(position));
    }
}

// Our own fault: the move the computer chose is not the one the rules take.
// One line, then the exchange; never a second try (behaviour choice 35).
void giveUpMove(ComputerTurn& turn, const Game& game, const Screens& screens, const char* what) {
    std::fprintf(stderr, "lexitura: the computer's move for player %d %s (%s); it exchanges instead\n", turn.seat + 1,
                 what, describeMove(turn.choice.move).c_str());
    std::fflush(stderr);
    turn.phase = ComputerTurnPhase::Exchanging;
    turn.script = scriptExchange(turnStartFrom(game.seats[turn.seat], screens), true);
    turn.next = 0;
}

SeatButtons playScript(ComputerTurn& turn, Game& game, const Screens& screens, TurnReports& taken) {
    if (turn.next >= turn.script.size()) {
        // Every frame has been played and the turn is still ours: the
        // last press was refused.
        if (turn.phase == ComputerTurnPhase::Playing && !turn.choice.exchange) {
            giveUpMove(turn, game, screens, "was refused by the rules");
        } else {
            // The exchange itself cannot be refused; should it ever not pass
            // the turn, the rack is exchanged directly rather than stalling.
            taken.push_back(exchangeReport(turn.seat, exchangeRack(game)));
            turn.phase = ComputerTurnPhase::Stuck;
            return SeatButtons{};
        }
    }
    const SeatButtons buttons = turn.script[turn.next];
    const bool commit = turn.next + 1 == turn.script.size();
    if (commit && turn.phase == ComputerTurnPhase::Playing && !turn.choice.exchange &&
        !holdsPlannedMove(moveSetUpBy(game.seats[turn.seat], screens.cursorRow, screens.cursorCol), turn.choice.move)) {
        giveUpMove(turn, game, screens, "could not be set up with the buttons");
        return SeatButtons{};
    }
    ++turn.next;
    return buttons;
}

int thinkFramesOf(TurnPace pace) {
    switch (pace) {
        case TurnPace::Quick:
            return QuickThinkFrames;
        case TurnPace::Instant:
            return 0;
        case TurnPace::Normal:
            break;
    }
    return ThinkFrames;
}

// The quick and the instant pace: every press before the commit acts at
// once, through the game screen's own handlers as the frames would have
// them act (R held: the rack panel, L held: the joker panel, else the
// board), so the turn leaves the rack, the cursors and the view exactly
// as the normal pace does. What stays is the commit, after `showFrames`
// frames of the move on the board (or of the rack panel, for an exchange).
void fastForward(Game& game, const Rules& rules, Screens& screens, std::vector<SeatButtons>& script, int showFrames,
                 TurnReports& taken) {
    if (script.empty()) return;
    for (std::size_t k = 0; k + 1 < script.size(); ++k) {
        const SeatButtons& press = script[k];
        if (press.pressed == 0) continue;
        if (press.held & kit::BtnR)
            handleRackButtons(game, screens, press.pressed, taken);
        else if (press.held & kit::BtnL)
            handleJokerButtons(game, screens, press.pressed);
        else
            handleBoardButtons(game, rules, screens, press.pressed, taken);
    }
    const SeatButtons commit = script.back();
    script.assign(static_cast<std::size_t>(std::max(showFrames, 0)), SeatButtons{commit.held, 0});
    script.push_back(commit);
}

}  // namespace

SeatButtons stepComputerTurn(ComputerTurn& turn, OpponentLanguage& words, const Rules& rules, Game& game,
                             Screens& screens, std::int16_t seat, SeatButtons real, TurnReports& taken) {
    if (turn.phase != ComputerTurnPhase::Idle && (turn.seat != seat || turn.turnCount != game.turnCount))
        turn.phase = ComputerTurnPhase::Idle;  // the last turn has passed
    if (seat < 0 || seat >= SeatCount) return SeatButtons{};
    if (turn.phase == ComputerTurnPhase::Idle) {
        // The word index of a large list may still be on its way: the turn
        // begins once it is there, START pausing meanwhile (behaviour choice 69).
        if (!lexiconReady(words)) return (real.pressed & kit::BtnStart) ? SeatButtons{0, kit::BtnStart} : SeatButtons{};
        begin(turn, words, game, seat);
    }

    // START pauses as for a person; the turn waits.
    if (real.pressed & kit::BtnStart) return SeatButtons{0, kit::BtnStart};

    ++turn.frames;
    SeatButtons buttons;
    switch (turn.phase) {
        case ComputerTurnPhase::Searching:
            if (!turn.search.done) continueLevelSearch(turn.search, MoveSearchWorkPerFrame);
            if (turn.search.done && turn.frames >= thinkFramesOf(turn.pace)) {
                if (turn.chooser == nullptr) turn.choice = levelSearchResult(turn.search);
                const TurnStart start = turnStartFrom(game.seats[seat], screens);
                turn.script = turn.choice.exchange ? scriptExchange(start, false) : scriptMove(start, turn.choice.move);
                turn.next = 0;
                turn.phase = ComputerTurnPhase::Playing;
                // A quicker pace (behaviour choice 86): the presses at once;
                // an instant turn commits in this very frame.
                if (turn.pace != TurnPace::Normal) {
                    fastForward(game, rules, screens, turn.script, turn.pace == TurnPace::Quick ? QuickShowFrames : 0,
                                taken);
                    if (turn.pace == TurnPace::Instant) buttons = playScript(turn, game, screens, taken);
                }
            }
            break;
        case ComputerTurnPhase::Playing:
        case ComputerTurnPhase::Exchanging:
            buttons = playScript(turn, game, screens, taken);
            break;
        default:
            break;
    }
    return buttons;
}

void dropComputerTurn(ComputerTurn& turn, const Game& game, Screens& screens) {
    // A turn's presses always end in browse mode; one cut short (left
    // through the pause overlay) is put there, as it would have finished
    // (behaviour choice 35).
    const bool underWay = turn.phase != ComputerTurnPhase::Idle && turn.turnCount == game.turnCount;
    if (underWay && screens.rackMode != RackBrowse) screens.rackMode = RackBrowse;
    turn.phase = ComputerTurnPhase::Idle;
    turn.script.clear();
    turn.next = 0;
}
