/*
 * Runs the timed game frame by frame, with screens.screenState choosing the screen and timed.end
 * telling whether the game is over. The clock choice deals a game and starts its clocks; the game
 * frame then counts the clock of the seat to move around the ordinary game screen. Once an end is
 * set, that frame settles the standing before the end screen, which only reads it. Turns reach the
 * clocks through noteTimedTurn. The last functions turn the same state into lines of text for the
 * replay and the panel.
 */
#include "shell/timed_play.h"

#include <cstdio>
#include <string>

#include "core/resources.h"
#include "core/trace_sink.h"
#include "game/game_screen.h"
#include "game/new_game.h"
#include "game/timed_rules.h"
#include "game/turn_report.h"
#include "lang/menu_strings.h"
#include "opponent/computer_seat.h"
#include "platform/files.h"
#include "shell/desk_settings.h"
#include "shell/game_frame.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/panel/companion_panel.h"
#include "shell/replay/replay_session.h"
#include "shell/session.h"
#include "shell/timed_words.h"

namespace {

// The top byte is the opacity and the lowest byte is red, as PastTimeColour shows: c0 in both
// gives a see-through red.
constexpr std::uint32_t QuestionColour = 0xe0404040;  // the resignation's question: dark grey, nearly opaque
constexpr std::uint32_t ClockColour = 0xc0000000;     // the running clock: black, see-through
constexpr std::uint32_t PastTimeColour = 0xc00000c0;  // and past its time: red

// Seats count from 0 in the code and from 1 on the screen, so seat 1 is shown as player 2.
std::string seatName(int seat) { return std::string(menuText(5)) + " " + std::to_string(seat + 1); }

// The format must hold exactly one %s, as the "s" rows of the timed words' table ask for. A result
// longer than 255 bytes is cut, still with its closing zero.
std::string formatted(const char* format, const std::string& value) {
    char text[256];
    std::snprintf(text, sizeof text, format, value.c_str());
    return text;
}

std::string keyAnd(std::uint32_t button, const char* what) { return std::string(kit::keyNameOf(button)) + ": " + what; }

// A time that is not among the choices counts as the second one, so LEFT and RIGHT still have a
// place to step from. The setting itself stays as it is until a step is taken.
int choiceIndex(std::int16_t minutes) {
    for (int k = 0; k < ClockChoiceCount; ++k)
        if (ClockChoices[k] == minutes) return k;
    return 1;
}

// The seat to move asks to resign only in its own turn, and a person only:
// the computer never gives up.
bool mayAskToResign(const Game& game, const Screens& screens) {
    // A pause bars the question too, so it cannot come up over the pause.
    return screens.paused == 0 && !isComputerSeat(game, seatToMove(game));
}

// Must be drawn after the game screen, since it paints over its lower part, from y 150 to the
// bottom edge.
void drawQuestion(const LoadedTexts& texts) {
    const TimedWords& words = texts.timed;
    kit::setCurrentFont(largeFont);
    kit::fillRect(0, 150, 480, 272, QuestionColour);
    kit::drawText(20, 170, words.resign);
    kit::drawText(20, 210, (keyAnd(kit::BtnCross, words.yes) + "   " + keyAnd(kit::BtnCircle, words.no)).c_str());
}

// The running clock in the board's bottom right-hand corner, so that it
// shows with the panel hidden too: the seat and its time left.
void drawRunningClock(const TimedGame& timed, const Game& game) {
    // Asked again here, after the game screen has run, so a turn taken in this frame already shows
    // the next seat's clock.
    const int seat = seatToMove(game);
    const std::string text = "P" + std::to_string(seat + 1) + " " + shortClockText(remainingMicros(timed, seat));
    kit::setCurrentFont(smallFont);
    kit::fillRect(404, 254, 480, 272, pastTime(timed, seat) ? PastTimeColour : ClockColour);
    kit::drawText(410, 256, text.c_str());
    // The large font is put back, so whatever draws next does not inherit the small one.
    kit::setCurrentFont(largeFont);
}

// The standing is settled first, because both the trace and the end screen read its result. The
// pause is cleared so that it does not outlast the game.
void endTheGame(TimedGame& timed, Game& game, Screens& screens) {
    settleStanding(timed, game);
    TraceSink trace = TraceSink::standardOutput();
    traceEnd(timed, game, trace);
    screens.screenState = ScreenGameOver;
    screens.paused = 0;
}

// "Game over: Player 2 went out".
std::string endTitle(const TimedGame& timed, const LoadedTexts& texts) {
    const TimedWords& words = texts.timed;
    std::string title = words.gameOver;
    if (timed.end == GameEnd::WentOut) title += ": " + formatted(words.wentOut, seatName(timed.endSeat));
    if (timed.end == GameEnd::Scoreless) title += std::string(": ") + words.scoreless;
    if (timed.end == GameEnd::Resigned) title += ": " + formatted(words.resigned, seatName(timed.endSeat));
    return title;
}

// Zero counts as positive: 0 gives "+0" and 7 gives "+7", while -7 brings its own minus sign.
std::string signedText(std::int32_t value) {
    return (value >= 0 ? "+" : "") + std::to_string(static_cast<long>(value));
}

}  // namespace

