// Keeping and continuing a game: a game kept at a moment and continued in a
// fresh program goes on exactly as the run that never stopped, trace,
// picture and kept file alike; a new game replaces the kept one only at its
// first turn; bad kept files are refused, moved aside and said.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/language_data.h"
#include "core/process_wide.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "game/kept_position.h"
#include "game/record_replay.h"
#include "opponent/computer_seat.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/keeping/game_keeping.h"
#include "shell/panel/panel_content.h"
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

bool personToMove() { return currentGame.seatKinds[seatToMove(currentGame)] == SeatPerson; }

// A person's turn: R held, TRIANGLE with it, the rack is exchanged. It ends
// on the frame the turn passes, where the game is kept; a computer seat's
// turn starts on the next. (A computer's turn cut short is started again
// when the game is continued, so its clock-seeded exchange would come a few
// frames later than in the run that went on.)
void personExchanges() {
    frameWith(kit::BtnR);
    frameWith(kit::BtnR | kit::BtnTriangle);
}

// A person looks at the rack a while first: the turn comes to the seat.
void lookAtTheRack() {
    for (int frame = 0; frame < 20; ++frame) frameWith(0);
}

// One step of the game going on: the pause is left, a person to move
// exchanges, a computer plays by itself.
void playStep() {
    if (screens.screenState == ScreenGame && screens.paused == 1) {
        tap(kit::BtnStart);
    } else if (screens.screenState == ScreenGame && personToMove()) {
        lookAtTheRack();
        personExchanges();
    } else {
        frameWith(0);
    }
}

// Plays until `done`, at most `frames` frames; false when it never came.
bool playUntil(const std::function<bool()>& done, int frames) {
    const long end = kit::frameCount() + frames;
    while (!done()) {
        if (kit::frameCount() >= end) return false;
        playStep();
    }
    return true;
}

void playOn(int frames) {
    playUntil([] { return false; }, frames);
}

// From the title: a new game of mode 0 with these seat kinds.
void startGame(std::int16_t firstKind, std::int16_t secondKind) {
    currentGame.seatKinds[0] = firstKind == 0 ? SeatComputer : SeatPerson;
    currentGame.seatKinds[1] = secondKind == 0 ? SeatComputer : SeatPerson;
    frameWith(0);
    tap(kit::BtnCross);  // main menu: new game
    tap(kit::BtnCross);  // mode menu: mode 0
    frameWith(0);
    ASSERT_EQ(screens.screenState, ScreenGame);
}

struct Moment {
    const char* name;
    std::int16_t firstKind, secondKind;
    std::function<void()> reach;  // plays from the first game frame to the moment
    bool endProgramThere;         // kept as the program ends, not only after the turn
    friend void PrintTo(const Moment& m, std::ostream* os) { *os << m.name; }
};

// What a run leaves after it went on from the moment.
struct Outcome {
    std::string trace;
    std::vector<std::uint32_t> picture;
    std::string keptFile;
};

constexpr int FramesAfter = 400;

Outcome goOn() {
    Outcome outcome;
    {
        CapturedStream out(1);
        playOn(FramesAfter);
        outcome.trace = out.text();
    }
    outcome.picture.assign(kit::canvasPixels(), kit::canvasPixels() + kit::ScreenWidth * kit::ScreenHeight);
    keepingAtExit(testSession);
    outcome.keptFile = readFile(keptGamePath(testSession.keeping));
    return outcome;
}

class KeptGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        soak_testing::writeSoakGameFolder(soak_testing::SmallQuota);
        start("state");
    }
    void TearDown() override {
        testSession.keeping = Keeping{};
        resetProgramState();
    }
    // A fresh program on the folder: start-up loading done, the title next.
    void start(const std::string& stateFolder) {
        testSession.keeping = Keeping{};
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        setKeepingFolder(testSession.keeping, scratch.path() + "/" + stateFolder);
        readKeptGameAtStart(testSession.keeping);
    }
    ScratchDir scratch;
};

