// The link a host shares for the page: the page's address with the game's
// code after '#', and the server's WebSocket when the page would not find
// it by itself (the page's own host, port 4223).
#pragma once

#include <string>
#include <string_view>

// The port of the server's WebSocket that the page tries on its own host.
constexpr int PageServerPort = 4223;

// The page beside a server on `serverHost`, as `make web-serve` offers it.
std::string defaultPageAddress(std::string_view serverHost);
// True for an address a link may start with: http:// or https://, a host,
// and nothing a person could not read or a browser would take otherwise.
bool pageAddressReads(std::string_view address);
// "http://host:8080/index.html#join=ABCD-2345", with "?server=HOST:PORT"
// before the '#' unless the page finds the server itself; `code` as shown.
std::string pageJoinLink(std::string_view pageAddress, std::string_view serverHost, int serverPort,
                         std::string_view shownCode);
