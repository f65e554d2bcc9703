// When the game is written to the state folder, and how it is read back.
#include "shell/game_keeping.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/language_data.h"
#include "core/program_state.h"
#include "core/state.h"
#include "game/kept_position.h"
#include "game/turn_report.h"
#include "lang/language.h"
#include "lang/language_resources.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"
#include "opponent/computer_seat.h"
#include "opponent/computer_turn.h"
#include "opponent/opponent_language.h"
#include "platform/files.h"
#include "platform/kit.h"

namespace {

constexpr const char* KeptGameName = "kept-game.txt";
constexpr const char* RecordsName = "records";
// A kept game of the longest game stays far below this; a larger file is
// not one the game wrote.
constexpr std::size_t MaxKeptBytes = 16 * kit::MiB;
constexpr std::size_t MaxDictionaryBytes = 64 * kit::MiB;

struct Keeping {
    std::string folder;
    std::optional<KeptGame> waiting;  // read at start, not yet continued
    std::string problem;              // the latest refusal said
    // The game in progress, once it is the one the kept file holds (its
    // first turn is made, or it was continued).
    bool liveIsKept = false;
    bool dealt = false;  // a game has been dealt and its header taken
    GameRecord record;
    std::string recordName;
    // The frame being run.
    TurnSnapshot before;
    std::int16_t screenBefore = ScreenReset;
    bool writeFailureSaid = false;
    // A continued game's computer index: 1 from the continue, 2 once its
    // first frame is shown, built at the start of the next.
    int indexAfterFrame = 0;
    // The words of the latest accepted move, and the turn count it left.
    std::vector<RecordWord> lastWords;
    std::int16_t lastWordsTurn = -1;
    std::array<std::optional<std::uint32_t>, LanguageCount> checksums;
};

Keeping keeping;

void say(const std::string& line) { std::fprintf(stderr, "lexitura: %s\n", line.c_str()); }

std::int64_t now() { return kit::calendarTime(); }

// The folder and the records folder below it, made when missing; private,
// as a record says who played what.
bool makeFolder(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return true;
    std::filesystem::create_directories(path, error);
    if (error) return false;
    ::chmod(path.c_str(), 0700);
    return true;
}

// One line the first time writing fails in a run, not one every move.
void writeFailed(const std::string& path, const std::string& reason) {
    if (keeping.writeFailureSaid) return;
    keeping.writeFailureSaid = true;
    say("cannot keep the game in " + path + ": " + reason);
}

// The writes the writer thread could not make, said as they come back.
void sayFailedWrites() {
    for (const kit::FailedWrite& failed : kit::takeFailedFileWrites()) writeFailed(failed.path, failed.reason);
}

// The file is handed to the kit's writer: in a run of the program the frame
// only makes the text, and the disk's flushes happen beside it (behaviour
// choice 110). `afterWrite` runs once the file is written.
void writeKeptFile(const std::string& path, std::string text, std::function<void()> afterWrite = nullptr) {
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && !makeFolder(path.substr(0, slash))) {
        writeFailed(path, std::strerror(errno != 0 ? errno : EACCES));
        return;
    }
    kit::writeFileSoon(path, std::move(text), std::move(afterWrite));
    sayFailedWrites();
}

KeptGame liveKeptGame() {
    KeptGame kept;
    kept.record = keeping.record;
    kept.position = capturePosition(currentGame, screens, recordDate(now()));
    kept.recordName = keeping.recordName;
    return kept;
}

void writeLiveGame() {
    if (keeping.folder.empty() || !keeping.liveIsKept) return;
    writeKeptFile(keptGamePath(), formatKeptGame(liveKeptGame()));
}

// A record already filed as it stands is not written again: leaving a
// continued game that made no turn costs no write.
void fileRecord(const GameRecord& record, const std::string& name) {
    if (keeping.folder.empty() || record.turns.empty()) return;
    const std::string path = recordsFolder() + "/" + name;
    std::string text = formatRecord(record);
    std::string filed;
    if (kit::readRegularFile(path.c_str(), MaxKeptBytes, filed).empty() && filed == text) return;
    writeKeptFile(path, std::move(text),
                  [folder = recordsFolder()] { pruneRecords(folder, KeptRecordLimit, KeptRecordBytes); });
}

