// What the kit reads from the machine, and its generator: the clocks and the
// free memory come from the backend (real ones in a window, frame-derived and
// fixed ones in a headless run); the standard generator is a 64-bit linear
// congruential generator whose values are bits 32..62 of the new state.
#include "platform/backend.h"
#include "platform/kit.h"

namespace kit {

namespace {
std::uint64_t generatorState = 1;
}

std::uint32_t processorClock() { return detail::backend().processorClock(frameCount()); }

std::int64_t calendarTime() { return detail::backend().calendarTime(frameCount()); }

std::int64_t steadyMicroseconds() { return detail::backend().steadyMicroseconds(frameCount()); }

MemoryStatus memoryStatus() { return detail::backend().memoryStatus(); }

void seedRandom(std::uint32_t seed) { generatorState = seed; }

std::int32_t nextRandom() {
    generatorState = generatorState * 6364136223846793005ULL + 1;
    return static_cast<std::int32_t>((generatorState >> 32) & 0x7fffffffU);
}

}  // namespace kit
