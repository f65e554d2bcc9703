// The standard generator: state * 6364136223846793005 + 1 (mod 2^64), each
// value bits 32..62 of the new state; seeding sets the whole state.
#include <gtest/gtest.h>

#include <vector>

#include "platform/kit.h"

namespace {

struct SeedCase {
    std::uint32_t seed;
    std::vector<std::int32_t> firstValues;
};

// Worked out by hand from the definition with exact big-integer arithmetic.
const SeedCase SeedCases[] = {
    {0, {0, 1481765933, 1085377743, 1270216262}},
    {1, {1481765933, 1085377743, 1270216262, 1191391529}},
    {12345, {134732914, 37310602, 141776306, 988986983}},
    {0xffffffffu, {1950583551, 1904347508, 668093517, 1658550643}},
};

TEST(Random, FirstValuesOfASeed) {
    for (const SeedCase& c : SeedCases) {
        kit::seedRandom(c.seed);
        for (std::size_t i = 0; i < c.firstValues.size(); ++i)
            EXPECT_EQ(kit::nextRandom(), c.firstValues[i]) << "seed " << c.seed << " value " << i;
    }
}

// An independent 128-bit computation of the same recurrence, for a long run.
TEST(Random, AgreesWithTheRecurrenceOverManyValues) {
    kit::seedRandom(987654321u);
    unsigned __int128 state = 987654321u;
    const unsigned __int128 modulus = static_cast<unsigned __int128>(1) << 64;
    for (int i = 0; i < 10000; ++i) {
        state = (state * 6364136223846793005ULL + 1) % modulus;
        const auto expected = static_cast<std::int32_t>((state >> 32) & 0x7fffffff);
        const std::int32_t value = kit::nextRandom();
        ASSERT_EQ(value, expected) << "value " << i;
        ASSERT_GE(value, 0);
    }
}

}  // namespace