class ContinuedGame : public KeptGameTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(ContinuedGame, GoesOnAsTheGameThatNeverStopped) {
    const Moment& moment = GetParam();
    {
        testing_support::QuietStdout quiet;
        startGame(moment.firstKind, moment.secondKind);
        moment.reach();
    }
    ASSERT_EQ(screens.screenState, ScreenGame);
    if (moment.endProgramThere) keepingAtExit(testSession);
    const std::string keptText = readFile(keptGamePath(testSession.keeping));
    ASSERT_FALSE(keptText.empty());
    KeptPosition atMoment = capturePosition(currentGame, screens, "");
    // The headless clocks of this frame, for the continued run to match.
    const long frame = kit::frameCount();
    const std::uint32_t clock = kit::processorClock();
    const Outcome straight = goOn();

    // A fresh program with only the kept file, its clocks brought to the
    // same frame and the same reads.
    start("continued");
    writeFile("continued/kept-game.txt", keptText);
    readKeptGameAtStart(testSession.keeping);
    ASSERT_TRUE(keptGameWaiting(testSession.keeping));
    while (kit::frameCount() < frame) frameWith(0);
    for (int reads = 0; kit::processorClock() != clock; ++reads) ASSERT_LT(reads, 1000000);
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
    }
    KeptPosition continued = capturePosition(currentGame, screens, "");
    EXPECT_EQ(continued, atMoment);
    const Outcome resumed = goOn();

    EXPECT_NE(straight.keptFile, keptText) << "the game did not go on";
    EXPECT_EQ(resumed.trace, straight.trace);
    EXPECT_TRUE(resumed.picture == straight.picture);
    EXPECT_EQ(resumed.keptFile, straight.keptFile);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, ContinuedGame,
    ::testing::Values(
        Moment{"firstMovePending", 1, 1, [] { personExchanges(); }, false},
        Moment{"computerToMove", 1, 0, [] { personExchanges(); }, false},
        Moment{"midGame", 1, 0, [] { ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 7; }, 5000)); }, false},
        Moment{"bagEmpty", 1, 0,
               [] {
                   // The bag laid out on the board's top rows, as if played
                   // out; the person's exchange is kept with the bag empty.
                   int square = 0;
                   while (currentGame.bag.count > 0) {
                       std::uint8_t& tile = currentGame.bag.tiles[--currentGame.bag.count];
                       currentGame.board.square[square++] = tile == '0' || tile == '1' ? 'E' : tile;
                       tile = 0;
                   }
                   personExchanges();
                   ASSERT_EQ(currentGame.bag.count, 0);
               },
               false},
        Moment{"paused", 1, 0,
               [] {
                   ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 3 && personToMove(); }, 5000));
                   tap(kit::BtnStart);
                   ASSERT_EQ(screens.paused, 1);
               },
               true},
        Moment{"hintsUsed", 1, 0,
               [] {
                   ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 3 && personToMove(); }, 5000));
                   lookAtTheRack();
                   // Shown and set up, twice.
                   for (int press = 0; press < 4; ++press) tap(kit::DeskHint);
                   ASSERT_EQ(currentGame.hintsUsed[0], 2);
               },
               true}),
    [](const ::testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

TEST_F(KeptGameTest, ANewGameReplacesTheKeptOneOnlyAtItsFirstTurn) {
    testing_support::QuietStdout quiet;
    startGame(1, 0);
    ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 4; }, 5000));
    // Left through the pause overlay: kept, filed, and offered again.
    tap(kit::BtnStart);
    tap(kit::BtnCircle);
    ASSERT_NE(screens.screenState, ScreenGame);
    const std::string firstGame = readFile(keptGamePath(testSession.keeping));
    ASSERT_NE(firstGame.find("turn-count 4\n"), std::string::npos);
    EXPECT_TRUE(keptGameWaiting(testSession.keeping));
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(recordsFolder(testSession.keeping)), {}), 1);

    // A new game, dealt and looked at, changes nothing on disk; the old one
    // can still be continued.
    frameWith(0);
    frameWith(0);
    startGame(1, 0);
    for (int frame = 0; frame < 30; ++frame) frameWith(0);
    EXPECT_EQ(readFile(keptGamePath(testSession.keeping)), firstGame);
    EXPECT_TRUE(keptGameWaiting(testSession.keeping));

    // Its first turn makes it the kept game; the first game's record stays.
    personExchanges();
    const std::string secondGame = readFile(keptGamePath(testSession.keeping));
    EXPECT_NE(secondGame, firstGame);
    EXPECT_NE(secondGame.find("turn-count 5\n"), std::string::npos);
    EXPECT_EQ(secondGame.find("\nturn 2 "), std::string::npos) << "the first game's turns went on";
    EXPECT_FALSE(keptGameWaiting(testSession.keeping));
    keepingAtExit(testSession);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(recordsFolder(testSession.keeping)), {}), 2);
}

