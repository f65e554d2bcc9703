// The title's page for a game from other machines: its key opens it beside
// the menus, a typed code that is no code is said, Host shows the code, the
// link, that this machine deals and who has joined, and a server that is
// not there or a table that refuses the hello is said on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lang/menu_strings.h"
#include "net/nats_link.h"
#include "net/seat_client.h"
#include "net/table_service.h"
#include "net/transport.h"
#include "platform/kit.h"
#include "shell/frame_loop.h"
#include "shell/loaded_texts.h"
#include "shell/net/net_chat.h"
#include "shell/net/net_page.h"
#include "shell/net/net_words.h"
#include "shell/panel/panel_content.h"
#include "tests/net/nats_server.h"
#include "tests/support/captured_stream.h"
#include "tests/support/shell_fixture.h"
#include "tests/support/shell_kit_driver.h"

namespace {

using namespace shell_testing;

std::string panelText() {
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, PanelInputs{}).texts) text += line.text + " ";
    return text;
}

kit::DeskInput scriptWord(const std::string& token, const std::string& argument = "") {
    kit::DeskInput input;
    input.scriptWords.push_back(kit::ScriptWord{token, argument});
    return input;
}

kit::DeskInput editKey(kit::EditKey key, const std::string& typed = "") {
    kit::DeskInput input;
    input.typed = typed;
    input.editKeys.push_back(key);
    return input;
}

// A seat from afar in the test's own hands, over TCP.
struct Joiner {
    NatsLink link;
    SeatClient seat;
    Joiner(int port, const std::string& code) : link(openNatsLink(openTcpTransport("127.0.0.1", port), "test")) {
        seat.code = code;
        seat.id = newClientId();
        seat.keys = newSealKeys();
        natsSubscribe(link, clientSubject(code, seat.id));
        natsSubscribe(link, everyoneSubject(code));
    }
    // One round: the opening again every 20th until answered, then what came.
    void round(int frame, const TableService& table, std::int16_t language) {
        if (!seatAnswered(seat) && frame % 20 == 0)
            for (const std::string& line : seatOpening(seat, language, table.wordsCrc, table.lettersCrc))
                natsPublish(link, senderSubject(seat.code, seat.id), line);
        std::vector<NatsDelivery> heard;
        natsPoll(link, heard, 5);
        for (const NatsDelivery& delivery : heard) seatHear(seat, delivery.payload);
    }
};

class NetPageTest : public HeadlessGameTest {
protected:
    void SetUp() override {
        HeadlessGameTest::SetUp();
        frameWith(0);
        frameWith(0);
        ASSERT_EQ(testSession.screens.screenState, ScreenTitle);
    }
    // The page's games go to this server; not headless, so a frame never
    // waits for the network.
    void useServer(int port) {
        NetSettings settings;
        settings.serverPort = port;
        settings.pageBase = "https://play.example/index.html";
        startNetPage(testSession.netPage, settings, "", false);
    }
    const NetWords& words() const { return textsOf(testSession).net; }
};

TEST_F(NetPageTest, ItsKeyOpensItBesideTheMenusAndACodeThatIsNoCodeIsSaid) {
    EXPECT_NE(panelText().find(std::string("N ") + words().pageKey), std::string::npos) << panelText();
    const Screens before = testSession.screens;
    frameWith(kit::DeskNetwork);
    EXPECT_TRUE(testSession.netPage.open);
    EXPECT_TRUE(kit::textEntry());  // the keyboard types on the page, the menus keep their keys
    EXPECT_EQ(testSession.screens, before);
    EXPECT_NE(panelText().find(std::string("> ") + words().host), std::string::npos) << panelText();

    // Typing a code is for joining; 0, O, 1 and I are in no code.
    frameWithDesk(editKey(kit::EditKey::Enter, "ABCD2I45"));
    EXPECT_EQ(testSession.netPage.choice, NetChoice::Join);
    EXPECT_FALSE(netSessionActive(testSession.net));
    EXPECT_NE(panelText().find(words().badCode), std::string::npos) << panelText();
    EXPECT_NE(panelText().find("ABCD-2I45_"), std::string::npos) << panelText();
    frameWithDesk(editKey(kit::EditKey::Switch));
    EXPECT_EQ(testSession.netPage.choice, NetChoice::Watch);

    frameWithDesk(editKey(kit::EditKey::Escape));
    EXPECT_FALSE(testSession.netPage.open);
    EXPECT_FALSE(kit::textEntry());
    EXPECT_NE(panelText().find("Lexitura"), std::string::npos);

    // Not on the options' page.
    testSession.screens.menuPage = 2;
    frameWith(kit::DeskNetwork);
    EXPECT_FALSE(testSession.netPage.open);
}

