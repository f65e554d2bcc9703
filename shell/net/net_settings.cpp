/*
 * Turns the settings text into a NetSettings and back, and builds a game's link from the page
 * address. Parsing starts from the caller's defaults and overwrites a setting only when its line
 * passes the checks, so one bad line costs nothing else.
 */
#include "shell/net/net_settings.h"

#include <sstream>

#include "net/message.h"
#include "platform/files.h"

namespace {

// HOST:PORT, the port 1 to 65535.
bool readServer(const std::string& value, std::string& host, int& port) {
    // The last colon splits, so "::1:4223" gives host "::1" and port 4223.
    const std::size_t colon = value.rfind(':');
    // At most five characters may follow the colon, which also keeps the sum below from
    // overflowing.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= value.size() || colon + 6 < value.size()) return false;
    int read = 0;
    for (std::size_t i = colon + 1; i < value.size(); ++i) {
        if (value[i] < '0' || value[i] > '9') return false;
        read = read * 10 + (value[i] - '0');
    }
    if (read < 1 || read > 65535) return false;
    // Written only after every check, since the caller ignores the result and relies on a refused
    // value changing neither.
    host = value.substr(0, colon);
    port = read;
    return true;
}

// A page's address: http:// or https://, printable, no spaces.
bool isPageAddress(const std::string& value) {
    if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) return false;
    if (value.size() > 512) return false;
    // A '#' is refused because gameLink appends its own fragment.
    for (const char c : value)
        if (c <= ' ' || c > '~' || c == '#') return false;
    return true;
}

}  // namespace

NetSettings parseNetSettings(const std::string& text, NetSettings defaults) {
    NetSettings settings = std::move(defaults);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string name, value, more;
        // Exactly two words count; blank lines and lines with a third are skipped. A later valid
        // line overrides an earlier one.
        if (!(words >> name >> value) || (words >> more)) continue;
        if (name == "server") {
            readServer(value, settings.serverHost, settings.serverPort);
        } else if (name == "page" && isPageAddress(value)) {
            settings.pageBase = value;
        } else if (name == "chat" && (value == "0" || value == "1")) {
            settings.chat = value == "1";
        }
    }
    return settings;
}

std::string netSettingsText(const NetSettings& settings) {
    return "server " + settings.serverHost + ":" + std::to_string(settings.serverPort) + "\npage " + settings.pageBase +
           "\nchat " + (settings.chat ? "1" : "0") + "\n";
}

NetSettings readNetSettings(const std::string& path, NetSettings defaults) {
    std::string bytes;
    // A non-empty result from the read is a problem, not content.
    if (path.empty() || !kit::readRegularFile(path.c_str(), 64 * 1024, bytes).empty()) return defaults;
    return parseNetSettings(bytes, std::move(defaults));
}

std::string gameLink(const NetSettings& settings, const std::string& code) {
    return settings.pageBase + "#join=" + showGameCode(code);
}
