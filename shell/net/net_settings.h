// The player's settings for games from other machines: the messaging
// server's WebSocket, the address of the page the game's link opens, and
// whether the table relays chat. Kept in net.cfg beside panel.cfg, one
// "name value" a line: "server HOST:PORT", "page URL", "chat 0|1".
#pragma once

#include <string>

struct NetSettings {
    std::string serverHost = "127.0.0.1";
    int serverPort = 4223;
    // The page's address; the game's link is this with "#join=CODE" after it.
    std::string pageBase = "http://127.0.0.1:8080/index.html";
    bool chat = false;  // off unless the player turns it on
};

// The text of the file and back; a line it does not know, or a value it
// cannot take, leaves that setting as it was.
NetSettings parseNetSettings(const std::string& text, NetSettings defaults);
std::string netSettingsText(const NetSettings& settings);
// The file's settings; a missing or unreadable file leaves the defaults.
NetSettings readNetSettings(const std::string& path, NetSettings defaults);

// The game's link: the page's address and the code (ABCD-2345).
std::string gameLink(const NetSettings& settings, const std::string& code);
