// The standard generator: a 64-bit linear congruential generator whose values
// are bits 32..62 of the new state.
#include "platform/kit.h"

namespace kit {

namespace {
std::uint64_t generatorState = 1;
}

void seedRandom(std::uint32_t seed) { generatorState = seed; }

std::int32_t nextRandom() {
    generatorState = generatorState * 6364136223846793005ULL + 1;
    return static_cast<std::int32_t>((generatorState >> 32) & 0x7fffffffU);
}

}  // namespace kit