void openClockChoice(Screens& screens) { screens.screenState = ScreenClockChoice; }

// The screen is drawn before the keys are looked at, so a newly chosen time shows from the next
// frame on.
void runClockChoice(Session& session, TimedGame& timed, const kit::KeyState& keys) {
    Game& game = session.game;
    Screens& screens = session.screens;
    const TimedWords& words = textsOf(session).timed;
    kit::setCurrentFont(largeFont);
    kit::drawText(20, 10, "Lexitura              --by Morvand");
    kit::drawText(340, 10, "L+R to Exit");
    kit::drawText(30, 40, menuText(4));
    kit::drawText(50, 90, words.timeEach);
    char text[64];
    std::snprintf(text, sizeof text, words.minutes, static_cast<int>(session.desk.settings.clockMinutes));
    const int at = choiceIndex(session.desk.settings.clockMinutes);
    // An arrow appears only on a side where there is a further choice; at the shortest time the
    // left one gives way to blanks.
    kit::drawText(300, 90,
                  (std::string(at > 0 ? "< " : "   ") + text + (at < ClockChoiceCount - 1 ? " >" : "")).c_str());
    kit::drawText(
        30, 220,
        (std::string(kit::keyNameOf(kit::BtnLeft)) + " " + kit::keyNameOf(kit::BtnRight) + ": " + words.change + "   " +
         keyAnd(kit::BtnCross, words.start) + "   " + keyAnd(kit::BtnCircle, words.back))
            .c_str());

    // LEFT and RIGHT stop at the shortest and the longest time.
    int next = at;
    // LEFT wins when both are pressed in one frame.
    if (keys.pressed & kit::BtnLeft) {
        next = at - 1;
    } else if (keys.pressed & kit::BtnRight) {
        next = at + 1;
    }
    // At index 0 LEFT gives -1, which fails this test: nothing changes and no settings are
    // written.
    if (next != at && next >= 0 && next < ClockChoiceCount) {
        session.desk.settings.clockMinutes = ClockChoices[next];
        // Without keepChoices the new time still holds in the session; it is just not written out
        // here.
        if (session.panel.keepChoices) writeDeskSettings(session.desk);
    }
    // Comes after the step above, so a frame with both RIGHT and CROSS starts the game with the
    // new time.
    if (keys.pressed & kit::BtnCross) {
        beginNewGame(session);
        startTimedGame(timed, session.desk.settings.clockMinutes);
        TraceSink trace = TraceSink::standardOutput();
        traceTimedStart(timed, trace);
        keepingGameDealt(session.keeping, game);
        screens.screenState = ScreenGame;
        // Leaves at once, so that a CIRCLE in the same frame cannot send the game just dealt back
        // to the menu.
        return;
    }
    if (keys.pressed & kit::BtnCircle) {
        screens.screenState = ScreenTitle;
        screens.menuPage = 1;
    }
}