// A name for the new game's record that no record in the folder has.
std::string freshRecordName(std::int64_t seconds) {
    const std::string base = recordFileName(seconds);
    std::error_code error;
    std::string name = base;
    const auto taken = [&error](const std::string& path) {
        return std::filesystem::exists(path, error) || kit::fileWriteWaiting(path);
    };
    for (int n = 2; taken(recordsFolder() + "/" + name) && n < 1000; ++n)
        name = base.substr(0, base.size() - 4) + "-" + std::to_string(n) + ".txt";
    return name;
}

// Refuses the kept game with one line, moving the file aside (behaviour
// choice 104).
void refuseKeptFile(const std::string& path, const std::string& problem) {
    const std::string aside = moveAside(path);
    keeping.problem = "the kept game " + path + " " + problem + "; " +
                      (aside.empty() ? std::string("it could not be moved aside") : "it is now " + aside) +
                      ", and the game starts without it";
    say(keeping.problem);
}

// The first turn of a new game: the game kept until now is done with, its
// record filed, and this one is kept from here on.
void startKeepingLiveGame() {
    if (keeping.waiting) {
        fileRecord(keeping.waiting->record, keeping.waiting->recordName);
        keeping.waiting.reset();
    }
    keeping.record.header.dictionaryChecksum = dictionaryChecksum(keeping.record.header.language);
    keeping.recordName = freshRecordName(now());
    keeping.liveIsKept = true;
}

// The words of an accepted move, for its record line: as they stand, and
// as the list has them.
void noteMoveWords(const Game& game, const TurnReport& report) {
    if (report.kind != TurnReport::Kind::Move || !report.move.accepted) return;
    keeping.lastWords.clear();
    for (int w = 0; w < report.move.wordCount; ++w) {
        const FormedWord& formed = report.move.words[w];
        RecordWord word;
        word.asLaid = std::string(formed.letters);
        word.asRead = formed.forwards ? word.asLaid : std::string(word.asLaid.rbegin(), word.asLaid.rend());
        keeping.lastWords.push_back(std::move(word));
    }
    keeping.lastWordsTurn = game.turnCount;
}

RecordSeat seatOf(std::int16_t seat) {
    return RecordSeat{currentGame.seatKinds[seat], static_cast<std::int16_t>(currentGame.seatLevels[seat])};
}

}  // namespace

void setKeepingFolder(const std::string& folder) {
    registerProgramStateReset(resetKeeping);
    addTurnFollower(noteMoveWords);
    keeping.folder = folder;
}
const std::string& keepingFolder() { return keeping.folder; }
std::string keptGamePath() { return keeping.folder + "/" + KeptGameName; }
std::string recordsFolder() { return keeping.folder + "/" + RecordsName; }

void readKeptGameAtStart() {
    keeping.waiting.reset();
    if (keeping.folder.empty()) return;
    const std::string path = keptGamePath();
    std::string bytes;
    const std::string reason = kit::readRegularFile(path.c_str(), MaxKeptBytes, bytes);
    if (kit::isMissingFileReason(reason)) return;
    if (!reason.empty()) {
        refuseKeptFile(path, reason);
        return;
    }
    KeptGame kept;
    if (const ReadProblem read = readKeptGame(bytes, kept); !read.ok()) {
        refuseKeptFile(path, read.problem);
        return;
    }
    keeping.waiting = std::move(kept);
}

bool keptGameWaiting() { return keeping.waiting.has_value(); }
const KeptGame& waitingKeptGame() { return *keeping.waiting; }
const std::string& keepingProblem() { return keeping.problem; }

// behaviour choice 101
bool continueKeptGame() {
    if (!keeping.waiting) return false;
    const KeptGame kept = *keeping.waiting;
    const RecordHeader& header = kept.record.header;
    // The game's language for the rest of the run; the player's setting
    // file is left as it is.
    if (currentGame.language != header.language || letterSet.empty()) switchLanguage(header.language);
    if (letterSet != header.letters) {
        keeping.waiting.reset();
        refuseKeptFile(keptGamePath(), "was kept with a letter set other than the installed one");
        return false;
    }
    // The premiums are read as a new game reads them; nothing is dealt.
    loadPremiumGrid(currentGame.premiums);
    restorePosition(kept.position, header.playerCount, currentGame, screens);
    // A computer's turn of the game left before is dropped. Its word index
    // is built once the first frame of the game is up (behaviour choice
    // 101), or by that frame itself when the computer is to move.
    dropComputerTurn();
    keeping.indexAfterFrame = 1;
    keeping.record = kept.record;
    keeping.recordName = kept.recordName;
    keeping.liveIsKept = true;
    keeping.dealt = true;
    keeping.waiting.reset();
    screens.modeMenuCursor = 0;
    screens.screenState = ScreenGame;
    keeping.screenBefore = ScreenGame;
    keeping.before = snapshotTurn(currentGame, screens);
    return true;
}

