// When the game is written to the state folder, and how it is read back.
#include "shell/keeping/game_keeping.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/language_data.h"
#include "game/checked_text.h"
#include "game/committed_turn.h"
#include "game/kept_position.h"
#include "game/record_replay.h"
#include "game/timed_record.h"
#include "game/timed_rules.h"
#include "lang/language.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"
#include "platform/files.h"
#include "platform/kit.h"
#include "shell/keeping/game_history.h"
#include "shell/keeping/state_folder.h"
#include "shell/replay/recorded_history.h"
#include "shell/session.h"
#include "shell/session_language.h"

namespace {

constexpr const char* KeptGameName = "kept-game.txt";
constexpr const char* RecordsName = "records";
// A kept game of the longest game stays far below this; a larger file is
// not one the game wrote.
constexpr std::size_t MaxKeptBytes = 16 * kit::MiB;

void say(const std::string& line) { std::fprintf(stderr, "lexitura: %s\n", line.c_str()); }

std::int64_t now() { return kit::calendarTime(); }

// The folder and the records folder below it, made when missing; private,
// as a record says who played what. A link in their place is not followed
// (behaviour choice 128). "" when the folder is there, else why not.
std::string makeFolder(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode)   ? std::string()
               : S_ISLNK(info.st_mode) ? "is a symbolic link, which is not followed"
                                       : "is not a folder";
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) return "cannot be made: " + error.message();
    ::chmod(path.c_str(), 0700);
    return std::string();
}

// One line the first time writing fails in a run, not one every move; the
// panel says it for as long as it holds (behaviour choice 124).
void writeFailed(Keeping& keeping, const std::string& path, const std::string& reason) {
    keeping.notice = fileNote(FileNote::Kind::NotWritten, path);
    if (keeping.writeFailureSaid) return;
    keeping.writeFailureSaid = true;
    say("cannot keep the game in " + path + ": " + reason);
}

// The writes the writer thread could not make, said as they come back; a
// kept game written since takes the panel's line away.
void sayFailedWrites(Keeping& keeping) {
    const std::vector<kit::FailedWrite> failures = kit::takeFailedFileWrites();
    for (const kit::FailedWrite& failed : failures) writeFailed(keeping, failed.path, failed.reason);
    if (!failures.empty())
        keeping.keptWritten->store(false);
    else if (keeping.keptWritten->exchange(false))
        keeping.notice = FileNote{};
}

// The file is handed to the kit's writer: in a run of the program the frame
// only makes the text, and the disk's flushes happen beside it (behaviour
// choice 110). `afterWrite` runs once the file is written.
void writeKeptFile(Keeping& keeping, const std::string& path, std::string text,
                   std::function<void()> afterWrite = nullptr) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) {
        const std::string folder = path.substr(0, slash);
        if (const std::string why = makeFolder(folder); !why.empty()) {
            writeFailed(keeping, path, folder + " " + why);
            return;
        }
    }
    kit::writeFileSoon(path, std::move(text), std::move(afterWrite), kit::FileAccess::Private);
    sayFailedWrites(keeping);
}

// The timed game's clocks, end and standing as they stand now go into the
// record before it is written (a classic game has none).
void takeTimedGame(Keeping& keeping, const TimedGame& timed) {
    keeping.record.timed.game = timed.active ? keptTimedGame(timed) : TimedGame{};
    if (!timed.active) keeping.record.timed.turnClocks.clear();
}

KeptGame liveKeptGame(Session& session) {
    Keeping& keeping = session.keeping;
    takeTimedGame(keeping, session.timed);
    KeptGame kept;
    kept.record = keeping.record;
    kept.position = capturePosition(session.game, session.screens, recordDate(now()));
    kept.recordName = keeping.recordName;
    return kept;
}

// A file whose text its own reader refuses is not written: the one on the
// disk stays as it was (behaviour choice 120).
void writeKeptGame(Keeping& keeping, const KeptGame& kept) {
    std::string text;
    if (const ReadProblem problem = checkedKeptGameText(kept, text); !problem.ok()) {
        writeFailed(keeping, keptGamePath(keeping), "the text made " + problem.problem + ", and is not written");
        return;
    }
    writeKeptFile(keeping, keptGamePath(keeping), std::move(text),
                  [written = keeping.keptWritten] { written->store(true); });
}

