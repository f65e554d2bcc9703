// The table's answers to its joiners before and around the deal: the rows
// of the bad-input table that a hello, a join or a token meet, each cut off
// with one line that says why; and a seat's checks of what the table tells,
// which leaves the game when the table tells a move the rules refuse.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/process_wide.h"
#include "lang/dictionary.h"
#include "net/seal.h"
#include "net/seat_client.h"
#include "net/table_service.h"
#include "tests/support/test_state.h"

namespace {

const std::string Alice = "0123456789abcdef", Bob = "fedcba9876543210", Carol = "00112233445566778899";

class NetTableServiceTest : public testing::Test {
protected:
    void SetUp() override {
        table.code = "ABCD2345";
        table.wordsCrc = 0x1234abcd;
        table.lettersCrc = 0x0badf00d;
        table.game.language = 1;
        table.game.playerCount = 2;
        table.seats[0].local = true;
        key = publicKeyText(newSealKeys());
    }

    std::string hello(const std::string& rest) const { return "hello 1 ABCD2345 " + rest; }
    std::string goodHello() const { return hello("1 1234abcd 0badf00d " + key); }

    // What the table answers `id`, one line each, "" for silence.
    std::string answer(const std::string& id, const std::string& bytes, bool tooLong = false) {
        std::string text;
        for (const TableLine& line : tableHear(table, id, bytes, tooLong)) {
            EXPECT_EQ(line.to, id);
            text += (text.empty() ? "" : "|") + line.text;
        }
        return text;
    }

    TableService table;
    std::string key;
};

TEST_F(NetTableServiceTest, AHelloThatDoesNotFitIsCutOffSayingWhy) {
    struct Case {
        std::string bytes;
        std::string bye;
        bool tooLong = false;
    };
    const std::vector<Case> cases = {
        {"hello 1 ZZZZ9999 1 1234abcd 0badf00d -", "bye wrong-code"},
        {hello("0 1234abcd 0badf00d -"), "bye wrong-language"},
        {hello("1 1234abce 0badf00d -"), "bye wrong-words 1234abcd"},  // naming the table's
        {hello("1 1234abcd 0badf00e -"), "bye wrong-letters 0badf00d"},
        {"hello 2 ABCD2345 1 1234abcd 0badf00d -", "bye newer-version"},
        {"hello there", "bye no-message"},
        {"\x16\x03\x01\x02", "bye no-message"},
        {"join seat", "bye no-message"},  // before any hello
        {"welcome 1 " + std::string(32, 'a'), "bye no-message"},
        {"", "bye too-long", true},
        {"record\n" + std::string(MessageLimit, 'x'), "bye too-long"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "a0a0a0a0a0a0a0" + std::to_string(10 + n++);
        EXPECT_EQ(answer(id, c.bytes, c.tooLong), c.bye) << c.bytes.substr(0, 40);
        // Cut off: nothing it sends is read again.
        EXPECT_EQ(answer(id, goodHello()), "");
        EXPECT_EQ(answer(id, "join seat"), "");
    }
    EXPECT_FALSE(tableFull(table));
}

TEST_F(NetTableServiceTest, JoinersTakeTheFreeSeatsAndATokenBringsOneBack) {
    EXPECT_EQ(answer(Alice, goodHello()), "");
    EXPECT_EQ(answer(Alice, "ping"), "pong");
    const std::string welcome = answer(Alice, "join seat");
    ASSERT_EQ(welcome.substr(0, 10), "welcome 1 ");  // seat 0 is the table's own
    const std::string token = welcome.substr(10);
    EXPECT_EQ(token.size(), 32u);
    // Said again (a line lost before the table listened): the same answer.
    EXPECT_EQ(answer(Alice, goodHello()), "");
    EXPECT_EQ(answer(Alice, "join seat"), welcome);
    EXPECT_TRUE(tableFull(table));

    EXPECT_EQ(answer(Bob, goodHello()), "");
    EXPECT_EQ(answer(Bob, "join seat"), "bye game-full");
    EXPECT_EQ(answer(Carol, hello("1 1234abcd 0badf00d -")), "");
    EXPECT_EQ(answer(Carol, "join watch"), "watching");
    // A turn before the deal, and one from a watcher.
    EXPECT_EQ(answer(Alice, "exchange 0"), "refused stale-turn");
    EXPECT_EQ(answer(Carol, "exchange 0"), "refused not-your-turn");

    // Alice comes back from another machine with her token.
    const std::string again = "aaaaaaaaaaaaaaaa";
    EXPECT_EQ(answer(again, goodHello()), "");
    EXPECT_EQ(answer(again, "back " + std::string(32, 'f')), "bye unknown-token");
    const std::string elsewhere = "bbbbbbbbbbbbbbbb";
    EXPECT_EQ(answer(elsewhere, goodHello()), "");
    EXPECT_EQ(answer(elsewhere, "back " + token), welcome);
    // The machine she left holds no seat any more.
    EXPECT_EQ(answer(Alice, "exchange 0"), "refused not-your-turn");
}

TEST_F(NetTableServiceTest, ASeatNeedsAKeyToSealItsRackTo) {
    EXPECT_EQ(answer(Alice, hello("1 1234abcd 0badf00d -")), "");
    EXPECT_EQ(answer(Alice, "join seat"), "bye no-key");
    EXPECT_FALSE(tableFull(table));
}

TEST(NetSubjectsTest, TheSenderIsTheLastWordOfTheTablesSubject) {
    EXPECT_EQ(tableSubject("ABCD2345"), "lexitura.ABCD2345.from.*");
    EXPECT_EQ(senderOf("ABCD2345", senderSubject("ABCD2345", "0123456789abcdef")), "0123456789abcdef");
    for (const char* other : {"lexitura.ABCD2345.from.0123", "lexitura.ABCD2345.from.0123456789ABCDEF",
                              "lexitura.ABCD2346.from.0123456789abcdef", "lexitura.ABCD2345.all",
                              "lexitura.ABCD2345.from.0123456789abcdef.x"})
        EXPECT_EQ(senderOf("ABCD2345", other), "") << other;
    EXPECT_EQ(newClientId().size(), 16u);
    EXPECT_EQ(newSeatToken().size(), 32u);
    EXPECT_NE(newSeatToken(), newSeatToken());
    EXPECT_EQ(readGameCode(newGameCode()).size(), 8u);
}

TEST(NetSealTest, ABoxOpensForItsKeyAlone) {
    const SealKeys mine = newSealKeys(), theirs = newSealKeys();
    const std::string box = sealFor(publicKeyText(mine), "rack 1 CASA.EIO");
    EXPECT_EQ(readMessage("sealed " + box).problem, MessageProblem::None);
    EXPECT_EQ(box.find("CASA"), std::string::npos);
    EXPECT_EQ(openSealed(mine, box), "rack 1 CASA.EIO");
    EXPECT_EQ(openSealed(theirs, box), std::nullopt);
    std::string broken = box;
    broken[10] = broken[10] == 'A' ? 'B' : 'A';
    EXPECT_EQ(openSealed(mine, broken), std::nullopt);
    EXPECT_EQ(sealFor("not a key", "x"), "");
}

// A seat's view, dealt: seat 1 of two, the board empty, CASA a word.
class NetSeatClientTest : public testing::Test {
protected:
    void SetUp() override {
        resetProgramState();
        appendDictionaryWord(dictionary, 2, 'C' - 'A', "CASA");
        client.keys = newSealKeys();
        client.seat = 1;
        client.dealt = true;
        client.view.playerCount = 2;
        client.view.bag.count = 0;
    }
    void TearDown() override { resetProgramState(); }
    SeatClient client;
};

TEST_F(NetSeatClientTest, FollowsWhatTheRulesAllow) {
    seatHear(client, "moved 0 0 8,6 right CASA 4 4 90");
    EXPECT_EQ(client.problem, "");
    EXPECT_EQ(client.followed.size(), 1u);
    EXPECT_EQ(client.view.board.square[squareIndex(8, 9)], 'A');
    EXPECT_EQ(client.view.seats[0].score, 4);
    EXPECT_EQ(client.bagCount, 90);
    seatHear(client, "exchanged 1 1 90");
    EXPECT_EQ(client.problem, "");
    EXPECT_EQ(client.view.turnCount, 2);

    seatHear(client, "sealed " + sealFor(publicKeyText(client.keys), "rack 1 CASA.EIO"));
    EXPECT_TRUE(client.rackKnown);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(client.view.seats[1].rack), 4), "CASA");
}

