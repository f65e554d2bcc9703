// The opponent's fuzz harness on fixed seeds: random boards, racks,
// premiums and leave tables from one seeded generator, every check of the
// harness on each.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/opponent_fuzz_case.h"
#include "lang/dictionary.h"
#include "tests/support/test_support.h"

namespace {

TEST(OpponentFuzzSeeds, RandomPositionsPassEveryCheck) {
    testing_support::ScratchDir scratch;
    testing_support::writeFile("sys/lang/dic.ita", opponent_fuzz::dictionaryText());
    currentGame.language = 0;
    {
        testing_support::QuietStdout quiet;
        loadDictionary(currentGame.language);
    }
    const Lexicon graph = buildLexiconFromDictionary();
    std::uint64_t state = 20261221;
    auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint8_t>(state >> 56);
    };
    const int inputs = testing_support::UnderAddressSanitizer ? 40 : 160;
    for (int i = 0; i < inputs; ++i) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(8 + i * 3 % 240));
        for (std::uint8_t& byte : bytes) byte = next();
        // Every fourth input with a small rack, where the rules judge completeness.
        if (i % 4 == 0) {
            bytes[0] |= 2;
            bytes[2] = static_cast<std::uint8_t>(i % 3 + 1);
        }
        EXPECT_EQ(opponent_fuzz::failureOf(graph, bytes.data(), bytes.size()), "") << "input " << i;
    }
    EXPECT_EQ(opponent_fuzz::failureOf(graph, nullptr, 0), "");
}

}  // namespace
