// The message lines: every form reads and writes back byte for byte, and
// anything else, however close, is refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/message.h"

namespace {

const std::string Token(32, 'a');
const std::string Key = std::string(32, '0') + std::string(32, 'f');

TEST(NetMessageTest, EveryFormWritesBackAsItWasRead) {
    const std::vector<std::string> lines = {
        "hello 1 ABCD2345 0 0000abcd ffffffff " + Key,
        "hello 1 ZZZZ9999 1 12345678 9abcdef0 -",
        "join seat",
        "join watch",
        "back " + Token,
        "play 0 8,8 right CASA.EIO 3 AZ",
        "play -32768 0,16 up 01ABCDEF 7 QQ",
        "play 32767 16,0 left ........ 0 AA",
        "exchange 12",
        "welcome 3 " + Token,
        "watching",
        "refused not-your-tiles",
        "refused stale-turn",
        "refused not-a-word CASX",
        "refused no-word A",
        "refused misses-centre",
        "game 4 1 0 98",
        "moved 0 0 8,5 right CAsA 4 -7 90",
        "exchanged 5 1 0",
        "rack 2 CA.A0..1",
        "bye wrong-words 0000abcd",
        "bye newer-version",
        "ping",
        "pong",
        "record\nlexitura record 1\nseat 0 person\n",
        "record\n",
        "kept\nlexitura kept game 2\n",
        "sealed AbC-_09",
        "away 1",
        "here 3",
        "again",
        "commit 0 " + Key,
        "commit 41 " + Key,
    };
    for (const std::string& line : lines) {
        const ReadMessage read = readMessage(line);
        ASSERT_EQ(read.problem, MessageProblem::None) << line;
        EXPECT_EQ(writeMessage(read.message), line);
    }
}

TEST(NetMessageTest, ReadsTheFieldsOfAMove) {
    const ReadMessage read = readMessage("play 41 3,16 down CASA.EI0 2 QZ");
    ASSERT_EQ(read.problem, MessageProblem::None);
    const PlayMessage& play = std::get<PlayMessage>(read.message);
    EXPECT_EQ(play.turn, 41);
    EXPECT_EQ(play.row, 3);
    EXPECT_EQ(play.col, 16);
    EXPECT_EQ(play.direction, DirDown);
    const std::array<std::uint8_t, RackSize> rack = {'C', 'A', 'S', 'A', 0, 'E', 'I', '0'};
    EXPECT_EQ(play.rack, rack);
    EXPECT_EQ(play.lastTile, 2);
    EXPECT_EQ(play.jokerLetters[0], 'Q');
    EXPECT_EQ(play.jokerLetters[1], 'Z');
}

TEST(NetMessageTest, RefusesWhatIsNotExactlyAMessage) {
    const std::vector<std::string> lines = {
        "",
        " ",
        "ping ",
        " ping",
        "ping  ",
        "PING",
        "ping\n",
        "ping\r",
        "ping pong",
        "join",
        "join seats",
        "back " + std::string(31, 'a'),
        "back " + std::string(32, 'A'),
        "play 0 8,8 right CASA.EIO 3",                       // no jokers
        "play 0 8,8 right CASA.EIO 3 AZ x",                  // a word too many
        "play 00 8,8 right CASA.EIO 3 AZ",                   // a leading zero
        "play -0 8,8 right CASA.EIO 3 AZ",                   // minus zero
        "play +1 8,8 right CASA.EIO 3 AZ",                   // a plus sign
        "play 32768 8,8 right CASA.EIO 3 AZ",                // past the 16-bit turn
        "play 0 17,8 right CASA.EIO 3 AZ",                   // off the board
        "play 0 8,-1 right CASA.EIO 3 AZ",                   // off the board
        "play 0 8.8 right CASA.EIO 3 AZ",                    // no comma
        "play 0 8, right CASA.EIO 3 AZ",                     // no column
        "play 0 8,8 sideways CASA.EIO 3 AZ",                 // no direction
        "play 0 8,8 right CASA.EI 3 AZ",                     // a short rack
        "play 0 8,8 right CASA.EIOU 3 AZ",                   // a long rack
        "play 0 8,8 right casa.eio 3 AZ",                    // lower case
        "play 0 8,8 right CASA2EIO 3 AZ",                    // no tile
        "play 0 8,8 right CASA.EIO 8 AZ",                    // no ninth place
        "play 0 8,8 right CASA.EIO 3 aZ",                    // a joker's letter in lower case
        "play 0 8,8 right CASA.EIO 3 AZZ",                   // three jokers
        "play 0 8,8 right CASA.EIO\t3 AZ",                   // a tab
        std::string("play 0 8,8 right CASA\0EIO 3 AZ", 29),  // a zero byte
        "play 0 8,8 right CASA\xC9"
        "EIO 3 AZ",  // a byte past ASCII
        "exchange",
        "exchange x",
        "hello 1 ABCD2345 0 0000abcd ffffffff",    // no key
        "hello 1 ABCD234 0 0000abcd ffffffff -",   // a short code
        "hello 1 ABCD2340 0 0000abcd ffffffff -",  // 0 is not in the code's alphabet
        "hello 1 abcd2345 0 0000abcd ffffffff -",  // nor lower case
        "hello 1 ABCD2345 2 0000abcd ffffffff -",  // no third language
        "hello 1 ABCD2345 0 0000ABCD ffffffff -",  // upper-case hex
        "hello 1 ABCD2345 0 000abcd ffffffff -",   // a short CRC
        "hello 1 ABCD2345 0 0000abcd ffffffff " + Key.substr(1),
        "hello 0 ABCD2345 0 0000abcd ffffffff -",  // no version 0
        "welcome 4 " + Token,
        "refused not-a-word",       // the word is missing
        "refused stale-turn CASA",  // a word where none goes
        "refused not-a-word casa",
        "refused sorry",
        "game 1 0 0 98",
        "game 5 0 0 98",
        "game 2 0 0 32768",
        "moved 0 0 8,5 right CA5A 4 4 90",
        "moved 0 0 8,5 right CASACASAC 4 4 90",
        "moved 0 0 8,5 right CASA -4 4 90",
        "rack 2 CA.A0..",
        "bye",
        "bye goodbye",
        "bye no-message " + std::string(65, 'x'),
        "record",
        "record\n\x01",
        "recording\n",
        "sealed",
        "sealed AbC=",  // padding is not in the box's form
        "sealed " + std::string(SealedBoxLimit + 1, 'A'),
        "kept",
        "away",
        "away 4",
        "here -1",
        "again 1",
        "commit 0",
        "commit 0 " + Key.substr(1),
        "commit 0 " + std::string(64, 'F'),  // upper-case hex
        "commit x " + Key,
    };
    for (const std::string& line : lines) EXPECT_EQ(readMessage(line).problem, MessageProblem::NoMessage) << line;
}

TEST(NetMessageTest, ALaterProtocolIsToldApartAndTheLimitHolds) {
    EXPECT_EQ(readMessage("hello 2 ABCD2345 0 0000abcd ffffffff -").problem, MessageProblem::NewerVersion);
    // A newer hello's other words are not read: they may be other.
    EXPECT_EQ(readMessage("hello 7 whatever comes").problem, MessageProblem::NewerVersion);

    std::string body(MessageLimit - 7, 'x');
    EXPECT_EQ(readMessage("record\n" + body).problem, MessageProblem::None);
    EXPECT_EQ(readMessage("record\n" + body + "x").problem, MessageProblem::TooLong);
}

TEST(NetMessageTest, GameCodesReadAsTypedAndShowWithADash) {
    EXPECT_EQ(showGameCode("ABCD2345"), "ABCD-2345");
    EXPECT_EQ(readGameCode("ABCD-2345"), "ABCD2345");
    EXPECT_EQ(readGameCode("abcd2345"), "ABCD2345");
    EXPECT_EQ(readGameCode("abcd-2345"), "ABCD2345");
    for (const char* bad : {"", "ABCD-234", "ABCD23456", "ABC-D2345", "ABCD--2345", "ABCD-2340", "OBCD2345", "IBCD2345",
                            "ABCD 2345", "ABCD2345-"})
        EXPECT_EQ(readGameCode(bad), "") << bad;
}

}  // namespace