void keepingGameDealt() {
    // The game kept until now stays on disk, and can still be continued,
    // until this one's first turn.
    keeping.liveIsKept = false;
    keeping.record = GameRecord{};
    keeping.record.header = dealtHeader(currentGame, recordDate(now()), 0);
    keeping.dealt = true;
}

void keepingBeforeFrame() {
    sayFailedWrites();
    // The first frame of a continued game has been shown.
    if (keeping.indexAfterFrame == 2) {
        keeping.indexAfterFrame = 0;
        for (std::int16_t seat = 0; seat < currentGame.playerCount && seat < SeatCount; ++seat)
            if (isComputerSeat(seat)) {
                lexiconReady();
                break;
            }
    }
    keeping.screenBefore = screens.screenState;
    if (screens.screenState == ScreenGame && keeping.dealt) keeping.before = snapshotTurn(currentGame, screens);
}

// behaviour choice 103
void keepingAfterFrame() {
    if (keeping.indexAfterFrame == 1) keeping.indexAfterFrame = 2;
    if (keeping.folder.empty() || !keeping.dealt || keeping.screenBefore != ScreenGame) return;
    if (currentGame.turnCount != keeping.before.turnCount) {
        if (!keeping.liveIsKept) startKeepingLiveGame();
        RecordTurn turn = turnSince(keeping.before, currentGame, seatOf(keeping.before.seat));
        if (turn.kind == TurnKind::Move && keeping.lastWordsTurn == currentGame.turnCount)
            turn.words = keeping.lastWords;
        keeping.record.turns.push_back(std::move(turn));
        writeLiveGame();
    }
    if (screens.screenState != ScreenGame && keeping.liveIsKept) {
        // The game is left: kept as it stands, its record filed, and the
        // title offers to continue it.
        keeping.waiting = liveKeptGame();
        writeKeptFile(keptGamePath(), formatKeptGame(*keeping.waiting));
        fileRecord(keeping.record, keeping.recordName);
        keeping.liveIsKept = false;
        keeping.dealt = false;
    }
}

void keepingAtExit() {
    if (keeping.liveIsKept) {
        writeLiveGame();
        fileRecord(keeping.record, keeping.recordName);
    }
    // Nothing handed to the writer is left behind.
    kit::finishFileWrites();
    sayFailedWrites();
}

std::string recordFileName(std::int64_t seconds) {
    std::string date = recordDate(seconds);  // "2026-12-21 10:40:05 UTC"
    std::string digits;
    for (char c : date.substr(0, 19))
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() != 14) return "game.txt";
    return "game-" + digits.substr(0, 8) + "-" + digits.substr(8) + ".txt";
}

void pruneRecords(const std::string& folder, std::size_t maxRecords, std::uintmax_t maxBytes) {
    struct Found {
        std::string name;
        std::uintmax_t size;
    };
    std::vector<Found> records;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, 5, "game-") != 0 || name.size() < 9 || name.compare(name.size() - 4, 4, ".txt") != 0)
            continue;
        std::error_code sizeError;
        if (!entry.is_regular_file(sizeError)) continue;
        const std::uintmax_t size = entry.file_size(sizeError);
        records.push_back({name, sizeError ? 0 : size});
    }
    // Names carry the start time, so the newest sort last; keep from there.
    std::sort(records.begin(), records.end(), [](const Found& a, const Found& b) { return a.name > b.name; });
    std::uintmax_t total = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        total += records[k].size;
        if (k >= maxRecords || (total > maxBytes && k > 0))
            std::filesystem::remove(folder + "/" + records[k].name, error);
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

std::uint32_t dictionaryChecksum(std::int16_t language) {
    if (language < 0 || language >= LanguageCount) return 0;
    std::optional<std::uint32_t>& cached = keeping.checksums[static_cast<std::size_t>(language)];
    if (!cached) {
        std::string bytes;
        const std::string path = std::string("sys/lang/dic.") + LanguageCodes[language];
        cached = kit::readRegularFile(path.c_str(), MaxDictionaryBytes, bytes).empty() ? checksumOf(bytes) : 0;
    }
    return *cached;
}

void resetKeeping() { keeping = Keeping{}; }