void writeLiveGame(Session& session) {
    if (session.keeping.folder.empty() || !session.keeping.liveIsKept) return;
    writeKeptGame(session.keeping, liveKeptGame(session));
}

// A record already filed as it stands is not written again: leaving a
// continued game that made no turn costs no write.
void fileRecord(Keeping& keeping, const GameRecord& record, const std::string& name) {
    if (keeping.folder.empty() || record.turns.empty()) return;
    const std::string path = recordsFolder(keeping) + "/" + name;
    std::string text;
    if (const ReadProblem problem = checkedRecordText(record, text); !problem.ok()) {
        writeFailed(keeping, path, "the text made " + problem.problem + ", and is not written");
        return;
    }
    std::string filed;
    if (kit::readRegularFile(path.c_str(), MaxKeptBytes, filed).empty()) {
        if (filed == text) return;
        // A longer record of the same game (a window that went on with it
        // on a file system without locks) is never replaced by this one
        // (behaviour choice 121).
        GameRecord there;
        if (readRecord(filed, there).ok() && there.header == record.header &&
            there.turns.size() > record.turns.size() &&
            std::equal(record.turns.begin(), record.turns.end(), there.turns.begin()))
            return;
    }
    writeKeptFile(keeping, path, std::move(text), [folder = recordsFolder(keeping), name] {
        pruneRecords(folder, KeptRecordLimit, KeptRecordBytes, name);
    });
}

// A name for the new game's record that no record in the folder has.
std::string freshRecordName(const Keeping& keeping, std::int64_t seconds) {
    const std::string base = recordFileName(seconds);
    std::error_code error;
    std::string name = base;
    const auto taken = [&error](const std::string& path) {
        return std::filesystem::exists(path, error) || kit::fileWriteWaiting(path);
    };
    for (int n = 2; taken(recordsFolder(keeping) + "/" + name) && n < 1000; ++n)
        name = base.substr(0, base.size() - 4) + "-" + std::to_string(n) + ".txt";
    return name;
}

// Refuses the kept game with one line, moving the file aside (behaviour
// choice 104).
void refuseKeptFile(Keeping& keeping, const std::string& path, const std::string& problem,
                    FileNote::Kind kind = FileNote::Kind::KeptUnreadable) {
    const std::string aside = moveAside(path);
    keeping.problemNote = refusedFileNote(kind, path, aside);
    keeping.problem = "the kept game " + path + " " + problem + "; " +
                      (aside.empty() ? std::string("it could not be moved aside") : "it is now " + aside) +
                      ", and the game starts without it";
    say(keeping.problem);
}

// The first turn of a new game: the game kept until now is done with, its
// record filed, and this one is kept from here on.
void startKeepingLiveGame(Keeping& keeping) {
    if (keeping.waiting) {
        fileRecord(keeping, keeping.waiting->record, keeping.waiting->recordName);
        keeping.waiting.reset();
    }
    keeping.record.header.dictionaryChecksum = dictionaryChecksum(keeping.checksums, keeping.record.header.language);
    keeping.recordName = freshRecordName(keeping, now());
    keeping.liveIsKept = true;
}

// The record stops growing; the position is still kept after every turn.
void stopRecord(Keeping& keeping, const std::string& why) {
    keeping.follows.reset();
    say("the record of this game " + why + "; from here on the kept game holds its position only");
}

}  // namespace