std::string panelText() {
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, PanelInputs{}).texts) text += line.text + "\n";
    return text;
}

// Left through the pause overlay, the game is named on the title's panel
// with the key that continues it; K continues it as it was left.
TEST_F(KeptGameTest, TheTitleNamesTheKeptGameAndItsKeyContinuesIt) {
    KeptPosition left;
    {
        testing_support::QuietStdout quiet;
        startGame(1, 0);
        ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 3 && personToMove(); }, 5000));
        left = capturePosition(currentGame, screens, "");
        tap(kit::BtnStart);
        tap(kit::BtnCircle);
        frameWith(0);
    }
    ASSERT_EQ(screens.screenState, ScreenTitle);
    const std::string shown = panelText();
    EXPECT_NE(shown.find("Partita conservata: ita, Turno " + std::to_string(left.turnCount + 1) + "\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("Giocatore 1  Umano: 0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Giocatore 2  CPU: "), std::string::npos) << shown;
    EXPECT_NE(shown.find("salvata 2001-09-09 "), std::string::npos) << shown;
    EXPECT_NE(shown.find("K continua la partita"), std::string::npos) << shown;

    // The rules page and the options do not take it.
    tap(kit::BtnDown);
    tap(kit::BtnCross);
    ASSERT_EQ(screens.menuPage, 2);
    frameWith(kit::DeskContinue);
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    tap(kit::BtnCircle);
    ASSERT_EQ(screens.menuPage, 0);
    {
        testing_support::QuietStdout quiet;  // the premium table's rows
        frameWith(kit::DeskContinue);
    }
    EXPECT_EQ(screens.screenState, ScreenGame);
    KeptPosition continued = capturePosition(currentGame, screens, "");
    // The title's cursors are those of the game as it was left.
    continued.mainMenuCursor = left.mainMenuCursor;
    EXPECT_EQ(continued, left);
    frameWith(0);
    EXPECT_EQ(panelText().find("Partita conservata"), std::string::npos);
}

struct BadKeptFile {
    const char* name;
    std::function<void(const std::string& good)> write;  // puts the bad file in place of the good one
    const char* said;                                    // in the one line on standard error
    friend void PrintTo(const BadKeptFile& c, std::ostream* os) { *os << c.name; }
};

class BadKeptFileTest : public KeptGameTest, public ::testing::WithParamInterface<BadKeptFile> {};

TEST_P(BadKeptFileTest, IsSaidMovedAsideAndTheGameStartsWithoutIt) {
    {
        testing_support::QuietStdout quiet;
        startGame(1, 0);
        ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 2; }, 5000));
    }
    const std::string good = readFile("state/kept-game.txt");
    GetParam().write(good);
    const std::string bad =
        std::filesystem::is_regular_file("state/kept-game.txt") ? readFile("state/kept-game.txt") : "";

    CapturedStream err(2);
    start("state");
    const std::string said = err.text();
    EXPECT_FALSE(keptGameWaiting(testSession.keeping));
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find(scratch.path() + "/state/kept-game.txt " + GetParam().said), std::string::npos) << said;
    EXPECT_NE(said.find("it is now " + scratch.path() + "/state/kept-game.txt.bad-1"), std::string::npos) << said;
    EXPECT_EQ(testSession.keeping.problem + "\n", said.substr(std::string("lexitura: ").size()));
    // Nothing is lost: the bad file is beside, as it was, and the title shows.
    EXPECT_FALSE(std::filesystem::exists("state/kept-game.txt"));
    EXPECT_TRUE(std::filesystem::exists("state/kept-game.txt.bad-1"));
    if (!bad.empty()) {
        EXPECT_EQ(readFile("state/kept-game.txt.bad-1"), bad);
    }
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
}

