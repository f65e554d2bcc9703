/*
 * Vets the address of a page and builds the join link on it. An address must pass
 * pageAddressReads() before pageJoinLink() takes it, as hostOf() counts on a "://" being there and
 * the link's last character is looked at.
 */
#include "net/page_link.h"

namespace {

constexpr int PageServePort = 8080;

// The host part of an address that pageAddressReads() took.
std::string_view hostOf(std::string_view address) {
    address.remove_prefix(address.find("://") + 3);
    // A bracketed IPv6 host keeps its brackets, since its own colons would end the host below:
    // "[::1]:8080" gives "[::1]".
    if (!address.empty() && address.front() == '[') return address.substr(0, address.find(']') + 1);
    return address.substr(0, address.find_first_of(":/?#"));
}

bool hasPrefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

std::string defaultPageAddress(std::string_view serverHost) {
    return "http://" + std::string(serverHost) + ":" + std::to_string(PageServePort) + "/";
}

bool pageAddressReads(std::string_view address) {
    if (!hasPrefix(address, "http://") && !hasPrefix(address, "https://")) return false;
    // Bytes past ASCII fail whether char is signed (negative, so under ' ') or not (over '~').
    for (const char c : address)
        if (c <= ' ' || c > '~' || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`') return false;
    // Its own '?' or '#' would come before the link's.
    if (address.find_first_of("?#") != std::string_view::npos) return false;
    return !hostOf(address).empty();
}

std::string pageJoinLink(std::string_view pageAddress, std::string_view serverHost, int serverPort,
                         std::string_view shownCode) {
    std::string link(pageAddress);
    const bool namesThePage = link.size() > 5 && link.compare(link.size() - 5, 5, ".html") == 0;
    if (!namesThePage) link += (link.back() == '/' ? "" : "/") + std::string("index.html");
    if (serverPort != PageServerPort || hostOf(pageAddress) != serverHost)
        link += "?server=" + std::string(serverHost) + ":" + std::to_string(serverPort);
    return link + "#join=" + std::string(shownCode);
}