TEST_F(NetPageTest, HostShowsTheCodeTheLinkTheDealerAndWhoHasJoined) {
    net_testing::NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    useServer(server.webSocketPort());
    testSession.game.playerCount = 3;
    testSession.game.seatKinds[1] = testSession.game.seatKinds[2] = SeatPerson;
    {
        testing_support::CapturedStream said(2);
        frameWithDesk(scriptWord("HOST"));
    }
    ASSERT_TRUE(netSessionActive(testSession.net));
    const std::string code = testSession.net.table.code;
    const std::string shown = panelText();
    EXPECT_NE(shown.find(showGameCode(code)), std::string::npos) << shown;
    EXPECT_NE(shown.find("https://play.example/index.html#join=" + showGameCode(code)), std::string::npos) << shown;
    EXPECT_NE(shown.find(words().deals), std::string::npos) << shown;
    const std::string player = menuText(5);
    auto seatLine = [&](int seat, const char* format) {
        char line[200];
        std::snprintf(line, sizeof line, format, (player + " " + std::to_string(seat)).c_str());
        return std::string(line);
    };
    EXPECT_NE(shown.find(seatLine(1, words().seatHere)), std::string::npos) << shown;
    EXPECT_NE(shown.find(seatLine(2, words().seatFree)), std::string::npos) << shown;

    // A joiner takes seat 2; seat 3 still waits, and the title with it.
    Joiner joiner(server.port(), code);
    const SeatClient& seat = joiner.seat;
    for (int frame = 0; frame < 400 && seat.seat < 0; ++frame) {
        joiner.round(frame, testSession.net.table, testSession.game.language);
        frameWith(0);
    }
    ASSERT_EQ(seat.seat, 1) << seat.problem;
    frameWith(0);
    EXPECT_NE(panelText().find(seatLine(2, textsOf(testSession).net.seatJoined)), std::string::npos) << panelText();
    EXPECT_NE(panelText().find(seatLine(3, textsOf(testSession).net.seatFree)), std::string::npos);
    EXPECT_EQ(testSession.screens.screenState, ScreenTitle);
    server.stop();
}

TEST_F(NetPageTest, AServerThatIsNotThereIsSaidAndEscapeLeaves) {
    useServer(net_testing::freePort());
    testing_support::CapturedStream said(2);
    frameWithDesk(scriptWord("JOIN", "abcd-2345"));
    for (int frame = 0; frame < 200 && !testSession.net.linkLostSaid; ++frame) frameWith(0);
    char expected[200];
    std::snprintf(expected, sizeof expected, words().noServer,
                  ("127.0.0.1:" + std::to_string(testSession.netPage.settings.serverPort)).c_str(), "");
    EXPECT_NE(panelText().find(std::string(expected).substr(0, 20)), std::string::npos) << panelText();
    frameWithDesk(editKey(kit::EditKey::Escape));
    EXPECT_FALSE(netSessionActive(testSession.net));
    EXPECT_FALSE(testSession.netPage.open);
}

// The options' computer seats stay the host's computer; the others wait for
// joiners. The computer's turns are told to the seats from afar.
TEST_F(NetPageTest, HostKeepsTheComputerOnTheSeatsTheOptionsGiveIt) {
    net_testing::NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    useServer(server.webSocketPort());
    playComputerSeats();
    Game& game = testSession.game;
    game.playerCount = 3;
    game.seatKinds[0] = SeatComputer;
    game.seatKinds[1] = SeatPerson;
    game.seatKinds[2] = SeatComputer;
    testing_support::CapturedStream said(2);
    frameWithDesk(scriptWord("HOST"));
    frameWith(0);
    const std::string player = menuText(5);
    auto seatLine = [&](int seat, const char* format) {
        char line[200];
        std::snprintf(line, sizeof line, format, (player + " " + std::to_string(seat)).c_str());
        return std::string(line);
    };
    EXPECT_NE(panelText().find(seatLine(1, words().seatComputer)), std::string::npos) << panelText();
    EXPECT_NE(panelText().find(seatLine(2, words().seatFree)), std::string::npos) << panelText();
    EXPECT_NE(panelText().find(seatLine(3, words().seatComputer)), std::string::npos) << panelText();

    // One joiner fills the game: it is dealt, and the computer's first turns
    // (seat 1's, then seat 3's after the joiner's) reach the joiner.
    Joiner joiner(server.port(), testSession.net.table.code);
    testing_support::QuietStdout quiet;
    for (int frame = 0; frame < 3000 && joiner.seat.followed.empty(); ++frame) {
        joiner.round(frame, testSession.net.table, game.language);
        frameWith(0);
    }
    ASSERT_EQ(joiner.seat.seat, 1) << joiner.seat.problem;
    ASSERT_TRUE(testSession.net.table.dealt);
    EXPECT_EQ(testSession.screens.screenState, ScreenGame);
    EXPECT_EQ(game.seatKinds[0], SeatComputer);
    EXPECT_EQ(game.seatKinds[1], SeatRemote);
    EXPECT_EQ(game.seatKinds[2], SeatComputer);
    ASSERT_FALSE(joiner.seat.followed.empty());
    EXPECT_EQ(joiner.seat.followed.front().rfind("moved 0 0 ", 0) == 0 ||
                  joiner.seat.followed.front().rfind("exchanged 0 0 ", 0) == 0,
              true)
        << joiner.seat.followed.front();
    EXPECT_TRUE(joiner.seat.problem.empty()) << joiner.seat.problem;
    server.stop();
}

