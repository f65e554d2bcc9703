// The game-mode menu's second mode: the timed game. A screen of its own
// chooses the time each seat has (kept in the panel's settings); the game
// itself is the classic one with a clock for each seat that runs only in its
// turn, a resignation key (E, confirmed), and an end: the bag empty and a
// seat out of tiles, six scoreless turns, or a resignation. The end shows
// the standing on a screen of its own and offers the game's replay.
#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "core/screens.h"
#include "core/timed_game.h"
#include "game/game_record.h"
#include "platform/kit.h"

struct LoadedTexts;

struct Session;
struct TurnReport;

// The frame in ScreenStarting with mode 1: the clock screen comes up.
void openClockChoice(Screens& screens);

// ScreenClockChoice: LEFT and RIGHT choose the time, CROSS deals the game,
// CIRCLE goes back to the game-mode menu.
void runClockChoice(Session& session, TimedGame& timed, const kit::KeyState& keys);

// ScreenGame in a timed game: the running clock counted, the resignation
// asked and confirmed, the game screen, and once a turn ends the game the
// standing settled and the end screen up.
void runTimedGameFrame(Session& session, TimedGame& timed, const kit::KeyState& keys);

// ScreenGameOver: the standing; CROSS goes to the title, SQUARE replays the
// game when its record is kept.
void runGameOver(Session& session, const TimedGame& timed, const kit::KeyState& keys);

// A turn the game took, told to the timed game in progress (a Session's
// `timed`: inactive in a classic game).
void noteTimedTurn(TimedGame& timed, const Game& game, const TurnReport& report);

// The end of a timed game's record, for its replay's last step: how it
// ended, each seat's standing and the winner; none while it goes on, or for
// a classic game.
std::vector<std::string> timedEndLines(const GameRecord& record, const LoadedTexts& texts);

// The panel's line of clocks for a timed game: each seat's time left, the
// running one marked, after `heading` (the line's name, or ""); "" for a
// classic game.
std::string timedClocksLine(const TimedGame& timed, const Game& game, const char* heading);