void runTimedGameFrame(Session& session, TimedGame& timed, const kit::KeyState& keys) {
    Game& game = session.game;
    Screens& screens = session.screens;
    // An end already set when the frame begins leads straight to the end screen: no clock is
    // counted, no turn is taken and nothing is settled again here.
    if (timed.end != GameEnd::None) {
        screens.screenState = ScreenGameOver;
        return;
    }
    // Seat and turn count are kept from before the game screen runs, since a turn taken there can
    // change both; the trace below must name the seat that played.
    const std::int16_t seat = seatToMove(game);
    const std::int16_t turnBefore = game.turnCount;
    // Only the value 1 holds the clocks. The count comes before the question is looked at, so a
    // seat's time runs on while it makes up its mind.
    if (screens.paused == 1) {
        holdClocks(timed);
    } else if (countClock(timed, seat, kit::steadyMicroseconds())) {
        TraceSink trace = TraceSink::standardOutput();
        tracePastTime(seat, trace);
    }

    if (timed.resignAsked) {
        // The question is the resignation's own layer: the game under it
        // takes no button.
        runGameScreen(session, kit::KeyState{});
        drawQuestion(textsOf(session));
        // Only the buttons themselves answer: never the CROSS that a line's
        // Enter or a press on the board adds to the frame's.
        const std::uint32_t answer = kit::keys().pressed;
        if (answer & kit::BtnCross) {
            resignSeat(timed, seat);
        } else if (answer & kit::BtnCircle) {
            timed.resignAsked = false;
        }
    } else {
        // The question is drawn from the next frame on; in this one the game screen still gets the
        // keys.
        if ((keys.desk & kit::DeskResign) != 0 && mayAskToResign(game, screens)) timed.resignAsked = true;
        runGameScreen(session, keys);
    }
    // Drawn last, over the game screen, and left out while the game is paused, the question is up
    // or another screen has been chosen.
    if (screens.screenState == ScreenGame && screens.paused == 0 && !timed.resignAsked) drawRunningClock(timed, game);

    // Tested for a difference, not for a larger number, so a 16-bit count that wraps to a negative
    // one still shows a turn.
    if (game.turnCount != turnBefore) {
        TraceSink trace = TraceSink::standardOutput();
        traceClockAfterTurn(timed, seat, trace);
    }
    // Looked at after both branches, so a confirmed resignation ends the game in the frame of its
    // answer.
    if (timed.end != GameEnd::None) {
        endTheGame(timed, game, screens);
        return;
    }
    // Left for the title: no clock runs until the game is taken up again.
    if (screens.screenState != ScreenGame) holdClocks(timed);
}

