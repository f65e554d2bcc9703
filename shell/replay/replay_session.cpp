// The record opened for replay and its steps: read and checked once, every
// position worked out from the record, then shown one step at a time.
#include "shell/replay/replay_session.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "lang/language.h"
#include "platform/files.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/replay/replay_screen.h"
#include "shell/session.h"
#include "shell/session_language.h"

namespace {

// The longest game's record stays far below this; a larger file is not one
// the game wrote.
constexpr std::size_t MaxRecordBytes = 16 * kit::MiB;

void say(const std::string& line) { std::fprintf(stderr, "lexitura: %s\n", line.c_str()); }

// A reason of the system's ("No such file or directory") does not follow a
// file's name as the readers' own phrases do ("is cut short").
std::string readingProblem(const std::string& reason) {
    if (!reason.empty() && std::isupper(static_cast<unsigned char>(reason[0])) != 0)
        return "cannot be read (" + reason + ")";
    return reason;
}

// Only a record in the game's own records folder is the game's to move
// aside; one the player keeps elsewhere is left where it is (behaviour
// choice 107).
bool inRecordsFolder(const Keeping& keeping, const std::string& path) {
    if (keeping.folder.empty()) return false;
    std::error_code error;
    const bool same =
        std::filesystem::equivalent(std::filesystem::path(path).parent_path(), recordsFolder(keeping), error);
    return same && !error;
}

// behaviour choice 107
void refuse(Session& session, const std::string& path, const std::string& problem, bool fileThere) {
    ReplaySession& replay = session.replay;
    const bool ours = fileThere && inRecordsFolder(session.keeping, path);
    const std::string aside = ours ? moveAside(path) : std::string();
    std::string sentence = "the record " + path + " " + problem;
    if (ours) sentence += aside.empty() ? "; it could not be moved aside" : "; it is now " + aside;
    replay.problem = sentence + ", and the title is shown instead";
    say(replay.problem);
    // The panel is narrow: the files by their names alone.
    replay.panelNote = ours ? refusedFileNote(FileNote::Kind::RecordUnplayable, path, aside)
                            : fileNote(FileNote::Kind::RecordUnplayable, path);
}

std::size_t lastStep(const ReplaySession& replay) { return replay.steps.empty() ? 0 : replay.steps.size() - 1; }

void leaveReplay(Session& session) {
    // The review reads nothing of the language, but it is no longer shown.
    stopReviewRun(session.replay.review);
    // The title in the player's own language, as a plain start shows it.
    if (session.game.language != session.replay.languageBefore)
        switchSessionLanguage(session, session.replay.languageBefore);
    session.screens.screenState = ScreenReset;
}

}  // namespace

// behaviour choice 106
bool openReplay(Session& session, const std::string& path) {
    ReplaySession& replay = session.replay;
    replay = ReplaySession{};
    replay.path = path;
    std::string bytes;
    if (const std::string reason = kit::readRegularFile(path.c_str(), MaxRecordBytes, bytes); !reason.empty()) {
        refuse(session, path, readingProblem(reason), !kit::isMissingFileReason(reason));
        return false;
    }
    GameRecord record;
    if (const ReadProblem read = readRecord(bytes, record); !read.ok()) {
        refuse(session, path, read.problem, true);
        return false;
    }
    std::vector<ReplayStep> steps;
    if (const ReadProblem replayed = replaySteps(record, steps); !replayed.ok()) {
        refuse(session, path, replayed.problem, true);
        return false;
    }
    replay.record = std::move(record);
    replay.steps = std::move(steps);
    replay.languageBefore = session.game.language;
    // The record's language for its names and words while it is shown.
    if (session.game.language != replay.record.header.language)
        switchSessionLanguage(session, replay.record.header.language);
    // The moves are in the record, so another word list changes nothing of
    // the replay; it is only said (behaviour choice 108).
    if (dictionaryChecksum(session.keeping.checksums, replay.record.header.language) !=
        replay.record.header.dictionaryChecksum) {
        replay.checksumDiffers = true;
        replay.checksumNote = "the record " + path +
                              " was played with another word list (dictionary checksum differs); it replays all "
                              "the same, from the moves it holds";
        say(replay.checksumNote);
    }
    startReviewRun(replay.review, session.opponentLanguage, replay.record, replay.steps);
    session.screens.screenState = ScreenReplay;
    return true;
}

// The keys first, so the screen and the panel of a frame show the same step.
void runReplayScreen(Session& session, const kit::KeyState& keys) {
    ReplaySession& replay = session.replay;
    stepReviewRun(replay.review);
    if ((keys.pressed & (kit::BtnCircle | kit::BtnStart)) != 0) {
        leaveReplay(session);
        return;
    }
    // No step below the deal, none past the last turn.
    if ((keys.pressed & kit::BtnLeft) != 0 && replay.step > 0) replay.step -= 1;
    if ((keys.pressed & kit::BtnRight) != 0 && replay.step < lastStep(replay)) replay.step += 1;
    drawReplayScreen(replay, textsOf(session));
}