// Each committed turn as the game screen reports it, with the game as the
// turn left it: its line is made from the move played (never from what
// the screen showed before the frame), and played through from the turns
// before it must reach that same game (behaviour choice 120).
void keepingNoteTurn(Keeping& keeping, const Game& game, const TurnReport& report) {
    if (report.kind == TurnReport::Kind::NewGame || keeping.folder.empty() || !keeping.dealt) return;
    if (report.kind == TurnReport::Kind::Move && !report.move.accepted) return;
    keeping.turnTaken = true;
    if (!keeping.follows || report.seat < 0 || report.seat >= SeatCount) return;
    const std::size_t seat = static_cast<std::size_t>(report.seat);
    RecordTurn turn = report.kind == TurnReport::Kind::Move
                          ? turnOfMove(game, report.seat, report.move, keeping.follows->scores[seat])
                          : turnOfExchange(game, report.seat, report.exchange);
    const std::size_t number = keeping.record.turns.size() + keeping.committed.size() + 1;
    ReplayStep next = *keeping.follows;
    ReadProblem problem = replayTurn(keeping.record.header, turn, number, next);
    if (problem.ok() && !replayReachesGame(next, game)) problem.problem = "does not reach the game's position";
    if (!problem.ok()) {
        stopRecord(keeping,
                   "cannot hold turn " + std::to_string(number) + " as it was played (it " + problem.problem + ")");
        return;
    }
    // behaviour choice 126
    const std::size_t bytes = formatTurnLine(turn).size() + 1;
    if (keeping.turnBytes + bytes > KeptTurnLinesLimit) {
        stopRecord(keeping, "is full at " + std::to_string(number - 1) + " turns (" +
                                kit::describeLimit(KeptTurnLinesLimit) + " of turn lines)");
        return;
    }
    keeping.turnBytes += bytes;
    keeping.follows = std::move(next);
    keeping.committed.push_back(std::move(turn));
}

namespace {

// The record as it stands follows its turns from the deal to `game`: the
// record grows from there, else it stays as it is.
void followRecord(Keeping& keeping, const Game& game) {
    keeping.turnBytes = 0;
    for (const RecordTurn& turn : keeping.record.turns) keeping.turnBytes += formatTurnLine(turn).size() + 1;
    ReplayStep step = replayDeal(keeping.record.header);
    keeping.follows.reset();
    for (std::size_t k = 0; k < keeping.record.turns.size(); ++k)
        if (!replayTurn(keeping.record.header, keeping.record.turns[k], k + 1, step).ok()) return;
    if (replayReachesGame(step, game)) keeping.follows = std::move(step);
}

// The folder is taken for this run: private, checked, locked. A folder
// that is refused, or kept in by another window, keeps nothing in this run,
// said on standard error and on the panel (behaviour choice 121).
void claimKeepingFolder(Keeping& keeping) {
    keeping.claimed = true;
    keeping.claim = claimStateFolder(keeping.folder);
    if (keeping.claim.refusal.empty()) return;
    say("the state folder " + keeping.folder + " " + keeping.claim.refusal +
        ": the games of this window are not kept and no record is filed");
    keeping.refusal =
        fileNote(keeping.claim.inUse ? FileNote::Kind::FolderInUse : FileNote::Kind::FolderRefused, keeping.folder);
    keeping.folder.clear();
}

}  // namespace

void setKeepingFolder(Keeping& keeping, const std::string& folder) {
    if (folder != keeping.folder) {
        releaseStateFolder(keeping.claim);
        keeping.claimed = false;
    }
    keeping.folder = folder;
}
std::string keptGamePath(const Keeping& keeping) { return keeping.folder + "/" + KeptGameName; }
std::string recordsFolder(const Keeping& keeping) { return keeping.folder + "/" + RecordsName; }

void readKeptGameAtStart(Keeping& keeping) {
    keeping.waiting.reset();
    if (!keeping.folder.empty() && !keeping.claimed) claimKeepingFolder(keeping);
    if (keeping.folder.empty()) return;
    const std::string path = keptGamePath(keeping);
    std::string bytes;
    const std::string reason = kit::readRegularFile(path.c_str(), MaxKeptBytes, bytes);
    if (kit::isMissingFileReason(reason)) return;
    if (!reason.empty()) {
        refuseKeptFile(keeping, path, reason);
        return;
    }
    KeptGame kept;
    if (const ReadProblem read = readKeptGame(bytes, kept); !read.ok()) {
        refuseKeptFile(keeping, path, read.problem);
        return;
    }
    keeping.waiting = std::move(kept);
}

