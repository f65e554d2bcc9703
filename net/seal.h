// The private lines: a seat's rack travels to that seat alone, in a sealed
// box (an anonymous X25519 box, libsodium's crypto_box_seal) to the public
// key the seat gave in its hello. The server, and any client of it, sees
// only the box.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct SealKeys {
    std::array<unsigned char, 32> publicKey{};
    std::array<unsigned char, 32> secretKey{};
};

// A fresh key pair: each joiner makes one for the run.
SealKeys newSealKeys();
// The public key as a hello names it: 64 lower-case hex digits.
std::string publicKeyText(const SealKeys& keys);
// The box of `text` for the holder of `publicKey` (as a hello names it),
// as a sealed line's word; "" when the key does not read.
std::string sealFor(std::string_view publicKey, std::string_view text);
// What the box holds, if it was sealed to these keys and is whole.
std::optional<std::string> openSealed(const SealKeys& keys, std::string_view box);
