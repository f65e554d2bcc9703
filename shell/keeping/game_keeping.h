// The kept game and the game records in the state folder: the game is
// written after every committed turn, when it is left and when the program
// ends, so that it can be continued; every game's record is filed beside it.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/record_replay.h"
#include "game/turn_report.h"
#include "shell/keeping/file_note.h"
#include "shell/keeping/state_folder.h"
#include "shell/keeping/word_list_checksum.h"

struct Session;

// What the keeping holds for a run (a Session's `keeping`): the folder, the
// kept game waiting to be continued, and the game in progress as its record
// grows.
struct Keeping {
    std::string folder;
    StateFolderClaim claim;  // the folder made private and locked, once
    bool claimed = false;
    std::optional<KeptGame> waiting;  // read at start, not yet continued
    std::string problem;              // the latest refusal said
    FileNote problemNote;             // the same for the panel, the file by its name
    // The game in progress, once it is the one the kept file holds (its
    // first turn is made, or it was continued).
    bool liveIsKept = false;
    bool dealt = false;  // a game has been dealt and its header taken
    GameRecord record;
    std::string recordName;
    // Where the record's turns have brought the game, one turn at a time;
    // none once the record stops growing (it is full, or a turn could not
    // be written as the game played it): the position is still kept.
    std::optional<ReplayStep> follows;
    std::size_t turnBytes = 0;  // the record's turn lines, line ends included
    // The turns committed in the frame being run, checked and ready.
    std::vector<RecordTurn> committed;
    bool turnTaken = false;
    // The frame being run.
    std::int16_t screenBefore = ScreenReset;
    std::int16_t turnCountBefore = 0;
    bool writeFailureSaid = false;
    // What the panel says while the game is not being kept: a write that
    // failed (until a later one of the kept game is made), or why this run
    // keeps nothing; no note while all is kept.
    FileNote notice;
    FileNote refusal;
    // Set by the writer once the kept game is on the disk.
    std::shared_ptr<std::atomic<bool>> keptWritten = std::make_shared<std::atomic<bool>>(false);
    // A continued game's computer index: 1 from the continue, 2 once its
    // first frame is shown, built at the start of the next.
    int indexAfterFrame = 0;
    WordListChecksums checksums;
};

// Where the files go; "" keeps nothing (a headless run without --state-dir).
void setKeepingFolder(Keeping& keeping, const std::string& folder);
std::string keptGamePath(const Keeping& keeping);
std::string recordsFolder(const Keeping& keeping);

// Reads the kept game of an earlier run, so the title can offer it. A bad
// file is refused with one line on standard error and moved aside.
void readKeptGameAtStart(Keeping& keeping);
// A kept game is there to be continued.
bool keptGameWaiting(const Keeping& keeping);
// While the game is not being kept (a save that failed, or a run that keeps
// nothing and why), what the companion panel says; no note while it is.
const FileNote& keepingNotice(const Keeping& keeping);

// Continues the waiting kept game exactly where it was kept; false, after
// one line, when it cannot be (a letter set that is not the installed one).
bool continueKeptGame(Session& session);

// The frame loop's part: a game was just dealt; before and after each
// frame's screen, to notice a committed turn or a game left.
void keepingGameDealt(Keeping& keeping, const Game& game);
void keepingBeforeFrame(Session& session);
void keepingAfterFrame(Session& session);
// A turn the game took (the frame loop's followers), with the game as the
// turn left it.
void keepingNoteTurn(Keeping& keeping, const Game& game, const TurnReport& report);
// The program ends, however it ends: the game in progress is written.
void keepingAtExit(Session& session);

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

// The path of the record of the kept game waiting to be continued, once it
// is handed to the writer; "" when nothing is kept.
std::string keptRecordPath(const Keeping& keeping);