// `good` with `from` made `to`, sealed again as `version` of the format.
std::string resealed(const std::string& good, int version, const std::string& from, const std::string& to) {
    std::string body = good.substr(good.find('\n') + 1);
    body.resize(body.rfind("check "));
    const std::size_t at = body.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) body.replace(at, from.size(), to);
    return record_text::sealed("kept game", version, body);
}

std::string cutShort(const std::string& good) { return good.substr(0, good.size() - 40); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadKeptFileTest,
    ::testing::Values(BadKeptFile{"cutShort",
                                  [](const std::string& g) { writeFile("state/kept-game.txt", cutShort(g)); },
                                  "is cut short"},
                      BadKeptFile{"damaged",
                                  [](const std::string& g) {
                                      std::string bytes = g;
                                      for (std::size_t at = 100; at < bytes.size(); at += 97)
                                          bytes[at] = static_cast<char>(0x9c);
                                      writeFile("state/kept-game.txt", bytes);
                                  },
                                  "is damaged"},
                      BadKeptFile{"newerVersion",
                                  [](const std::string& g) {
                                      writeFile("state/kept-game.txt", "lexitura kept game 4" + g.substr(20));
                                  },
                                  "comes from a newer version of the game"},
                      BadKeptFile{"hintCountOutOfRange",
                                  [](const std::string& g) {
                                      writeFile(
                                          "state/kept-game.txt",
                                          resealed(g, KeptGameFormatVersion, "hints 0 0 0 0\n", "hints 0 40000 0 0\n"));
                                  },
                                  "does not read: line"},
                      BadKeptFile{"editedByHand",
                                  [](const std::string& g) {
                                      std::string text = g;
                                      text.replace(text.find("score "), 7, "score 9");
                                      writeFile("state/kept-game.txt", text);
                                  },
                                  "was changed after it was written"},
                      BadKeptFile{"folderInItsPlace",
                                  [](const std::string&) {
                                      std::filesystem::remove("state/kept-game.txt");
                                      std::filesystem::create_directories("state/kept-game.txt/inside");
                                  },
                                  "is a directory"}),
    [](const ::testing::TestParamInfo<BadKeptFile>& info) { return std::string(info.param.name); });

// A game kept by the build before hints were kept continues, with no hint
// used by any seat.
TEST_F(KeptGameTest, AKeptGameOfThePreviousVersionContinuesWithNoHintsUsed) {
    KeptPosition left;
    {
        testing_support::QuietStdout quiet;
        startGame(1, 0);
        ASSERT_TRUE(playUntil([] { return currentGame.turnCount >= 3 && personToMove(); }, 5000));
        lookAtTheRack();
        tap(kit::DeskHint);
        tap(kit::DeskHint);
        ASSERT_EQ(currentGame.hintsUsed[0], 1);
        keepingAtExit(testSession);
        left = capturePosition(currentGame, screens, "");
    }
    const std::string kept = readFile(keptGamePath(testSession.keeping));
    ASSERT_NE(kept.find("\nhints 1 0 0 0\n"), std::string::npos) << kept;
    start("previous");
    writeFile("previous/kept-game.txt", resealed(kept, 1, "hints 1 0 0 0\n", ""));
    readKeptGameAtStart(testSession.keeping);
    ASSERT_TRUE(keptGameWaiting(testSession.keeping)) << testSession.keeping.problem;
    {
        testing_support::QuietStdout quiet;
        ASSERT_TRUE(continueKeptGame(testSession));
    }
    KeptPosition continued = capturePosition(currentGame, screens, "");
    EXPECT_EQ(continued.hintsUsed, (std::array<std::int16_t, SeatCount>{0, 0, 0, 0}));
    left.hintsUsed = continued.hintsUsed;
    EXPECT_EQ(continued, left);
}