// Chat on the host's settings: a seat's line and the host's reach
// everyone and show in the panel; with chat off nothing is sent.
TEST_F(NetPageTest, ChatIsRelayedByTheTableAndShownInThePanel) {
    net_testing::NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    NetSettings settings;
    settings.serverPort = server.webSocketPort();
    settings.chat = true;
    startNetPage(testSession.netPage, settings, "", false);
    testSession.game.playerCount = 2;
    testSession.game.seatKinds[0] = testSession.game.seatKinds[1] = SeatPerson;
    testing_support::CapturedStream said(2);
    testing_support::QuietStdout quiet;
    frameWithDesk(scriptWord("HOST"));
    Joiner joiner(server.port(), testSession.net.table.code);
    for (int frame = 0; frame < 400 && !joiner.seat.dealt; ++frame) {
        joiner.round(frame, testSession.net.table, testSession.game.language);
        frameWith(0);
    }
    ASSERT_TRUE(joiner.seat.dealt) << joiner.seat.problem;
    natsPublish(joiner.link, senderSubject(joiner.seat.code, joiner.seat.id), "chat ciao a tutti");
    frameWithDesk(scriptWord("CHAT", "benvenuto   Bob"));
    for (int frame = 0; frame < 400 && joiner.seat.said.size() < 2; ++frame) {
        joiner.round(frame, testSession.net.table, testSession.game.language);
        frameWith(0);
    }
    ASSERT_EQ(joiner.seat.said.size(), 2u);
    // Each in the order the table heard it.
    const SaidMessage hostLine{0, "benvenuto Bob"}, seatLine{1, "ciao a tutti"};
    EXPECT_TRUE((joiner.seat.said[0] == hostLine && joiner.seat.said[1] == seatLine) ||
                (joiner.seat.said[0] == seatLine && joiner.seat.said[1] == hostLine));
    const std::string player = menuText(5);
    PanelInputs inputs;
    std::string text;
    for (const PanelText& line : buildPanelView(testSession, inputs).texts) text += line.text + "\n";
    EXPECT_NE(text.find(player + " 2: ciao a tutti"), std::string::npos) << text;
    EXPECT_NE(text.find(player + " 1: benvenuto Bob"), std::string::npos) << text;

    // A line that is no chat's is said, and not sent.
    EXPECT_EQ(sayInChat(testSession, std::string(ChatLimit + 1, 'x')), textsOf(testSession).net.chatNotChat);
    // Off in the settings: nothing goes.
    testSession.netPage.settings.chat = false;
    EXPECT_EQ(sayInChat(testSession, "still there?"), textsOf(testSession).net.chatOff);
    EXPECT_EQ(testSession.net.table.said.size(), 2u);
    server.stop();
}

// A table of another language cuts this machine off at the hello: said on
// the page in the game's language.
TEST_F(NetPageTest, ATableThatRefusesTheHelloIsSaidOnThePage) {
    net_testing::NatsServer server;
    ASSERT_TRUE(server.start()) << server.problem();
    useServer(server.webSocketPort());
    TableService table;
    table.code = "ABCD2345";
    table.game = testSession.game;
    table.game.language = static_cast<std::int16_t>(1 - testSession.game.language);
    NatsLink link = openNatsLink(openTcpTransport("127.0.0.1", server.port()), "table");
    natsSubscribe(link, tableSubject(table.code));
    std::vector<NatsDelivery> heard;
    for (int frame = 0; frame < 20; ++frame) natsPoll(link, heard, 5);  // subscribed before the hello
    testing_support::CapturedStream said(2);
    frameWithDesk(scriptWord("JOIN", "ABCD2345"));
    for (int frame = 0; frame < 400 && testSession.net.seat.problem.empty(); ++frame) {
        heard.clear();
        natsPoll(link, heard, 5);
        for (const NatsDelivery& delivery : heard)
            for (const TableLine& line :
                 tableHear(table, senderOf(table.code, delivery.subject), delivery.payload, delivery.tooLong))
                natsPublish(link, line.to.empty() ? everyoneSubject(table.code) : clientSubject(table.code, line.to),
                            line.text);
        frameWith(0);
    }
    char expected[300];
    std::snprintf(expected, sizeof expected, words().refused, words().wrongLanguage);
    EXPECT_NE(panelText().find(expected), std::string::npos) << panelText();
    EXPECT_EQ(testSession.screens.screenState, ScreenTitle);
    server.stop();
}

}  // namespace
