// The letter set, the tile bag and the rack operations.
#include "lang/tile_bag.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "lang/language.h"
#include "lang/text_file.h"
#include "platform/kit.h"

namespace {

constexpr int MinimumTiles = RackSize * SeatCount;  // a full rack for every seat (behaviour choice 4)
constexpr std::size_t MaximumTiles = 32767;         // bagCount is 16-bit
constexpr std::int32_t ShuffleRange = 10000;

bool isLetter(std::uint8_t tile) { return (tile >= 'A' && tile <= 'Z') || (tile >= 'a' && tile <= 'z'); }

// The generator's seed: processor clock times calendar time, cut to 32 bits.
void seedFromClocks() {
    std::uint32_t clock = kit::processorClock();
    std::uint32_t time = static_cast<std::uint32_t>(kit::calendarTime());
    kit::seedRandom(clock * time);
}

// Whether a letter is anywhere in the rack or the bag, so that a redraw can
// ever bring one to the front of the rack.
bool letterLeftAnywhere(const TileBag& bag, const Player& player) {  // behaviour choice 8
    for (int k = 0; k < RackSize; ++k)
        if (isLetter(player.rack[k])) return true;
    for (int k = 0; k < bag.count; ++k)
        if (isLetter(bag.tiles[k])) return true;
    return false;
}

void returnShuffleDraw(TileBag& bag, Player& player) {
    returnRack(bag, player);
    shuffleTileBag(bag);
    drawRack(bag, player);
}

}  // namespace

void loadLetterSet(LanguageIndex language) {
    const std::string path = languageFilePath("let", language);
    std::unique_ptr<char[]> text = readRequiredTextFile(path.c_str());

    std::string letters(text.get());
    bool hasLetter = false;
    for (char& c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') hasLetter = true;
    }
    // A set that can't fill every seat's rack, that can never give a rack a
    // letter, or that overflows the bag's count is refused, saying which.
    if (letters.size() < static_cast<std::size_t>(MinimumTiles))
        kit::failDataFile(path.c_str(), std::to_string(letters.size()) + " tiles, at least " +
                                            std::to_string(MinimumTiles) + " needed");
    if (letters.size() > MaximumTiles)
        kit::failDataFile(path.c_str(),
                          std::to_string(letters.size()) + " tiles, at most " + std::to_string(MaximumTiles));
    if (!hasLetter) kit::failDataFile(path.c_str(), "no tile is a letter A to Z");

    letterSet = std::move(letters);
}

void fillTileBag(TileBag& bag) {
    bag = TileBag{};
    bag.count = static_cast<std::int16_t>(std::min<std::size_t>(letterSet.size(), BagCapacity));
    std::copy_n(letterSet.begin(), bag.count, bag.tiles);
    shuffleTileBag(bag);
    shuffleTileBag(bag);
    shuffleTileBag(bag);
}

void shuffleTileBag(TileBag& bag) {
    const std::int32_t n = bag.count;
    // An empty bag has nothing to shuffle (and no modulus to take); the
    // clocks are not read for it.
    if (n <= 0) return;  // behaviour choice 8

    seedFromClocks();
    const std::int32_t swaps = kit::nextRandom() % ShuffleRange;
    seedFromClocks();
    const std::int32_t step = kit::nextRandom() % ShuffleRange;
    if (swaps == 0) return;

    // span stays below 10^4 + 10^4 * 10^4, well inside 32 bits.
    std::int32_t span = swaps;
    for (std::int32_t s = 0; s < swaps; ++s) {
        std::int32_t a = kit::nextRandom();
        std::int32_t b = kit::nextRandom();
        std::int32_t i = a % n;
        std::int32_t j = (b % span) % n;
        span = span + step + 1;
        std::swap(bag.tiles[i], bag.tiles[j]);
    }
}

void drawRack(TileBag& bag, Player& player) {
    // A full bag always holds a rack; should fewer than 8 tiles be left, the
    // positions with no tile stay empty instead of reading below the bag.
    const int drawn = std::clamp<int>(bag.count, 0, RackSize);  // behaviour choice 43
    bag.count = static_cast<std::int16_t>(bag.count - drawn);
    std::uint8_t* top = bag.tiles + bag.count;
    for (int k = 0; k < RackSize; ++k) player.rack[k] = k < drawn ? top[k] : 0;
    std::fill_n(top, drawn, 0);
    player.rackCount = RackSize;
}

void returnRack(TileBag& bag, Player& player) {
    std::copy_n(player.rack, RackSize, bag.tiles + bag.count);
    bag.count = static_cast<std::int16_t>(bag.count + RackSize);
    std::fill_n(player.rack, RackSize, 0);
}

bool rackHasLetter(const Player& player) {
    for (int k = 0; k < RackSize && player.rack[k] != 0; ++k)
        if (isLetter(player.rack[k])) return true;
    return false;
}

void dealRack(TileBag& bag, Player& player) {
    drawRack(bag, player);
    while (!rackHasLetter(player)) {
        // With no letter left at all, one redraw is all there is to do.
        bool letterLeft = letterLeftAnywhere(bag, player);
        returnShuffleDraw(bag, player);
        if (!letterLeft) break;
    }
}

int redrawRack(TileBag& bag, Player& player) {
    // With no letter left at all, one redraw and the turn passes.
    const bool letterLeft = letterLeftAnywhere(bag, player);
    int redraws = 0;
    do {
        returnShuffleDraw(bag, player);
        ++redraws;
    } while (letterLeft && !rackHasLetter(player));
    return redraws;
}
