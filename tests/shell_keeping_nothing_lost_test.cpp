// Nothing of a game is lost. The kept game and the record of a game the
// computer plays against itself at every pace and every level: each turn
// line is the move that was committed, so the kept game continues exactly
// (its history too) and the record replays to the game's own position, even
// where the computer arranges, moves and commits within one frame. Records
// are pruned by the time they were written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/checked_text.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/kept_position.h"
#include "game/record_replay.h"
#include "opponent/computer_seat.h"
#include "opponent/turn_pacing.h"
#include "shell/keeping/game_history.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/panel/panel_content.h"
#include "shell/replay/recorded_history.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_kit_driver.h"
#include "tests/support/soak_game_folder.h"
#include "tests/support/test_state.h"
#include "tests/support/test_support.h"

using shell_testing::frameWith;
using shell_testing::tap;
using testing_support::CapturedStream;
using testing_support::readFile;
using testing_support::ScratchDir;
using testing_support::writeFile;

namespace {

// The panel's history as text, every field of every entry.
std::string historyText(const GameHistory& history) {
    std::string text;
    for (const HistoryEntry& e : history.entries) {
        text += std::to_string(e.turn) + " seat " + std::to_string(e.seat) + (e.exchange ? " exchange" : " move") +
                " +" + std::to_string(e.total) + " = " + std::to_string(e.scoreAfter) + " jokers " + e.jokers + ":";
        for (const HistoryWord& w : e.words)
            text += " " + w.standing + "(" + w.reading + ")" + std::to_string(w.points);
        text += "\n";
    }
    text += "last move";
    for (int square : history.lastMoveSquares) text += " " + std::to_string(square);
    text += "\npasses " + std::to_string(history.emptyBagPasses) + "\n";
    return text;
}

// From the title: a new game of two seats of this kind (and level).
void startGameOf(SeatKind kind, PlayLevel level = PlayLevel::Beginner) {
    for (int s = 0; s < 2; ++s) {
        currentGame.seatKinds[s] = kind;
        currentGame.seatLevels[s] = level;
    }
    frameWith(0);
    tap(kit::BtnCross);  // main menu: new game
    tap(kit::BtnCross);  // mode menu: mode 0
}

struct PaceAndLevel {
    TurnPace pace;
    PlayLevel level;
    friend void PrintTo(const PaceAndLevel& c, std::ostream* os) {
        *os << static_cast<int>(c.pace) << "/" << static_cast<int>(c.level);
    }
};

class KeepingRun : public ::testing::Test {
protected:
    void SetUp() override { soak_testing::writeSoakGameFolder(soak_testing::SmallQuota); }
    void TearDown() override {
        testSession.computer.pace = TurnPace::Normal;
        testSession.keeping = Keeping{};
        resetProgramState();
    }
    void start(const std::string& folder) {
        testSession.keeping = Keeping{};
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        setKeepingFolder(testSession.keeping, scratch.path() + "/" + folder);
        readKeptGameAtStart(testSession.keeping);
    }
    ScratchDir scratch;
};

class KeptGameAtEveryPace : public KeepingRun, public ::testing::WithParamInterface<PaceAndLevel> {};

TEST_P(KeptGameAtEveryPace, ContinuesAndReplaysExactly) {
    const PaceAndLevel c = GetParam();
    start("state");
    CapturedStream err(2);
    {
        testing_support::QuietStdout quiet;
        testSession.computer.pace = c.pace;
        startGameOf(SeatComputer, c.level);
        for (int frame = 0; frame < 6000 && currentGame.turnCount < 8; ++frame) frameWith(0);
        ASSERT_GE(currentGame.turnCount, 8);
        keepingAtExit(testSession);
    }
    EXPECT_EQ(err.text(), "");
    const KeptPosition played = capturePosition(currentGame, screens, "");
    const Game game = currentGame;
    const std::string history = historyText(testSession.history);

    KeptGame kept;
    const std::string keptText = readFile(keptGamePath(testSession.keeping));
    const ReadProblem read = readKeptGame(keptText, kept);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(kept.record.turns.size(), static_cast<std::size_t>(game.turnCount));
    GameRecord record;
    const ReadProblem readFiled =
        readRecord(readFile(recordsFolder(testSession.keeping) + "/" + kept.recordName), record);
    ASSERT_TRUE(readFiled.ok()) << readFiled.problem;
    EXPECT_EQ(record, kept.record);
    std::vector<ReplayStep> steps;
    const ReadProblem replayed = replaySteps(record, steps);
    ASSERT_TRUE(replayed.ok()) << replayed.problem;
    EXPECT_TRUE(replayReachesGame(steps.back(), game));
    // The writers read back what they write: the files as they are pass,
    // a turn line with an empty square's NUL in it does not.
    std::string text;
    EXPECT_TRUE(checkedKeptGameText(kept, text).ok());
    EXPECT_EQ(text, keptText);
    EXPECT_TRUE(checkedRecordText(record, text).ok());
    bool aMove = false;
    for (RecordTurn& turn : kept.record.turns)
        if (turn.kind == TurnKind::Move && !aMove) {
            aMove = true;
            turn.laid[0] = '\0';
        }
    EXPECT_TRUE(aMove);
    EXPECT_FALSE(checkedKeptGameText(kept, text).ok());
    EXPECT_FALSE(checkedRecordText(kept.record, text).ok());

    // A fresh program continues it where it stood.
    start("continued");
    writeFile("continued/kept-game.txt", keptText);
    readKeptGameAtStart(testSession.keeping);
    ASSERT_TRUE(keptGameWaiting(testSession.keeping)) << testSession.keeping.problem;
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
    }
    KeptPosition continued = capturePosition(currentGame, screens, "");
    EXPECT_EQ(continued, played);
    // The panel's history is the game's, not "no moves so far".
    EXPECT_EQ(historyText(testSession.history), history);
}