bool keptGameWaiting(const Keeping& keeping) { return keeping.waiting.has_value(); }
const FileNote& keepingNotice(const Keeping& keeping) {
    return keeping.refusal.kind == FileNote::Kind::None ? keeping.notice : keeping.refusal;
}

// behaviour choice 101
bool continueKeptGame(Session& session) {
    Keeping& keeping = session.keeping;
    if (!keeping.waiting) return false;
    const KeptGame kept = *keeping.waiting;
    const RecordHeader& header = kept.record.header;
    // The game's language for the rest of the run; the player's setting
    // file is left as it is.
    if (session.game.language != header.language || letterSet.empty()) switchSessionLanguage(session, header.language);
    if (letterSet != header.letters) {
        keeping.waiting.reset();
        refuseKeptFile(keeping, keptGamePath(keeping), "was kept with a letter set other than the installed one",
                       FileNote::Kind::KeptOtherTiles);
        return false;
    }
    // The premiums are read as a new game reads them; nothing is dealt.
    loadPremiumGrid(session.game.premiums);
    restorePosition(kept.position, header.playerCount, session.game, session.screens);
    // behaviour choice 127
    restoreGameHistory(session.history, historyOfRecord(kept.record, session.game));
    // A computer's turn of the game left before is dropped. Its word index
    // is built once the first frame of the game is up (behaviour choice
    // 101), or by that frame itself when the computer is to move.
    dropComputerTurn(session.computer, session.game, session.screens);
    keeping.indexAfterFrame = 1;
    keeping.record = kept.record;
    keeping.recordName = kept.recordName;
    keeping.liveIsKept = true;
    keeping.dealt = true;
    keeping.waiting.reset();
    // A timed game goes on with its clocks where they were, or shows its
    // standing again when it had ended (behaviour choice 183).
    const TimedGame& timed = kept.record.timed.game;
    session.timed = timed.active ? keptTimedGame(timed) : TimedGame{};
    session.screens.modeMenuCursor = timed.active ? 1 : 0;
    session.screens.screenState = timed.active ? timedGameScreen(session.timed) : static_cast<std::int16_t>(ScreenGame);
    keeping.screenBefore = ScreenGame;
    keeping.turnCountBefore = session.game.turnCount;
    keeping.committed.clear();
    keeping.turnTaken = false;
    followRecord(keeping, session.game);
    // An ended timed game takes no more turns: its record is whole.
    if (!keeping.follows && !keeping.folder.empty() && session.timed.end == GameEnd::None)
        say("the record of this game holds its first " + std::to_string(keeping.record.turns.size()) +
            " turns; the kept game holds its position, and the record grows no further");
    return true;
}

void keepingGameDealt(Keeping& keeping, const Game& game) {
    // The game kept until now stays on disk, and can still be continued,
    // until this one's first turn.
    keeping.liveIsKept = false;
    keeping.record = GameRecord{};
    keeping.record.header = dealtHeader(game, recordDate(now()), 0);
    keeping.dealt = true;
    keeping.follows = replayDeal(keeping.record.header);
    keeping.turnBytes = 0;
    keeping.committed.clear();
    keeping.turnTaken = false;
}

void keepingBeforeFrame(Session& session) {
    Keeping& keeping = session.keeping;
    sayFailedWrites(keeping);
    // The first frame of a continued game has been shown.
    if (keeping.indexAfterFrame == 2) {
        keeping.indexAfterFrame = 0;
        for (std::int16_t seat = 0; seat < session.game.playerCount && seat < SeatCount; ++seat)
            if (isComputerSeat(session.game, seat)) {
                lexiconReady(session.opponentLanguage);
                break;
            }
    }
    keeping.screenBefore = session.screens.screenState;
    keeping.turnCountBefore = session.game.turnCount;
    keeping.committed.clear();
    keeping.turnTaken = false;
}

