// Replaying a game record: a game played and filed replays to the board and
// the scores it ended on, in either language; LEFT and RIGHT stop at the
// deal and at the last turn; a record of another word list is said and
// replays; a bad record is refused, said, moved aside only from the game's
// own records folder, and the title shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "game/game_record.h"
#include "game/kept_game_file.h"
#include "opponent/computer_seat.h"
#include "platform/host.h"
#include "platform/kit.h"
#include "shell/keeping/game_keeping.h"
#include "shell/loaded_texts.h"
#include "shell/panel/panel_content.h"
#include "shell/replay/replay_screen.h"
#include "shell/replay/replay_session.h"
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

// What a played game ended on, and where its record was filed.
struct Played {
    std::string recordPath;
    Board board{};
    std::array<std::int32_t, SeatCount> scores{};
    std::size_t turns = 0;
};

std::string panelText() {
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, PanelInputs{}).texts) text += line.text + "\n";
    return text;
}

std::string screenText() {
    std::string text;
    for (const PanelText& line : replayScreenView(testSession.replay, textsOf(testSession)).texts)
        text += line.text + "\n";
    return text;
}

std::uint32_t screenPixel(int x, int y) { return kit::canvasPixels()[y * kit::ScreenWidth + x]; }

class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override { soak_testing::writeSoakGameFolder(soak_testing::SmallQuota); }
    void TearDown() override {
        testSession.keeping = Keeping{};
        resetProgramState();
    }
    // A fresh program on the folder, keeping its games in state/: start-up
    // loading done, the title next.
    void start() {
        testSession.keeping = Keeping{};
        testing_support::QuietStdout quiet;
        shell_testing::startHeadlessKit(-1);
        shell_testing::playComputerSeats();
        setKeepingFolder(testSession.keeping, scratch.path() + "/state");
        readKeptGameAtStart(testSession.keeping);
    }
    // Two computer seats play a while in `language`; the program then ends,
    // which files the game's record.
    Played playAndFile(const char* language) {
        writeFile("sys/lang.cfg", language);
        start();
        testing_support::QuietStdout quiet;
        currentGame.seatKinds[0] = SeatComputer;
        currentGame.seatKinds[1] = SeatComputer;
        frameWith(0);
        tap(kit::BtnCross);  // main menu: new game
        tap(kit::BtnCross);  // mode menu: mode 0
        for (int frame = 0; frame < 1200; ++frame) frameWith(0);
        keepingAtExit(testSession);
        KeptGame kept;
        EXPECT_TRUE(readKeptGame(readFile(keptGamePath(testSession.keeping)), kept).ok());
        Played played;
        played.recordPath = recordsFolder(testSession.keeping) + "/" + kept.recordName;
        played.board = currentGame.board;
        for (std::size_t seat = 0; seat < SeatCount; ++seat) played.scores[seat] = currentGame.seats[seat].score;
        played.turns = kept.record.turns.size();
        return played;
    }
    // A filed record's text, from one game played for the whole suite.
    std::string goodRecord() {
        static std::string text;
        if (text.empty()) {
            text = readFile(playAndFile("0").recordPath);
            testSession.keeping = Keeping{};
            resetProgramState();
        }
        return text;
    }
    ScratchDir scratch;
};

class ReplayedGame : public ReplayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReplayedGame, StepsToTheBoardAndScoresTheGameEndedOn) {
    const std::int16_t language = static_cast<std::int16_t>(GetParam()[0] - '0');
    const Played played = playAndFile(GetParam());
    ASSERT_GE(played.turns, 4u);

    // A fresh program set to the other language opens the record in its own.
    writeFile("sys/lang.cfg", language == 0 ? "1" : "0");
    start();
    ASSERT_NE(currentGame.language, language);
    {
        testing_support::QuietStdout quiet;  // the language's load
        ASSERT_TRUE(openReplay(testSession, played.recordPath));
    }
    EXPECT_EQ(currentGame.language, language);
    EXPECT_FALSE(testSession.replay.checksumDiffers);
    frameWith(0);
    ASSERT_EQ(screens.screenState, ScreenReplay);
    EXPECT_EQ(testSession.replay.step, 0u);
    // No step below the deal.
    tap(kit::BtnLeft);
    EXPECT_EQ(testSession.replay.step, 0u);
    EXPECT_NE(panelText().find(language == 0 ? "Passo 0 di " : "Step 0 of "), std::string::npos) << panelText();

