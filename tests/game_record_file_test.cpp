// The game record and the kept game as text: what is written reads back the
// same, and every kind of bad file is refused with what is wrong.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include "game/game_record.h"
#include "game/kept_game_file.h"

namespace {

// A letter set of 40 tiles and a two-seat game three turns in: a play read
// as it stands, one read backwards with a joker, and an exchange that sent
// a short rack's empty place into the bag.
GameRecord sampleRecord() {
    GameRecord record;
    RecordHeader& h = record.header;
    h.date = recordDate(1000000000);
    h.language = 1;
    h.dictionaryChecksum = 0x1234abcd;
    h.playerCount = 2;
    // The count starts at 0 while turn lines show it from 1: first turn 3 is shown as turn 4. With
    // two seats 3 mod 2 gives seat 1, so the turns below go to seats 1, 0 and 1.
    h.firstTurn = 3;
    // Level 2 is what the turn line writes as "strong". Seat 0 keeps the default and is written as
    // a person.
    h.seats[1] = RecordSeat{SeatComputer, 2};
    h.letters = "AAAAABBCCDDEEEEEFGHIIIILMNNOOPRRSSTTUV01";
    // The end of this bag fits the draws below, last tile first: it ends in RRSTUV, so the first
    // play draws VUT and the second SR.
    h.bag = "AAABCDEEEFGHIILMNNOOPRRSTUV";
    h.racks[0] = "CATS0EIO";
    h.racks[1] = "ABDEINRS";

    RecordTurn play;
    play.shownTurn = 4;
    play.seat = 1;
    play.who = h.seats[1];
    play.rack = h.racks[1];
    // Row and column count from 0 and the written square puts the column first, as a letter: row
    // 8, column 6 becomes G9.
    play.row = 8;
    play.col = 6;
    play.direction = DirRight;
    play.laid = "ABD";
    play.words = {{"ABD", "ABD"}};
    play.points = 9;
    play.total = 9;
    play.drawn = "VUT";
    // Copying the first play means each field that differs must be set again. One left out would
    // keep seat 1's value.
    RecordTurn backwards = play;
    backwards.shownTurn = 5;
    backwards.seat = 0;
    backwards.who = h.seats[0];
    backwards.rack = std::string("0AC") + "TSEIO";
    backwards.row = 9;
    backwards.col = 6;
    backwards.direction = DirDown;
    // The small t is the joker, tile 0 of the rack, laid as a T. The capitals are ordinary tiles.
    backwards.laid = "tAC";
    // Each pair holds the word as it reads, then as it stands on the board. When the two differ
    // both are written, as CAT(TAC); when they are equal it is written once, as AT. The reader
    // refuses a bracketed form equal to the word.
    backwards.words = {{"CAT", "TAC"}, {"AT", "AT"}};
    backwards.points = 4;
    backwards.total = 4;
    backwards.drawn = "SR";
    RecordTurn exchange;
    exchange.shownTurn = 6;
    exchange.seat = 1;
    exchange.who = h.seats[1];
    exchange.kind = TurnKind::Exchange;
    // The zero byte is added as a character because a string built from a plain literal ends at
    // its first zero. It stands for the empty rack place and is written as a dot: "VUTEINR.".
    exchange.rack = std::string("VUTEINR") + '\0';
    exchange.newRack = "AAEEFGHI";
    // The returned rack, empty place included, lies in front of the ten tiles left, so this bag
    // has 18 places.
    exchange.bagAfter = std::string("VUTEINR") + '\0' + "BCDLMNNOOP";
    record.turns = {play, backwards, exchange};
    return record;
}

// The good sample that the bad-file cases spoil. They search its text for exact pieces such as
// "cursor 9 16" and "score 9" and expect fixed line numbers, so a changed value or an added turn
// here means changing those cases as well.
KeptGame sampleKept() {
    KeptGame kept;
    kept.record = sampleRecord();
    kept.recordName = "game-20010909-014640.txt";
    // The tiles add up: 3 + 3 on the board, two racks and the bag.
    KeptPosition& p = kept.position;
    p.saved = recordDate(1000000060);
    // Three turns after first turn 3 the count is 6, and 6 mod 2 gives seat 0 the move. The text
    // numbers seats from 1, so this is its "current 1" line.
    p.turnCount = 6;
    // Levels and hints are kept for all four seats, though only two play here.
    p.playerLevel = {0, 2, 0, 3};
    // 32767 is the highest count the reader takes; the cases below show 32768 and -1 refused.
    p.hintsUsed = {1, 32767, 0, 0};
    p.currentPlayer = 0;
    p.firstMovePending = 0;
    // The board has to hold what the two plays laid: ABD to the right from row 8, column 6, and
    // TAC downwards from row 9 in the same column. The joker stands here as a capital T.
    const char* laid[] = {"ABD", "TAC"};
    for (int k = 0; k < 3; ++k) p.board[squareIndex(8, 6 + k)] = static_cast<std::uint8_t>(laid[0][k]);
    for (int k = 0; k < 3; ++k) p.board[squareIndex(9 + k, 6)] = static_cast<std::uint8_t>(laid[1][k]);
    p.seats[0].rack = "SRTSEIO0";
    p.seats[0].rackCount = 8;
    p.seats[0].score = 4;
    p.seats[0].jokerLetters[0] = 'T';
    p.seats[1].rack = "AAEEFGHI";
    p.seats[1].rackCount = 8;
    // This seat's last tile and direction differ from the 1 and up of a new game, so a reader that
    // fell back on starting values would fail the comparison.
    p.seats[1].lastTile = 2;
    p.seats[1].direction = DirRight;
    p.seats[1].score = 9;
    // 40 tiles less 6 on the board and 16 in the racks leaves 18. The set has only two Ns and the
    // sample is still accepted, so the check behind it compares the number of tiles, not which
    // letters they are.
    p.bag = std::string(40 - 6 - 16, 'N');
    p.playSeconds = 75;
    p.lastSecond = 1000000059;
    p.nowSecond = 1000000060;
    p.cursorRow = 9;
    // Column 16 is the last of the 17, so one more is already off the board.
    p.cursorCol = 16;
    // The reader accepts -1 in both places, but refuses -1 paired with 0 for this cursor.
    p.viewRow = -1;
    p.viewCol = -1;
    p.paused = 1;
    p.rackMode = RackSwap;
    p.rackCursor = 3;
    p.swapFrom = 5;
    p.jokerCursor = 1;
    p.menuPage = 0;
    p.modeMenuCursor = 0;
    return kept;
}

// The same text sealed again with a fresh checksum, as its own version or
// as `version`: an edit by someone who knows the format, which only the
// contents' own checks can catch.
std::string resealed(const std::string& text, const std::string& formatName, int version = 0) {
    // The text must have a first line and a check line, since both positions are used without a
    // test. The check line is searched from the end, so the same word earlier in the contents does
    // no harm.
    const std::size_t firstEnd = text.find('\n');
    const std::size_t checkStart = text.rfind("check ");
    // The piece cut out begins after the last space of the first line and may run on into the next
    // lines; stoi stops at the line feed. For "lexitura game record 1" the line feed is at 22 and
    // the last space at 20, so reading starts at 21 and gives 1.
    if (version == 0) version = std::stoi(text.substr(text.rfind(' ', firstEnd) + 1, firstEnd));
    // Only the contents between the first line and the check line are passed on, with their last
    // line feed. The old heading and checksum are dropped and made anew.
    return record_text::sealed(formatName, version, text.substr(firstEnd + 1, checkStart - firstEnd - 1));
}

// Changes the first match only. A piece that is not found fails the test and names itself, so a
// case whose search text has gone stale cannot pass for a real edit. EXPECT is used because ASSERT
// needs a function that returns nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(GameRecordFile, WhatIsWrittenReadsBackTheSame) {
    const GameRecord record = sampleRecord();
    const std::string text = formatRecord(record);
    GameRecord back;
    ASSERT_TRUE(readRecord(text, back).ok()) << readRecord(text, back).problem;
    EXPECT_EQ(back, record);