TEST_F(KeptGameTest, AKeptGameOfAnotherLetterSetIsRefusedWhenContinued) {
    {
        testing_support::QuietStdout quiet;
        startGame(1, 0);
        personExchanges();
    }
    writeFile("sys/lang/let.ita", std::string(letterSet).append("AB"));
    start("state");
    ASSERT_TRUE(keptGameWaiting(testSession.keeping));
    CapturedStream err(2);
    {
        testing_support::QuietStdout quiet;
        EXPECT_FALSE(continueKeptGame(testSession));
    }
    const std::string said = err.text();
    EXPECT_NE(said.find("was kept with a letter set other than the installed one"), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists("state/kept-game.txt.bad-1"));
    EXPECT_NE(screens.screenState, ScreenGame);
}

std::string sortedTiles(std::string tiles) {
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

class ReplayedRecord : public KeptGameTest, public ::testing::WithParamInterface<const char*> {};

// A whole game between two computer seats, its record filed as the game
// ends: played through again it reaches the board, the scores, the bag and
// the racks the game had.
TEST_P(ReplayedRecord, EndsOnTheBoardAndScoresOfTheGame) {
    writeFile("sys/lang.cfg", GetParam());
    start("state");
    {
        testing_support::QuietStdout quiet;
        startGame(0, 0);
        playOn(1200);
        keepingAtExit(testSession);
    }
    const KeptGame played = [] {
        KeptGame kept;
        EXPECT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), kept).ok());
        return kept;
    }();
    ASSERT_GE(played.record.turns.size(), 6u);
    GameRecord record;
    ASSERT_TRUE(readRecord(readFile(recordsFolder(testSession.keeping) + "/" + played.recordName), record).ok());
    EXPECT_EQ(record, played.record);
    EXPECT_EQ(record.header.language, GetParam()[0] - '0');

    std::vector<ReplayStep> steps;
    const ReadProblem replayed = replaySteps(record, steps);
    ASSERT_TRUE(replayed.ok()) << replayed.problem;
    ASSERT_EQ(steps.size(), record.turns.size() + 1);
    const ReplayStep& last = steps.back();
    EXPECT_TRUE(last.board == played.position.board);
    EXPECT_EQ(last.bag, played.position.bag);
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(last.scores[s], played.position.seats[s].score) << s;
        EXPECT_EQ(sortedTiles(last.racks[s]), sortedTiles(played.position.seats[s].rack)) << s;
    }
    EXPECT_EQ(static_cast<std::int16_t>(last.turnCount + record.header.firstTurn), played.position.turnCount);
    EXPECT_EQ(last.seatToMove, played.position.currentPlayer);

    // A record whose points were changed (and sealed again) does not replay.
    GameRecord changed = record;
    for (RecordTurn& turn : changed.turns)
        if (turn.kind == TurnKind::Move) {
            turn.points += 1;
            break;
        }
    EXPECT_NE(replaySteps(changed, steps).problem.find("has a total that does not add up"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplayedRecord, ::testing::Values("0", "1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '0' ? "italian" : "english");
                         });

TEST(KeptRecords, TheOldestGoPastTheLimitsAndNothingElseIsTouched) {
    ScratchDir dir;
    std::filesystem::create_directories("records");
    for (int day = 10; day < 30; ++day)
        writeFile("records/game-202612" + std::to_string(day) + "-120000.txt", std::string(100, 'x'));
    writeFile("records/notes.txt", "mine");
    writeFile("records/game-20261201-120000.txt.bad-1", "refused once");
    pruneRecords("records", 15, 1u << 20);
    EXPECT_FALSE(std::filesystem::exists("records/game-20261214-120000.txt"));
    EXPECT_TRUE(std::filesystem::exists("records/game-20261215-120000.txt"));
    EXPECT_TRUE(std::filesystem::exists("records/game-20261229-120000.txt"));
    EXPECT_TRUE(std::filesystem::exists("records/notes.txt"));
    EXPECT_TRUE(std::filesystem::exists("records/game-20261201-120000.txt.bad-1"));
    // By size: 1000 bytes hold the newest ten.
    pruneRecords("records", 200, 1000);
    EXPECT_FALSE(std::filesystem::exists("records/game-20261219-120000.txt"));
    EXPECT_TRUE(std::filesystem::exists("records/game-20261220-120000.txt"));
    EXPECT_EQ(recordFileName(1000000000), "game-20010909-014640.txt");
}

}  // namespace