TEST_F(NetSeatClientTest, LeavesTheGameWhenTheTableTellsWhatTheRulesRefuse) {
    const char* lies[] = {
        "moved 0 0 0,0 right CASA 4 4 90",  // misses the centre
        "moved 0 0 8,6 right CASX 4 4 90",  // no word
        "moved 0 0 8,6 right CASA 5 5 90",  // wrong points
        "moved 0 1 8,6 right CASA 4 4 90",  // out of turn
        "moved 3 0 8,6 right CASA 4 4 90",  // another turn
        "exchanged 0 1 90",
        "moved nonsense",
    };
    for (const char* lie : lies) {
        SeatClient fresh = client;
        seatHear(fresh, lie);
        EXPECT_TRUE(fresh.tableLied) << lie;
        EXPECT_FALSE(fresh.problem.empty()) << lie;
        EXPECT_TRUE(fresh.view == client.view) << lie;
    }
    SeatClient other = client;
    seatHear(other, "sealed " + sealFor(publicKeyText(newSealKeys()), "rack 1 CASA.EIO"));
    EXPECT_TRUE(other.tableLied);
    SeatClient notMine = client;
    seatHear(notMine, "sealed " + sealFor(publicKeyText(client.keys), "rack 0 CASA.EIO"));
    EXPECT_TRUE(notMine.tableLied);

    SeatClient cut = client;
    seatHear(cut, "bye wrong-words 1234abcd");
    EXPECT_FALSE(cut.tableLied);
    EXPECT_EQ(cut.problem, "the table cut this machine off: wrong-words 1234abcd");
}

}  // namespace