    const KeptGame kept = sampleKept();
    const std::string keptText = formatKeptGame(kept);
    KeptGame keptBack;
    const ReadProblem read = readKeptGame(keptText, keptBack);
    ASSERT_TRUE(read.ok()) << read.problem;
    EXPECT_EQ(keptBack, kept);

    // The kept game's record is the record itself, and the two formats are
    // not taken for each other.
    EXPECT_EQ(recordOfKeptGame(kept), text);
    // Both texts are intact in their own format, so the name in the first line is all that can
    // refuse them.
    EXPECT_EQ(readRecord(keptText, back).problem, "is not a game record");
    EXPECT_EQ(readKeptGame(text, keptBack).problem, "is not a kept game");
}

TEST(GameRecordFile, TurnLinesSayWhoDidWhatWhereInWords) {
    const GameRecord record = sampleRecord();
    EXPECT_EQ(
        formatTurnLine(record.turns[0]),
        "turn 4 seat 2 computer level strong play G9 right ABD points 9 total 9 rack ABDEINRS drew VUT words ABD");
    EXPECT_EQ(formatTurnLine(record.turns[1]),
              "turn 5 seat 1 person play G10 down tAC points 4 total 4 rack 0ACTSEIO drew SR words CAT(TAC) AT");
    EXPECT_EQ(formatTurnLine(record.turns[2]),
              "turn 6 seat 2 computer level strong exchange rack VUTEINR. new AAEEFGHI bag VUTEINR.BCDLMNNOOP");
    // Row and column are equal in both corners, so these two lines do not show which comes first;
    // G9 for row 8, column 6 above does.
    EXPECT_EQ(squareName(0, 0), "A1");
    EXPECT_EQ(squareName(16, 16), "Q17");
    EXPECT_EQ(recordDate(1000000000), "2001-09-09 01:46:40 UTC");
}