void runGameOver(Session& session, const TimedGame& timed, const kit::KeyState& keys) {
    const Game& game = session.game;
    Screens& screens = session.screens;
    const TimedWords& words = textsOf(session).timed;
    kit::setCurrentFont(largeFont);
    kit::drawText(20, 10, endTitle(timed, textsOf(session)).c_str());

    constexpr int Columns[4] = {190, 260, 330, 400};
    for (int c = 0; c < 4; ++c) kit::drawText(Columns[c], 38, words.columns[c]);
    std::string winners;
    int winnerCount = 0;
    // SeatCount caps the rows whatever the player count says. Rows are 22 apart, so the fourth, at
    // y 128, stays above the winner's line at 155.
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat) {
        const int y = 62 + 22 * seat;
        // The shift binds tighter than the &, so this tests the seat's own bit: a mask of 5 marks
        // seats 0 and 2.
        const bool won = (timed.winnerMask & 1 << seat) != 0;
        kit::drawText(20, y, ((won ? "> " : "   ") + seatName(seat)).c_str());
        const SeatStanding& line = timed.standing[seat];
        const std::int32_t values[4] = {line.before, line.racks, line.time, line.final};
        for (int c = 0; c < 4; ++c) kit::drawText(Columns[c], y, std::to_string(static_cast<long>(values[c])).c_str());
        // The count is raised while it is tested, so only the first name goes without a comma. Its
        // total then chooses between the winner's and the tie's wording.
        if (won) winners += (winnerCount++ == 0 ? "" : ", ") + seatName(seat);
    }
    kit::drawText(20, 155, formatted(winnerCount > 1 ? words.tie : words.winner, winners).c_str());

    kit::setCurrentFont(smallFont);
    kit::drawText(20, 182, words.best);
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat) {
        const BestMove& best = timed.best[seat];
        const std::string text = seatName(seat) + ": " +
                                 (best.word[0] != 0 ? std::string(best.word) + " " + std::to_string(best.points) : "-");
        // Two columns, filled row by row: seat 0 at (20, 198), seat 1 at (250, 198), seat 2 at
        // (20, 214), seat 3 at (250, 214).
        kit::drawText(20 + 230 * (seat % 2), 198 + 16 * (seat / 2), text.c_str());
    }
    kit::setCurrentFont(largeFont);
    // An empty path means there is no record to replay; it both hides SQUARE from the line of keys
    // and makes the button do nothing.
    const std::string record = keptRecordPath(session.keeping);
    std::string keysLine = keyAnd(kit::BtnCross, words.toTitle);
    if (!record.empty()) keysLine += "   " + keyAnd(kit::BtnSquare, words.review);
    kit::drawText(20, 245, keysLine.c_str());

    if (keys.pressed & kit::BtnCross) {
        screens.screenState = ScreenReset;
    } else if ((keys.pressed & kit::BtnSquare) && !record.empty()) {  // behaviour choice 184
        // The record is filed by the writer; the replay reads it once written.
        kit::finishFileWrites();
        openReplay(session, record);
    }
}

// Works from the record's own copy of the timed game, not from the session, so it does not depend
// on the game in progress.
std::vector<std::string> timedEndLines(const GameRecord& record, const LoadedTexts& texts) {
    const TimedGame& timed = record.timed.game;
    std::vector<std::string> lines;
    if (!timed.active || timed.end == GameEnd::None) return lines;
    const TimedWords& words = texts.timed;
    lines.push_back(endTitle(timed, texts));
    std::string winners;
    int winnerCount = 0;
    for (int seat = 0; seat < record.header.playerCount && seat < SeatCount; ++seat) {
        const SeatStanding& line = timed.standing[seat];
        // The final score is read from the standing, not added up here. With 120, -4, -10 and 106
        // the line ends "120 -4 -10 = 106".
        lines.push_back(seatName(seat) + ": " + std::to_string(static_cast<long>(line.before)) + " " +
                        signedText(line.racks) + " " + signedText(line.time) + " = " +
                        std::to_string(static_cast<long>(line.final)));
        if ((timed.winnerMask & 1 << seat) != 0) winners += (winnerCount++ == 0 ? "" : ", ") + seatName(seat);
    }
    lines.push_back(formatted(winnerCount > 1 ? words.tie : words.winner, winners));
    return lines;
}

// Reports of other kinds change nothing here, so followTurns can pass on each one unsorted.
void noteTimedTurn(TimedGame& timed, const Game& game, const TurnReport& report) {
    if (report.kind == TurnReport::Kind::Move) noteTimedMove(timed, game, report.seat, report.move);
    if (report.kind == TurnReport::Kind::Exchange) noteTimedExchange(timed, report.seat);
}

std::string timedClocksLine(const TimedGame& timed, const Game& game, const char* heading) {
    if (!timed.active) return std::string();
    std::string line = heading;
    // No seat has the number -1, so once the game has ended no clock is marked.
    const int running = timed.end == GameEnd::None ? seatToMove(game) : -1;
    for (int seat = 0; seat < game.playerCount && seat < SeatCount; ++seat)
        line += std::string(seat == running ? "  >" : "   ") + shortClockText(remainingMicros(timed, seat));
    return line;
}
