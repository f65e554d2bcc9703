// The letter-set file a player can edit: refused, or a set from which a new
// game deals and exchanges racks without ever losing or making a tile.
#include <array>

#include "fuzz/fuzz_support.h"
#include "game/move.h"
#include "game/new_game.h"
#include "lang/premium_grid.h"
#include "lang/tile_bag.h"

namespace {

using TileCounts = std::array<long, 256>;

// Every tile of the game is in a rack or in the bag, exactly once.
void checkTilesConserved(const char* step) {
    TileCounts expected{};
    for (unsigned char tile : letterSet) ++expected[tile];

    TileCounts found{};
    fuzz::check(currentGame.bag.count >= 0 && static_cast<std::size_t>(currentGame.bag.count) <= letterSet.size(),
                "the bag's count is outside the letter set");
    for (int k = 0; k < currentGame.bag.count; ++k) ++found[currentGame.bag.tiles[k]];
    for (int seat = 0; seat < SeatCount; ++seat) {
        fuzz::check(currentGame.seats[seat].rack[RackSize] == 0, "a rack lost its terminator");
        for (int k = 0; k < RackSize; ++k) ++found[currentGame.seats[seat].rack[k]];
    }
    found[0] = 0;  // empty positions and empty bag places hold no tile
    if (found != expected) {
        std::fprintf(stderr, "tiles not conserved after %s\n", step);
        std::abort();
    }
}

}  // namespace

// The shuffles of every input see the same clocks, so the same seeds: the
// k-th shuffle makes as many swaps as the seed of the k-th pair of clock
// reads gives, whatever the input. With this calendar time the k-th makes
// 18 k of them (0, 18, 36, ...) instead of some 5,000: a new game and its
// exchanges cost a fraction of what they did, and every swap is still made
// and checked. (Found by trying calendar times from 10^9 on.)
constexpr std::int64_t ShortShufflesTime = 2147487048;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::initialise(argc, argv);
    kit::KitOptions options;
    options.headless = true;
    options.startTime = ShortShufflesTime;
    kit::configure(options);
    fuzz::writeText(PremiumTablePath, fuzz::validPremiumTable());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetProgramState();
    // Fresh headless clocks: the shuffles of one input are the same every run.
    kit::restartClocks();

    fuzz::writeInput("sys/lang/let.ita", data, size);
    try {
        loadLetterSet(currentGame.language);
    } catch (const fuzz::LoadRefused&) {
        fuzz::check(letterSet.empty(), "a refused letter set was kept");
        return 0;
    }
    fuzz::check(letterSet.size() <= static_cast<std::size_t>(BagCapacity), "the letter set does not fit the bag");
    fuzz::check(letterSet.find('\0') == std::string::npos, "a zero byte became a tile");

    currentGame.playerCount = static_cast<std::int16_t>(2 + size % 3);
    startNewGame(currentGame);
    checkTilesConserved("the deal");

    // Every seat in play exchanges once: each exchange costs a shuffle of up
    // to 9,999 swaps, so more rounds would only slow the search.
    for (int seat = 0; seat < currentGame.playerCount; ++seat) {
        currentGame.currentSeat = static_cast<std::int16_t>(seat);
        const std::int16_t turnsBefore = currentGame.turnCount;
        exchangeRack(currentGame);
        fuzz::check(currentGame.turnCount == turnsBefore + 1, "an exchange did not pass the turn once");
        checkTilesConserved("an exchange");
    }
    return 0;
}