// The reader takes every date the writer makes, and only dates of that form.
TEST(GameRecordFile, ADateIsOfTheFormTheGameWrites) {
    // The seconds sit on the edges of the year's width: -62135596800 opens year 1 and one second
    // less falls in year 0, 253402300800 opens year 10000, and 67767976233532799 closes year
    // 2147483647. The years of the two int64 limits no longer fit a 32-bit int.
    for (const std::int64_t seconds :
         {std::int64_t{0}, std::int64_t{1000000000}, std::int64_t{-1}, std::int64_t{-62135596800},
          std::int64_t{-62135596801}, std::int64_t{253402300800}, std::int64_t{67767976233532799},
          std::int64_t{INT64_MAX}, std::int64_t{INT64_MIN}})
        EXPECT_TRUE(isRecordDate(recordDate(seconds))) << seconds << ": " << recordDate(seconds);
    // Only the form and the range of each part count, not the calendar: 12026 is no leap year, yet
    // its February 29 is accepted, and so is second 60. Years may be negative or shorter than four
    // digits.
    for (const char* date : {"unknown", "2026-12-21 10:40:05 UTC", "-44-03-15 12:00:00 UTC", "12026-02-29 23:59:60 UTC",
                             "0-01-01 00:00:00 UTC"})
        EXPECT_TRUE(isRecordDate(date)) << date;
    // Each of these breaks one rule: a part missing, a stray space, a number just out of range
    // such as month 13 or second 61, a wrong separator or zone, or a year with a bad sign or too
    // many digits.
    for (const char* date :
         {"", "Unknown", "2026-12-21", "2026-12-21 10:40:05", "2026-12-21 10:40:05 UTC ", " 2026-12-21 10:40:05 UTC",
          "2026-13-21 10:40:05 UTC", "2026-12-00 10:40:05 UTC", "2026-12-21 24:40:05 UTC", "2026-12-21 10:60:05 UTC",
          "2026-12-21 10:40:61 UTC", "2026-1-21 10:40:05 UTC", "2026-12-21T10:40:05 UTC", "2026-12-21 10:40:05 CET",
          "+2026-12-21 10:40:05 UTC", "--2026-12-21 10:40:05 UTC", "-12-21 10:40:05 UTC",
          "123456789012-12-21 10:40:05 UTC"})
        EXPECT_FALSE(isRecordDate(date)) << date;
}