// behaviour choice 103
void keepingAfterFrame(Session& session) {
    Keeping& keeping = session.keeping;
    if (keeping.indexAfterFrame == 1) keeping.indexAfterFrame = 2;
    if (keeping.folder.empty() || !keeping.dealt || keeping.screenBefore != ScreenGame) return;
    if (keeping.turnTaken || session.game.turnCount != keeping.turnCountBefore) {
        if (!keeping.liveIsKept) startKeepingLiveGame(keeping);
        for (RecordTurn& turn : keeping.committed) {
            // A timed game's record has the clock of the seat that made each turn, after it.
            if (session.timed.active && turn.seat >= 0 && turn.seat < SeatCount)
                keeping.record.timed.turnClocks.push_back(session.timed.usedMicros[turn.seat]);
            keeping.record.turns.push_back(std::move(turn));
        }
        keeping.committed.clear();
        keeping.turnTaken = false;
        writeLiveGame(session);
    }
    if (session.screens.screenState != ScreenGame && keeping.liveIsKept) {
        // The game is left: kept as it stands, its record filed, and the
        // title offers to continue it.
        keeping.waiting = liveKeptGame(session);
        writeKeptGame(keeping, *keeping.waiting);
        fileRecord(keeping, keeping.record, keeping.recordName);
        keeping.liveIsKept = false;
        keeping.dealt = false;
    }
}

void keepingAtExit(Session& session) {
    Keeping& keeping = session.keeping;
    if (keeping.liveIsKept) {
        takeTimedGame(keeping, session.timed);
        writeLiveGame(session);
        fileRecord(keeping, keeping.record, keeping.recordName);
    }
    // Nothing handed to the writer is left behind.
    kit::finishFileWrites();
    sayFailedWrites(keeping);
}

std::string recordFileName(std::int64_t seconds) {
    std::string date = recordDate(seconds);  // "2026-12-21 10:40:05 UTC"
    std::string digits;
    for (char c : date.substr(0, 19))
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() != 14) return "game.txt";
    return "game-" + digits.substr(0, 8) + "-" + digits.substr(8) + ".txt";
}

// behaviour choice 122
void pruneRecords(const std::string& folder, std::size_t maxRecords, std::uintmax_t maxBytes,
                  const std::string& justWritten) {
    if (!isRealFolder(folder)) return;  // a link is not followed
    struct Found {
        std::string name;
        std::uintmax_t size;
        std::filesystem::file_time_type written;
    };
    std::vector<Found> records;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, 5, "game-") != 0 || name.size() < 9 || name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        std::error_code kindError, sizeError, timeError;
        if (!entry.is_regular_file(kindError) || entry.is_symlink(kindError)) continue;
        const std::uintmax_t size = entry.file_size(sizeError);
        const std::filesystem::file_time_type written = entry.last_write_time(timeError);
        records.push_back({name, sizeError ? 0 : size, timeError ? std::filesystem::file_time_type::min() : written});
    }
    // Kept from the newest written on; the file just written is the newest
    // whatever its time says.
    std::sort(records.begin(), records.end(), [&justWritten](const Found& a, const Found& b) {
        if ((a.name == justWritten) != (b.name == justWritten)) return a.name == justWritten;
        if (a.written != b.written) return a.written > b.written;
        return a.name > b.name;
    });
    // What is removed no longer counts: a huge record goes, the smaller
    // ones written before it stay.
    std::uintmax_t total = 0;
    std::size_t kept = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k > 0 && (kept >= maxRecords || total + records[k].size > maxBytes)) {
            std::filesystem::remove(folder + "/" + records[k].name, error);
            continue;
        }
        total += records[k].size;
        ++kept;
    }
}

std::string moveAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".bad-" + std::to_string(n);
        struct stat taken;
        if (::lstat(aside.c_str(), &taken) == 0) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
        return std::string();
    }
    return std::string();
}

std::string keptRecordPath(const Keeping& keeping) {
    if (keeping.folder.empty() || !keeping.waiting || keeping.waiting->record.turns.empty()) return std::string();
    return recordsFolder(keeping) + "/" + keeping.waiting->recordName;
}