// A person's exchange: R held, TRIANGLE with it.
void personExchanges() {
    frameWith(kit::BtnR);
    frameWith(kit::BtnR | kit::BtnTriangle);
    frameWith(0);
}

struct LongGame {
    const char* name;
    std::size_t turnLines;  // the kept game's turn lines fill this much
    friend void PrintTo(const LongGame& c, std::ostream* os) { *os << c.name; }
};

class ALongGame : public KeepingRun, public ::testing::WithParamInterface<LongGame> {};

// A game whose seats pass for ever outgrows no reader: once its turn lines
// reach their limit the record grows no further, said once, and the kept
// game, its position still written after every turn, stays readable and
// continues exactly. So does one kept near the reader's own limit (16 MiB)
// before the limit was set.
TEST_P(ALongGame, StaysReadable) {
    if (GetParam().turnLines > KeptTurnLinesLimit && testing_support::UnderAddressSanitizer)
        GTEST_SKIP() << "16 MiB read and written a turn is minutes under AddressSanitizer";
    start("state");
    {
        testing_support::QuietStdout quiet;
        startGameOf(SeatPerson);
        personExchanges();
        keepingAtExit(testSession);
    }
    KeptGame kept;
    ASSERT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), kept).ok());
    ASSERT_EQ(kept.record.turns.size(), 1u);
    // Exchanges that give every rack back as it was, up to just below the limit.
    ReplayStep step = replayDeal(kept.record.header);
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < kept.record.turns.size(); ++k) {
        ASSERT_TRUE(replayTurn(kept.record.header, kept.record.turns[k], k + 1, step).ok());
        bytes += formatTurnLine(kept.record.turns[k]).size() + 1;
    }
    for (;;) {
        RecordTurn pass;
        pass.shownTurn = kept.position.turnCount + 1;
        pass.seat = step.seatToMove;
        pass.kind = TurnKind::Exchange;
        pass.rack = step.racks[static_cast<std::size_t>(pass.seat)];
        pass.newRack = pass.rack;
        pass.bagAfter = step.bag;
        const std::size_t line = formatTurnLine(pass).size() + 1;
        if (bytes + 2 * line > GetParam().turnLines) break;
        ASSERT_TRUE(replayTurn(kept.record.header, pass, kept.record.turns.size() + 1, step).ok());
        bytes += line;
        kept.record.turns.push_back(pass);
        kept.position.turnCount = static_cast<std::int16_t>(kept.position.turnCount + 1);
        kept.position.currentPlayer = step.seatToMove;
    }
    const std::size_t filled = kept.record.turns.size();
    writeFile("state/kept-game.txt", formatKeptGame(kept));

    start("state");
    ASSERT_TRUE(keptGameWaiting(testSession.keeping)) << testSession.keeping.problem;
    std::string said;
    int exchanges = 0;
    {
        CapturedStream err(2);
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
        for (; exchanges < 3; ++exchanges) personExchanges();
        keepingAtExit(testSession);
        said = err.text();
    }
    EXPECT_NE(said.find("the record of this game is full at "), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    const std::string keptText = readFile(keptGamePath(testSession.keeping));
    EXPECT_LT(keptText.size(), 16u * 1024 * 1024);
    KeptGame after;
    const ReadProblem read = readKeptGame(keptText, after);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_LE(after.record.turns.size(), filled + 2);
    EXPECT_EQ(after.position.turnCount, static_cast<std::int16_t>(kept.position.turnCount + exchanges));
    const KeptPosition left = capturePosition(currentGame, screens, "");

    // The next start continues it where it stood, and says the record holds
    // the turns before.
    start("state");
    ASSERT_TRUE(keptGameWaiting(testSession.keeping)) << testSession.keeping.problem;
    {
        CapturedStream err(2);
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
        said = err.text();
    }
    EXPECT_NE(said.find("the record of this game holds its first " + std::to_string(after.record.turns.size())),
              std::string::npos)
        << said;
    EXPECT_EQ(capturePosition(currentGame, screens, ""), left);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ALongGame,
                         ::testing::Values(LongGame{"atTheRecordsLimit", KeptTurnLinesLimit},
                                           LongGame{"nearTheReadLimit", 15u * 1024 * 1024 + 512u * 1024}),
                         [](const ::testing::TestParamInfo<LongGame>& info) { return std::string(info.param.name); });

