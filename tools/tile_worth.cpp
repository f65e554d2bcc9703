// The tiles' worth by drawing racks on real positions.
#include "tools/tile_worth.h"

#include <algorithm>
#include <thread>

#include "core/language_data.h"
#include "opponent/move_search.h"

namespace {

// The SplitMix64 generator: the state moves on by a fixed odd step and the output is a scrambled
// copy of it. The unsigned arithmetic is meant to wrap at 64 bits.
std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// The equity of the seat's best choice on the rack: the move's, or the
// exchange's value.
std::int64_t bestEquity(const OpponentPosition& position, const Lexicon& graph, const RackLeave& leave) {
    const OpponentChoice choice = chooseMove(position, graph, leave);
    return choice.exchange ? leave.exchange : choice.move.equity;
}

// Slots 0 to 25 are the letters, so slot 4 is 'E' whatever the copy. Two jokers get different
// codes, '0' and '1'.
std::uint8_t tileOf(int slot, int copy) {
    return static_cast<std::uint8_t>(slot == JokerLeaveSlot ? '0' + copy : 'A' + slot);
}

// One thread's totals in equity units, with samples counting the racks drawn. Whole numbers make
// the total independent of the order of adding.
struct Sums {
    std::int64_t first[27] = {}, again[27] = {};
    int samples = 0;
};

// Adds one position's draws to sums. Each drawn rack is valued as it is, then with one and with
// two copies of each slot's tile put in.
void measure(const OpponentPosition& position, std::size_t index, const Lexicon& graph, const RackLeave& leave,
             int draws, std::uint64_t seed, const std::vector<int>& slots, Sums& sums) {
    // Counts the letters still off the board. Other characters of the letter set, jokers among
    // them, are left out, and a count stops at zero because a negative one would become a huge
    // size in the insert below.
    int left[26] = {};
    for (char tile : letterSet)
        if (tile >= 'A' && tile <= 'Z') ++left[tile - 'A'];
    for (std::uint8_t square : position.board.square)
        if (square >= 'A' && square <= 'Z' && left[square - 'A'] > 0) --left[square - 'A'];
    std::vector<std::uint8_t> pool;
    for (int letter = 0; letter < 26; ++letter)
        pool.insert(pool.end(), static_cast<std::size_t>(left[letter]), static_cast<std::uint8_t>('A' + letter));
    // Too few letters for a full rack: the position adds no sample and so does not weigh on the
    // means.
    if (pool.size() < static_cast<std::size_t>(RackSize)) return;
    // Each position's draws depend on the seed and the position alone.
    std::uint64_t state = seed ^ (index * 0x2545f4914f6cdd1dull);
    for (int draw = 0; draw < draws; ++draw) {
        // A partial shuffle: place k takes one of the letters from k on, so no letter is drawn
        // twice. With 40 letters, k = 6 chooses among places 6 to 39.
        for (std::size_t k = 0; k < static_cast<std::size_t>(RackSize); ++k)
            std::swap(pool[k], pool[k + nextRandom(state) % (pool.size() - k)]);
        OpponentPosition racked = position;
        std::copy(pool.begin(), pool.begin() + RackSize, racked.rack);
        // The plain rack is searched once and serves as the base for all the slots.
        const std::int64_t none = bestEquity(racked, graph, leave);
        for (int slot : slots) {
            OpponentPosition one = racked;
            one.rack[RackSize - 1] = tileOf(slot, 0);
            const std::int64_t withOne = bestEquity(one, graph, leave);
            // The first copy stays in the last place, so this rack differs from the previous one
            // in a single tile.
            one.rack[RackSize - 2] = tileOf(slot, 1);
            const std::int64_t withTwo = bestEquity(one, graph, leave);
            sums.first[slot] += withOne - none;
            sums.again[slot] += withTwo - withOne;
        }
        ++sums.samples;
    }
}

}  // namespace

TileWorth simulateTileWorth(const std::vector<OpponentPosition>& positions, const Lexicon& graph,
                            const RackLeave& leave, int draws, std::uint64_t seed, const std::vector<int>& slots,
                            int threads) {
    const int workers = std::max(1, threads);
    // Each thread writes to its own element and the vector is never resized meanwhile, so no lock
    // is needed.
    std::vector<Sums> sums(static_cast<std::size_t>(workers));
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(workers));
    for (int worker = 0; worker < workers; ++worker)
        pool.emplace_back([&, worker] {
            // With 3 workers, worker 1 measures positions 1, 4, 7 and so on. The index passed on
            // is the position's own, so its draws do not change with the number of threads.
            for (std::size_t at = static_cast<std::size_t>(worker); at < positions.size();
                 at += static_cast<std::size_t>(workers))
                measure(positions[at], at, graph, leave, draws, seed, slots, sums[static_cast<std::size_t>(worker)]);
        });
    for (std::thread& thread : pool) thread.join();
    Sums total;
    for (const Sums& part : sums) {
        for (int slot = 0; slot < 27; ++slot) {
            total.first[slot] += part.first[slot];
            total.again[slot] += part.again[slot];
        }
        total.samples += part.samples;
    }
    TileWorth worth;
    worth.samples = total.samples;
    // Without samples the worths stay 0 rather than being divided by zero.
    if (total.samples == 0) return worth;
    for (int slot = 0; slot < 27; ++slot) {
        // The mean per drawn rack, turned from equity units into points. Slots that were not asked
        // for stay 0.
        worth.first[slot] = static_cast<double>(total.first[slot]) / total.samples / EquityPerPoint;
        worth.again[slot] = static_cast<double>(total.again[slot]) / total.samples / EquityPerPoint;
    }
    return worth;
}