struct BadFileCase {
    // Becomes part of the test's name, so it must be unique within its list and made of letters,
    // digits or underscores.
    const char* name;
    std::function<std::string(const std::string&)> spoil;  // from the good kept game's text
    const char* problem;                                   // what the reader says, from its start
    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

class BadKeptGame : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadKeptGame, IsRefusedSayingWhatIsWrong) {
    const std::string good = formatKeptGame(sampleKept());
    KeptGame kept;
    const ReadProblem read = readKeptGame(GetParam().spoil(good), kept);
    // Compares only as much of the message as the case gives, so a case may leave out the tail. An
    // empty message also fails, since every case expects some text.
    EXPECT_EQ(read.problem.substr(0, std::string(GetParam().problem).size()), GetParam().problem) << read.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadKeptGame,
    ::testing::Values(
        BadFileCase{"empty", [](const std::string&) { return std::string(); }, "is empty"},
        BadFileCase{"cutInItsFirstLine", [](const std::string& t) { return t.substr(0, 12); }, "is cut short"},
        BadFileCase{"cutInTheMiddle", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "is cut short"},
        BadFileCase{"cutBeforeTheLastLineFeed", [](const std::string& t) { return t.substr(0, t.size() - 1); },
                    "is cut short"},
        BadFileCase{"cutBeforeTheCheck", [](const std::string& t) { return t.substr(0, t.rfind("check ")); },
                    "is cut short"},
        BadFileCase{"somethingElse", [](const std::string&) { return std::string("<html>\n"); }, "is not a kept game"},
        BadFileCase{"newerVersion",
                    [](const std::string& t) { return replaced(t, "lexitura kept game 2", "lexitura kept game 4"); },
                    "comes from a newer version of the game (format 4, this one reads 3)"},
        BadFileCase{"damagedBytes",
                    [](const std::string& t) {
                        // A third of the way in lies well past the first line, so the format is
                        // still recognised. A zero byte and 0xff, which never occurs in UTF-8, are
                        // then what the reader meets.
                        std::string bytes = t;
                        bytes[bytes.size() / 3] = '\0';
                        bytes[bytes.size() / 3 + 1] = '\xff';
                        return bytes;
                    },
                    "is damaged (it holds bytes that are not text)"},
        BadFileCase{"editedScore", [](const std::string& t) { return replaced(t, "score 9\n", "score 99\n"); },
                    "was changed after it was written (its checksum does not match)"},
        BadFileCase{"resealedWithALostTile",
                    [](const std::string& t) {
                        // One N fewer leaves 17 in the bag: 6 + 16 + 17 is 39 against a letter set
                        // of 40.
                        return resealed(replaced(t, "bag NNNNNNNNNNNNNNNNNN", "bag NNNNNNNNNNNNNNNNN"), "kept game");
                    },
                    "does not read: its tiles do not add up to the letter set"},
        BadFileCase{
            "resealedCursorOffTheBoard",
            [](const std::string& t) { return resealed(replaced(t, "cursor 9 16", "cursor 9 17"), "kept game"); },
            "does not read: line 50: no board cursor"},
        BadFileCase{"resealedCursorOutOfView",
                    [](const std::string& t) { return resealed(replaced(t, "view -1 -1", "view -1 0"), "kept game"); },
                    "does not read: line 51: a view that does not show the cursor"},
        BadFileCase{"resealedSeatOutOfPlay",
                    [](const std::string& t) { return resealed(replaced(t, "current 1", "current 3"), "kept game"); },
                    "does not read: line 25: no current seat in play"},
        BadFileCase{"resealedLongRack",
                    [](const std::string& t) {
                        // The ninth tile is one more than a rack holds. The text's player 2 is
                        // seat 1.
                        return resealed(replaced(t, "player 2 AAEEFGHI", "player 2 AAEEFGHII"), "kept game");
                    },
                    "does not read: line 45: player 2 out of range"},
        BadFileCase{"resealedTurnWithoutWords",
                    [](const std::string& t) { return resealed(replaced(t, " words ABD", ""), "kept game"); },
                    "does not read: line 15: a play with parts missing"},
        BadFileCase{"resealedRecordNameThatIsAPath",
                    [](const std::string& t) {
                        // With directories in front, the name would point to a file outside the
                        // folder it is looked up in.
                        return resealed(replaced(t, "record game-", "record ../../game-"), "kept game");
                    },
                    "does not read: line 20: a record file name that is not a plain name"},
        BadFileCase{"resealedHintCountPastTheTop",
                    [](const std::string& t) {
                        return resealed(replaced(t, "hints 1 32767 0 0", "hints 1 32768 0 0"), "kept game");
                    },
                    "does not read: line 23: no hints used"},
        BadFileCase{"resealedNegativeHintCount",
                    [](const std::string& t) {
                        return resealed(replaced(t, "hints 1 32767 0 0", "hints -1 32767 0 0"), "kept game");
                    },
                    "does not read: line 23: no hints used"},
        BadFileCase{"resealedWithoutTheHintsLine",
                    [](const std::string& t) { return resealed(replaced(t, "hints 1 32767 0 0\n", ""), "kept game"); },
                    "does not read: line 23: no hints used"},
        // The previous version had no hints line: one there is out of place.
        BadFileCase{"previousVersionWithAHintsLine", [](const std::string& t) { return resealed(t, "kept game", 1); },
                    "does not read: line 23: no turn count"},
        BadFileCase{"resealedLineAfterThePosition",
                    [](const std::string& t) {
                        return resealed(replaced(t, "menus 0 0 0 0\n", "menus 0 0 0 0\nextra\n"), "kept game");
                    },
                    "does not read: line 56: more after the position"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

// A kept game of the previous version, written before hints were kept,
// still continues, with no hint used by any seat.
TEST(GameRecordFile, AKeptGameOfThePreviousVersionReadsWithNoHintsUsed) {
    const KeptGame kept = sampleKept();
    const std::string text = formatKeptGame(kept);
    ASSERT_EQ(text.substr(0, text.find('\n')), "lexitura kept game 2");
    ASSERT_NE(text.find("\nlevels 0 2 0 3\nhints 1 32767 0 0\nturn-count 6\n"), std::string::npos) << text;
    const std::string previous = resealed(replaced(text, "hints 1 32767 0 0\n", ""), "kept game", 1);
    KeptGame back;
    const ReadProblem read = readKeptGame(previous, back);
    ASSERT_TRUE(read.ok()) << read.problem;
    KeptGame expected = kept;
    // The hints are the only difference allowed; everything else must come through from the older
    // text unchanged.
    expected.position.hintsUsed = {0, 0, 0, 0};
    EXPECT_EQ(back, expected);
    // Written again, it is of this version and reads back the same.
    KeptGame again;
    ASSERT_TRUE(readKeptGame(formatKeptGame(back), again).ok());
    EXPECT_EQ(again, expected);
}

// Takes the same kind of case as the kept game, but here the spoiling function is given the text
// of a game record.
class BadRecord : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadRecord, IsRefusedSayingWhatIsWrong) {
    const std::string good = formatRecord(sampleRecord());
    GameRecord record;
    const ReadProblem read = readRecord(GetParam().spoil(good), record);
    EXPECT_EQ(read.problem.substr(0, std::string(GetParam().problem).size()), GetParam().problem) << read.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BadRecord,
    ::testing::Values(
        BadFileCase{"cutInTheMiddle", [](const std::string& t) { return t.substr(0, t.size() * 2 / 3); },
                    "is cut short"},
        BadFileCase{
            "newerVersion",
            [](const std::string& t) { return replaced(t, "lexitura game record 1", "lexitura game record 17"); },
            "comes from a newer version of the game (format 17"},
        BadFileCase{"editedWord", [](const std::string& t) { return replaced(t, "CAT(TAC)", "CAT(ACT)"); },
                    "was changed after it was written"},
        BadFileCase{"resealedSquareOffTheBoard",
                    [](const std::string& t) { return resealed(replaced(t, " G9 ", " R9 "), "game record"); },
                    "does not read: line 15: a square that is not on the board"},
        BadFileCase{
            "resealedUnknownLanguage",
            [](const std::string& t) { return resealed(replaced(t, "language eng", "language deu"), "game record"); },
            "does not read: line 3: no language of the game"},
        BadFileCase{"resealedWordReadTheSameBothWays",
                    [](const std::string& t) { return resealed(replaced(t, "CAT(TAC)", "CAT(CAT)"), "game record"); },
                    "does not read: line 16: a word that is not two to seventeen letters"},
        BadFileCase{"resealedNumberWithLeadingZero",
                    [](const std::string& t) { return resealed(replaced(t, "points 9", "points 09"), "game record"); },
                    "does not read: line 15: points out of range"},
        // However long, a date of a form the game never writes is refused
        // before anything shows it.
        BadFileCase{"resealedLongDate",
                    [](const std::string& t) {
                        // The line still begins with a good date, so a reader that looked only at
                        // its start would accept it. The line feed is part of the search text to
                        // put the spaces at the very end of the line.
                        return resealed(replaced(t, "date 2001-09-09 01:46:40 UTC\n",
                                                 "date 2001-09-09 01:46:40 UTC" + std::string(300000, ' ') + "\n"),
                                        "game record");
                    },
                    "does not read: line 2: a date not of the form 2026-12-21 10:40:05 UTC"},
        BadFileCase{"resealedDateWithoutItsTime",
                    [](const std::string& t) {
                        return resealed(replaced(t, "date 2001-09-09 01:46:40 UTC", "date 2001-09-09"), "game record");
                    },
                    "does not read: line 2: a date not of the form 2026-12-21 10:40:05 UTC"},
        BadFileCase{
            "resealedTrailingLine",
            [](const std::string& t) { return resealed(t.substr(0, t.rfind("check ")) + "state\n", "game record"); },
            "does not read: line 18: not a turn"}),
    [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

}  // namespace