// The panel's lines, wrapped at spaces, read as one.
std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string panelText() {
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, PanelInputs{}).texts) text += line.text + "\n";
    return text;
}

// A save that fails is said on the panel as well as on standard error, for
// as long as the game is not kept; the next save that is made takes it away.
TEST_F(KeepingRun, AFailedSaveIsSaidOnThePanel) {
    start("state");
    std::string said, before, failing, again;
    {
        CapturedStream err(2);
        testing_support::QuietStdout quiet;
        startGameOf(SeatPerson);
        before = panelText();
        // A folder where the kept game goes: no rename can replace it.
        std::filesystem::create_directories("state/kept-game.txt/inside");
        personExchanges();
        failing = panelText();
        personExchanges();
        std::filesystem::remove_all("state/kept-game.txt");
        personExchanges();
        again = panelText();
        said = err.text();
    }
    // In the game's language, the file by its name.
    const std::string notKept = filled(textsOf(testSession).keeping.notWritten, "kept-game.txt");
    EXPECT_EQ(before.find(notKept), std::string::npos) << before;
    EXPECT_NE(oneLine(failing).find(notKept), std::string::npos) << failing;
    EXPECT_EQ(failing.find(scratch.path()), std::string::npos) << failing;
    EXPECT_EQ(oneLine(again).find(notKept), std::string::npos) << again;
    EXPECT_NE(said.find("cannot keep the game in " + scratch.path() + "/state/kept-game.txt: "), std::string::npos)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    KeptGame kept;
    ASSERT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), kept).ok());
    EXPECT_EQ(kept.record.turns.size(), 3u);
}

// Where no lock can be had (a file system without them), a window that
// read the kept game before another went on with it files the copy it
// read: a record of the same game with more turns is never replaced by it.
TEST_F(KeepingRun, ALongerRecordOfTheGameIsNeverReplacedByAShorterOne) {
    start("state");
    {
        testing_support::QuietStdout quiet;
        startGameOf(SeatPerson);
        for (int turn = 0; turn < 4; ++turn) personExchanges();
        keepingAtExit(testSession);
    }
    const std::string shorter = readFile(keptGamePath(testSession.keeping));
    start("state");
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
        for (int turn = 0; turn < 4; ++turn) personExchanges();
        keepingAtExit(testSession);
    }
    KeptGame longer;
    ASSERT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), longer).ok());
    ASSERT_EQ(longer.record.turns.size(), 8u);
    const std::string recordPath = recordsFolder(testSession.keeping) + "/" + longer.recordName;
    const std::string filed = readFile(recordPath);

    // The window that read the four-turn copy starts a game of its own.
    writeFile("state/kept-game.txt", shorter);
    start("state");
    ASSERT_TRUE(keptGameWaiting(testSession.keeping));
    {
        testing_support::QuietStdout quiet;
        frameWith(0);
        tap(kit::BtnCross);
        tap(kit::BtnCross);
        personExchanges();
        keepingAtExit(testSession);
    }
    EXPECT_EQ(readFile(recordPath), filed);
}

// The state folder however it came to exist: made private with all its
// files, or refused with one line and the panel's when another user could
// change what it holds; a records link is not followed.
struct FolderCase {
    const char* name;
    std::function<bool()> prepare;  // makes "state" as the case has it; false: the case cannot be made here
    bool kept;                      // the game is kept there
    const char* said;               // in the one line on standard error ("" none)
};

