// The sealed lines from the command line, so that a box sealed by one build
// (the desktop's libsodium) is opened by another (the page's, in node):
//   seal_probe keys                   a fresh pair: "PUBLIC SECRET", hex
//   seal_probe seal PUBLIC TEXT       the box of TEXT for that key
//   seal_probe open PUBLIC SECRET BOX what the box holds; status 1 if it does not open
#include <cstdio>
#include <cstring>
#include <string>

#include "net/seal.h"

namespace {

bool readHex(const char* hex, std::array<unsigned char, 32>& bytes) {
    if (std::strlen(hex) != 2 * bytes.size()) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        unsigned value = 0;
        if (std::sscanf(hex + 2 * i, "%2x", &value) != 1) return false;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keys" && argc == 2) {
        const SealKeys keys = newSealKeys();
        std::string secret;
        char pair[3];
        for (const unsigned char byte : keys.secretKey) {
            std::snprintf(pair, sizeof pair, "%02x", byte);
            secret += pair;
        }
        std::printf("%s %s\n", publicKeyText(keys).c_str(), secret.c_str());
        return 0;
    }
    if (command == "seal" && argc == 4) {
        const std::string box = sealFor(argv[2], argv[3]);
        if (box.empty()) return 1;
        std::printf("%s\n", box.c_str());
        return 0;
    }
    if (command == "open" && argc == 5) {
        SealKeys keys;
        if (!readHex(argv[2], keys.publicKey) || !readHex(argv[3], keys.secretKey)) return 2;
        const auto text = openSealed(keys, argv[4]);
        if (!text) return 1;
        std::printf("%s\n", text->c_str());
        return 0;
    }
    std::fputs("usage: seal_probe keys | seal PUBLIC TEXT | open PUBLIC SECRET BOX\n", stderr);
    return 2;
}
