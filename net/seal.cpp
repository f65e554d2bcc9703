// Sealed boxes with libsodium; a box travels as URL-safe base64 without
// padding, so that it is one word of a message line.
#include "net/seal.h"

#include <sodium.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int Base64Form = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

void startSodium() {
    // Safe to call again and from any thread; it fails only without a
    // source of randomness, and nothing can be sealed then.
    if (sodium_init() < 0) std::abort();
}

}  // namespace

SealKeys newSealKeys() {
    startSodium();
    SealKeys keys;
    crypto_box_keypair(keys.publicKey.data(), keys.secretKey.data());
    return keys;
}

std::string publicKeyText(const SealKeys& keys) {
    char hex[2 * crypto_box_PUBLICKEYBYTES + 1];
    sodium_bin2hex(hex, sizeof hex, keys.publicKey.data(), keys.publicKey.size());
    return hex;
}

std::string sealFor(std::string_view publicKey, std::string_view text) {
    startSodium();
    unsigned char key[crypto_box_PUBLICKEYBYTES];
    std::size_t length = 0;
    if (publicKey.size() != 2 * crypto_box_PUBLICKEYBYTES ||
        sodium_hex2bin(key, sizeof key, publicKey.data(), publicKey.size(), nullptr, &length, nullptr) != 0 ||
        length != sizeof key)
        return "";
    std::vector<unsigned char> box(crypto_box_SEALBYTES + text.size());
    crypto_box_seal(box.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size(), key);
    std::string word(sodium_base64_ENCODED_LEN(box.size(), Base64Form), '\0');
    sodium_bin2base64(word.data(), word.size(), box.data(), box.size(), Base64Form);
    word.resize(word.size() - 1);  // its zero
    return word;
}

std::optional<std::string> openSealed(const SealKeys& keys, std::string_view box) {
    startSodium();
    std::vector<unsigned char> bytes(box.size());
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), box.data(), box.size(), nullptr, &length, nullptr, Base64Form) !=
            0 ||
        length < crypto_box_SEALBYTES)
        return std::nullopt;
    std::string text(length - crypto_box_SEALBYTES, '\0');
    if (crypto_box_seal_open(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), length, keys.publicKey.data(),
                             keys.secretKey.data()) != 0)
        return std::nullopt;
    return text;
}