class StateFolderModes : public KeepingRun, public ::testing::WithParamInterface<FolderCase> {};

mode_t modeOf(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST_P(StateFolderModes, ArePrivateOrRefused) {
    const FolderCase& c = GetParam();
    if (!c.prepare()) GTEST_SKIP() << "needs to give a folder to another user";
    std::string said, panel;
    {
        CapturedStream err(2);
        start("state");
        testing_support::QuietStdout quiet;
        currentGame.seatKinds[0] = currentGame.seatKinds[1] = SeatPerson;
        frameWith(0);
        panel = panelText();
        tap(kit::BtnCross);
        tap(kit::BtnCross);
        personExchanges();
        keepingAtExit(testSession);
        said = err.text();
    }
    if (*c.said == '\0') {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    }
    if (!c.kept) {
        EXPECT_FALSE(std::filesystem::exists("state/kept-game.txt"));
        EXPECT_NE(oneLine(panel).find(filled(textsOf(testSession).keeping.folderRefused, "state")), std::string::npos)
            << panel;
        return;
    }
    EXPECT_EQ(modeOf("state"), 0700u);
    EXPECT_EQ(modeOf("state/kept-game.txt"), 0600u);
    for (const auto& entry : std::filesystem::directory_iterator("state")) {
        if (entry.is_regular_file() && !entry.is_symlink()) {
            EXPECT_EQ(modeOf(entry.path().string()) & 077, 0u) << entry.path();
        }
    }
    if (std::filesystem::is_symlink("state/records")) {
        // Nothing went into the folder it points at, and the player is told.
        EXPECT_TRUE(std::filesystem::is_empty("elsewhere"));
        return;
    }
    EXPECT_EQ(modeOf("state/records"), 0700u);
    for (const auto& entry : std::filesystem::directory_iterator("state/records"))
        EXPECT_EQ(modeOf(entry.path().string()), 0600u) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StateFolderModes,
    ::testing::Values(FolderCase{"madeByTheKeeping", [] { return true; }, true, ""},
                      // Started from the desktop, the trace makes the folder first.
                      FolderCase{"madeByTheTrace",
                                 [] {
                                     std::filesystem::create_directories("state");
                                     ::chmod("state", 0755);
                                     writeFile("state/trace.txt", "trace\n");
                                     ::chmod("state/trace.txt", 0644);
                                     writeFile("state/kept-game.txt.bad-1", "refused once");
                                     ::chmod("state/kept-game.txt.bad-1", 0644);
                                     return true;
                                 },
                                 true, ""},
                      FolderCase{"groupOfThePlayer",
                                 [] {
                                     std::filesystem::create_directories("state/records");
                                     ::chmod("state", 0775);
                                     ::chmod("state/records", 0775);
                                     return true;
                                 },
                                 true, ""},
                      FolderCase{"writableByOthers",
                                 [] {
                                     std::filesystem::create_directories("state");
                                     ::chmod("state", 0777);
                                     return true;
                                 },
                                 false, "can be written by other users: the games of this window are not kept"},
                      FolderCase{"anotherUsers",
                                 [] {
                                     std::filesystem::create_directories("state");
                                     return ::chown("state", 65534, 65534) == 0;
                                 },
                                 false, "belongs to another user: the games of this window are not kept"},
                      FolderCase{"recordsALink",
                                 [] {
                                     std::filesystem::create_directories("state");
                                     std::filesystem::create_directories("elsewhere");
                                     std::filesystem::create_directory_symlink("../elsewhere", "state/records");
                                     return true;
                                 },
                                 true, "records is a symbolic link, which is not followed"}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

std::vector<PaceAndLevel> everyPaceAndLevel() {
    std::vector<PaceAndLevel> cases;
    for (TurnPace pace : {TurnPace::Normal, TurnPace::Quick, TurnPace::Instant})
        for (int level = 0; level < PlayLevelCount; ++level) cases.push_back({pace, static_cast<PlayLevel>(level)});
    return cases;
}

const char* const PaceNames[] = {"normal", "quick", "instant"};
const char* const LevelNames[] = {"beginner", "casual", "strong", "champion"};

INSTANTIATE_TEST_SUITE_P(Paces, KeptGameAtEveryPace, ::testing::ValuesIn(everyPaceAndLevel()),
                         [](const ::testing::TestParamInfo<PaceAndLevel>& info) {
                             return std::string(PaceNames[static_cast<int>(info.param.pace)]) + "_" +
                                    LevelNames[static_cast<int>(info.param.level)];
                         });

}  // namespace

namespace {

// Records are pruned by the time each was written, never by the date in its
// name, and the record just written always stays.
struct PruneCase {
    const char* name;
    int futureRecords;              // named with a later date, written before the others
    std::uintmax_t futureBytes;     // each one's size
    const char* expectGone;         // a record the prune removes
    std::vector<const char*> stay;  // records it keeps
};

class RecordsPruned : public ::testing::TestWithParam<PruneCase> {};

TEST_P(RecordsPruned, ByTheTimeTheyWereWritten) {
    const PruneCase& c = GetParam();
    ScratchDir dir;
    std::filesystem::create_directories("records");
    const auto now = std::filesystem::file_time_type::clock::now();
    const auto writeAt = [&now](const std::string& name, std::uintmax_t bytes, int hoursAgo) {
        writeFile("records/" + name, std::string(bytes, 'x'));
        std::filesystem::last_write_time("records/" + name, now - std::chrono::hours(hoursAgo));
    };
    for (int k = 0; k < c.futureRecords; ++k)
        writeAt("game-2099" + std::to_string(1001 + k).substr(0, 4) + "-120000.txt", c.futureBytes, 100 + k);
    writeAt("game-20261220-120000.txt", 100, 50);  // an older game, written after them
    writeAt("game-20261221-120000.txt", 100, 0);   // the one just written
    pruneRecords("records", KeptRecordLimit, KeptRecordBytes, "game-20261221-120000.txt");
    EXPECT_FALSE(std::filesystem::exists(std::string("records/") + c.expectGone));
    for (const char* name : c.stay) EXPECT_TRUE(std::filesystem::exists(std::string("records/") + name)) << name;
    std::size_t left = 0;
    for (const auto& entry : std::filesystem::directory_iterator("records")) left += entry.is_regular_file() ? 1 : 0;
    EXPECT_LE(left, KeptRecordLimit);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordsPruned,
                         ::testing::Values(
                             // 200 named later: the one written longest ago goes, never the new one.
                             PruneCase{
                                 "datesInTheFuture",
                                 200,
                                 100,
                                 "game-20991200-120000.txt",
                                 {"game-20261221-120000.txt", "game-20261220-120000.txt", "game-20991001-120000.txt"}},
                             // One 21 MB record named later: it goes alone, the others stay.
                             PruneCase{"oneHugeRecord",
                                       1,
                                       21u * 1024 * 1024,
                                       "game-20991001-120000.txt",
                                       {"game-20261221-120000.txt", "game-20261220-120000.txt"}}),
                         [](const ::testing::TestParamInfo<PruneCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The history of a continued game marks the jokers of each word as the game
// screen did: the word as it stands, the joker's letter in lower case.
TEST(RecordedHistory, MarksTheJokersOfEveryWord) {
    GameRecord record;
    record.header.playerCount = 2;
    record.header.racks = {std::string("0ATSXYZE"), std::string("BORDEQQQ"), "", ""};
    record.header.bag = "KLMN";
    RecordTurn first;
    first.seat = 0;
    first.shownTurn = 1;
    first.row = 8;
    first.col = 7;
    first.direction = DirRight;
    first.rack = record.header.racks[0];
    first.laid = "cAT";
    first.words = {RecordWord{"CAT", "CAT"}};
    first.points = 2;
    first.total = 2;
    first.drawn = "LMN";
    RecordTurn second;
    second.seat = 1;
    second.shownTurn = 2;
    second.kind = TurnKind::Exchange;
    second.rack = record.header.racks[1];
    second.newRack = "QQQBORDE";
    second.bagAfter = "K";
    record.turns = {first, second};
    Game game;
    game.hintsUsed[1] = 3;
    const GameHistory history = historyOfRecord(record, game);
    ASSERT_EQ(history.entries.size(), 2u);
    const HistoryEntry& move = history.entries[0];
    ASSERT_EQ(move.words.size(), 1u);
    EXPECT_EQ(move.words[0].standing, "cAT");
    EXPECT_EQ(move.words[0].reading, "");
    EXPECT_EQ(move.words[0].points, 2);
    EXPECT_EQ(move.jokers, "C");
    EXPECT_EQ(move.scoreAfter, 2);
    EXPECT_EQ(history.lastMoveSquares, (std::vector<int>{squareIndex(8, 7), squareIndex(8, 8), squareIndex(8, 9)}));
    EXPECT_TRUE(history.entries[1].exchange);
    EXPECT_EQ(history.entries[1].turn, 2);
    EXPECT_EQ(history.emptyBagPasses, 0);
    EXPECT_EQ(history.hintsSeen[1], 3);
}

}  // namespace
