// The kept game and the game records in the state folder: the game is
// written after every committed turn, when it is left and when the program
// ends, so that it can be continued; every game's record is filed beside it.
#pragma once

#include <cstdint>
#include <string>

#include "game/kept_game_file.h"

struct Session;

// Where the files go; "" keeps nothing (a headless run without --state-dir).
void setKeepingFolder(const std::string& folder);
const std::string& keepingFolder();
std::string keptGamePath();
std::string recordsFolder();

// Reads the kept game of an earlier run, so the title can offer it. A bad
// file is refused with one line on standard error and moved aside.
void readKeptGameAtStart();
// A kept game is there to be continued.
bool keptGameWaiting();
const KeptGame& waitingKeptGame();
// The latest refusal of a bad file, as said on standard error; "" if none.
const std::string& keepingProblem();
// While the game is not being kept (a save that failed, or a run that keeps
// nothing and why), the line the companion panel shows; "" while it is.
const std::string& keepingNotice();

// Continues the waiting kept game exactly where it was kept; false, after
// one line, when it cannot be (a letter set that is not the installed one).
bool continueKeptGame(Session& session);

// The frame loop's part: a game was just dealt; before and after each
// frame's screen, to notice a committed turn or a game left.
void keepingGameDealt(const Game& game);
void keepingBeforeFrame(Session& session);
void keepingAfterFrame(const Session& session);
// The program ends, however it ends: the game in progress is written.
void keepingAtExit(const Session& session);

// The record's file name for a game started at `seconds`: game-YYYYMMDD-HHMMSS.txt.
std::string recordFileName(std::int64_t seconds);

// Records past the limit of `maxRecords` files or `maxBytes` in all are
// removed, the longest written first (by the time each file was written,
// whatever date its name holds); only files named as records are looked
// at, and `justWritten` (a name in the folder) is never removed.
void pruneRecords(const std::string& folder, std::size_t maxRecords, std::uintmax_t maxBytes,
                  const std::string& justWritten = std::string());
constexpr std::size_t KeptRecordLimit = 200;
constexpr std::uintmax_t KeptRecordBytes = 20u * 1024 * 1024;

// The most the record's turn lines may take (some 7,000 turns; a game
// played out takes a few KiB): the kept game stays well within what its
// reader takes (16 MiB), and writing it after a turn stays quick.
constexpr std::size_t KeptTurnLinesLimit = 1024u * 1024;

// Renames a refused file to NAME.bad-N beside it (N the first number not
// taken); returns the new path, or "" when it could not be renamed.
std::string moveAside(const std::string& path);

// CRC-32 of the installed word list of `language` (its file's bytes).
std::uint32_t dictionaryChecksum(std::int16_t language);

// The path of the record of the kept game waiting to be continued, once it
// is handed to the writer; "" when nothing is kept.
std::string keptRecordPath();

// Back to program start: nothing kept, nothing waiting.
void resetKeeping();