    // Each step's panel names its turn: where it was laid and what, the words
    // with their points (the line's word carries the move's), the total; or
    // the exchange's new rack.
    for (std::size_t k = 1; k <= played.turns; ++k) {
        tap(kit::BtnRight);
        ASSERT_EQ(testSession.replay.step, k);
        const RecordTurn& turn = testSession.replay.record.turns[k - 1];
        std::string panel = panelText();
        std::replace(panel.begin(), panel.end(), '\n', ' ');
        const std::vector<std::string> expected =
            turn.kind == TurnKind::Exchange
                ? std::vector<std::string>{turn.newRack}
                : std::vector<std::string>{
                      squareName(turn.row, turn.col), " " + turn.laid + " ", ": " + turn.words.at(0).asLaid,
                      std::to_string(turn.points) + (language == 0 ? " punti, totale " : " points, total ") +
                          std::to_string(turn.total)};
        for (const std::string& piece : expected) EXPECT_NE(panel.find(piece), std::string::npos) << piece << panel;
        // A cross word carries no points of its own.
        if (turn.kind == TurnKind::Move && turn.words.size() > 1) {
            const RecordWord& cross = turn.words[1];
            const std::string reading = cross.asRead == cross.asLaid ? "" : " (" + cross.asRead + ")";
            EXPECT_NE(panel.find(", " + cross.asLaid + reading + " 0"), std::string::npos) << panel;
        }
    }
    // None past the last turn.
    tap(kit::BtnRight);
    ASSERT_EQ(testSession.replay.step, played.turns);
    const ReplayStep& shown = testSession.replay.steps[testSession.replay.step];
    EXPECT_TRUE(std::equal(shown.board.begin(), shown.board.end(), played.board.square));
    for (std::size_t seat = 0; seat < 2; ++seat) EXPECT_EQ(shown.scores[seat], played.scores[seat]) << seat;

    // The panel names the step of the count and every seat's final score;
    // the screen says them too.
    const std::string panel = panelText();
    const std::string count = std::to_string(played.turns);
    EXPECT_NE(panel.find((language == 0 ? "Passo " : "Step ") + count + (language == 0 ? " di " : " of ") + count),
              std::string::npos)
        << panel;
    for (std::size_t seat = 0; seat < 2; ++seat) {
        const std::string score = std::to_string(played.scores[seat]);
        EXPECT_NE(panel.find("\n" + score + "\n"), std::string::npos) << panel;
        EXPECT_NE(screenText().find(std::to_string(seat + 1) + ": " + score + "\n"), std::string::npos) << screenText();
    }
    // On the screen, every square with a tile shows one (a tile's corner is
    // its colour, the turn's tiles in amber) and every empty square none.
    for (int square = 0; square < BoardSquares; ++square) {
        const std::uint32_t corner = screenPixel(ReplayBoardLeft + (square % BoardSize) * ReplaySquare,
                                                 ReplayBoardTop + (square / BoardSize) * ReplaySquare);
        const bool laid =
            std::find(shown.laidSquares.begin(), shown.laidSquares.end(), square) != shown.laidSquares.end();
        if (played.board.square[square] == 0)
            EXPECT_TRUE(corner != ReplayTileColour && corner != ReplayLaidColour) << square;
        else
            EXPECT_EQ(corner, laid ? ReplayLaidColour : ReplayTileColour) << square;
    }

    // LEFT steps back one turn; CIRCLE leaves for the title in the player's
    // own language.
    tap(kit::BtnLeft);
    EXPECT_EQ(testSession.replay.step, played.turns - 1);
    {
        testing_support::QuietStdout quiet;
        tap(kit::BtnCircle);
    }
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    EXPECT_NE(currentGame.language, language);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplayedGame, ::testing::Values("0", "1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == '0' ? "italian" : "english");
                         });

TEST_F(ReplayTest, ARecordOfAnotherWordListIsSaidAndReplays) {
    GameRecord record;
    ASSERT_TRUE(readRecord(goodRecord(), record).ok());
    record.header.dictionaryChecksum ^= 0x5a5a5a5a;
    writeFile("elsewhere/other-list.txt", formatRecord(record));
    start();
    CapturedStream err(2);
    ASSERT_TRUE(openReplay(testSession, scratch.path() + "/elsewhere/other-list.txt"));
    const std::string said = err.text();
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find(scratch.path() + "/elsewhere/other-list.txt"), std::string::npos) << said;
    EXPECT_NE(said.find("dictionary checksum differs"), std::string::npos) << said;
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenReplay);
    EXPECT_NE(panelText().find("checksum del dizionario diverso"), std::string::npos) << panelText();
    for (std::size_t k = 0; k < record.turns.size(); ++k) tap(kit::BtnRight);
    EXPECT_EQ(testSession.replay.step, record.turns.size());
}

