// The link a host shows for the page: the page's address, the server's
// WebSocket only when the page would not find it itself, the code as shown.
#include <gtest/gtest.h>

#include <string>

#include "net/page_link.h"

namespace {

// Checks the two steps behind a host's link: pageAddressReads tells whether an address can start
// one, and pageJoinLink completes it to index.html, adds the server if needed and ends with the
// code. Each case runs through both, so an address used for a link is also shown to be accepted.
TEST(PageLink, NamesTheServerOnlyWhereThePageWouldNotFindIt) {
    struct Case {
        std::string page;
        const char* serverHost;
        int serverPort;
        const char* link;
    };
    // The server is left out only when its host is the page's and its port is 4223: port 4999 on
    // the same host, or chat.example with 4223, brings the query in. It stands before the #, since
    // what follows belongs to the fragment.
    const Case cases[] = {
        {"http://games.example:8080/", "games.example", 4223, "http://games.example:8080/index.html#join=ABCD-2345"},
        {"http://games.example:8080/", "games.example", 4999,
         "http://games.example:8080/index.html?server=games.example:4999#join=ABCD-2345"},
        {"https://games.example/lexitura", "chat.example", 4223,
         "https://games.example/lexitura/index.html?server=chat.example:4223#join=ABCD-2345"},
        {"https://games.example/lexitura/index.html", "games.example", 4223,
         "https://games.example/lexitura/index.html#join=ABCD-2345"},
        {"http://[::1]:8080/", "[::1]", 4223, "http://[::1]:8080/index.html#join=ABCD-2345"},
        {defaultPageAddress("192.168.1.5"), "192.168.1.5", 4223, "http://192.168.1.5:8080/index.html#join=ABCD-2345"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(pageAddressReads(c.page)) << c.page;
        EXPECT_EQ(pageJoinLink(c.page, c.serverHost, c.serverPort, "ABCD-2345"), c.link) << c.page;
    }
}

TEST(PageLink, AnAddressALinkCannotStartWithIsRefused) {
    // An address with its own query or fragment is refused, as the link adds those itself.
    for (const char* address : {"", "games.example", "ftp://games.example/", "http://", "https://:8080/",
                                "http://games example/", "http://games.example/?x=1", "http://games.example/#top",
                                "javascript:alert(1)", "http://games.example/\"onload", "http://gämes.example/"})
        EXPECT_FALSE(pageAddressReads(address)) << address;
}

}  // namespace