struct BadRecord {
    const char* name;
    // The bad file's text made from a good one; null: no file at all.
    std::function<std::string(const std::string& good)> text;
    const char* said;  // in the one line on standard error
    bool inRecords;    // in the game's own records folder, or elsewhere
    friend void PrintTo(const BadRecord& c, std::ostream* os) { *os << c.name; }
};

class BadRecordTest : public ReplayTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(BadRecordTest, IsRefusedAndSaidAndTheTitleShows) {
    const BadRecord& bad = GetParam();
    const std::string good = goodRecord();
    const std::string relative = bad.inRecords ? "state/records/game-20010909-014640.txt" : "mine/a game.txt";
    const std::string path = scratch.path() + "/" + relative;
    std::string written;
    if (bad.text) {
        written = bad.text(good);
        if (std::string(bad.name) == "folder")
            std::filesystem::create_directories(relative + "/inside");
        else
            writeFile(relative, written);
    }
    std::filesystem::create_directories("state/records");
    start();

    CapturedStream err(2);
    EXPECT_FALSE(openReplay(testSession, path));
    const std::string said = err.text();
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find("the record " + path + " " + bad.said), std::string::npos) << said;
    EXPECT_EQ(testSession.replay.problem + "\n", said.substr(std::string("lexitura: ").size()));
    const bool movedAside = bad.inRecords && bad.text;
    if (movedAside) {
        EXPECT_NE(said.find("it is now " + path + ".bad-1"), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(relative));
        if (std::string(bad.name) != "folder") {
            EXPECT_EQ(readFile(relative + ".bad-1"), written);
        }
    } else {
        // A file kept elsewhere is the player's: left as it is.
        EXPECT_EQ(said.find(".bad-"), std::string::npos) << said;
        EXPECT_FALSE(std::filesystem::exists(relative + ".bad-1"));
        if (bad.text) {
            EXPECT_EQ(readFile(relative), written);
        }
    }
    // The title shows, its panel saying in the game's language which file
    // could not be replayed and where it went, by their names alone.
    frameWith(0);
    frameWith(0);
    EXPECT_EQ(screens.screenState, ScreenTitle);
    // Its lines wrapped at spaces, read as one.
    std::string panel = panelText();
    std::replace(panel.begin(), panel.end(), '\n', ' ');
    const KeepingWords& words = textsOf(testSession).keeping;
    const std::string name = std::filesystem::path(path).filename().string();
    EXPECT_NE(panel.find(filled(words.recordUnplayable, name)), std::string::npos) << panel;
    if (movedAside) {
        EXPECT_NE(panel.find(filled(words.movedAside, name + ".bad-1")), std::string::npos) << panel;
    }
    EXPECT_EQ(panel.find(scratch.path()), std::string::npos) << panel;
    EXPECT_EQ(panel.find(bad.said), std::string::npos) << "the reason is standard error's: " << panel;
}

std::string cutShort(const std::string& good) { return good.substr(0, good.size() - 40); }

std::string damaged(const std::string& good) {
    std::string bytes = good;
    for (std::size_t at = 100; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(0x9c);
    return bytes;
}

std::string newerVersion(const std::string& good) { return "lexitura game record 3" + good.substr(22); }

// A point changed in a text editor: the check line no longer matches.
std::string editedByHand(const std::string& good) {
    std::string text = good;
    const std::size_t at = text.find(" points ");
    text.insert(at + 8, "1");
    return text;
}

// Sealed again, but its first move's points do not add up to its total.
std::string notFollowingItsDeal(const std::string& good) {
    GameRecord record;
    if (!readRecord(good, record).ok()) return "";
    for (RecordTurn& turn : record.turns)
        if (turn.kind == TurnKind::Move) {
            turn.points += 1;
            break;
        }
    return formatRecord(record);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadRecordTest,
    ::testing::Values(BadRecord{"cutShort", cutShort, "is cut short", true},
                      BadRecord{"damaged", damaged, "is damaged", true},
                      BadRecord{"newerVersion", newerVersion, "comes from a newer version of the game", true},
                      BadRecord{"editedByHand", editedByHand, "was changed after it was written", true},
                      BadRecord{"notFollowingItsDeal", notFollowingItsDeal, "does not replay: turn line ", true},
                      BadRecord{"keptGameGiven",
                                [](const std::string&) { return std::string("lexitura kept game 1\n"); },
                                "is not a game record", true},
                      BadRecord{"folder", [](const std::string&) { return std::string(); }, "is a directory", true},
                      BadRecord{"cutShortElsewhere", cutShort, "is cut short", false},
                      BadRecord{"missing", nullptr, "cannot be read", false}),
    [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

}  // namespace
