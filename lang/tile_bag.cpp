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
bool letterLeftAnywhere(const Player& player) {  // behaviour choice 8
    for (int k = 0; k < RackSize; ++k)
        if (isLetter(player.rack[k])) return true;
    for (int k = 0; k < tileBag.bagCount; ++k)
        if (isLetter(tileBag.bagTiles[static_cast<std::size_t>(k)])) return true;
    return false;
}

void returnShuffleDraw(Player& player) {
    returnRack(player);
    shuffleTileBag();
    drawRack(player);
}

}  // namespace

void loadLetterSet() {
    char path[64];
    std::snprintf(path, sizeof path, "sys/lang/let.%s", currentLanguageCode());
    std::unique_ptr<char[]> text = readRequiredTextFile(path);

    std::string letters(text.get());
    bool hasLetter = false;
    for (char& c : letters) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c >= 'A' && c <= 'Z') hasLetter = true;
    }
    // A set that can't fill every seat's rack, that can never give a rack a
    // letter, or that overflows the bag's count is refused, saying which.
    if (letters.size() < static_cast<std::size_t>(MinimumTiles))
        kit::failDataFile(
            path, std::to_string(letters.size()) + " tiles, at least " + std::to_string(MinimumTiles) + " needed");
    if (letters.size() > MaximumTiles)
        kit::failDataFile(path, std::to_string(letters.size()) + " tiles, at most " + std::to_string(MaximumTiles));
    if (!hasLetter) kit::failDataFile(path, "no tile is a letter A to Z");

    LetterSet = std::move(letters);
    // A fresh vector, so the previous storage is released.
    tileBag.bagTiles = std::vector<std::uint8_t>(LetterSet.size(), 0);
}

void fillTileBag() {
    tileBag.bagCount = static_cast<std::int16_t>(LetterSet.size());
    std::copy_n(LetterSet.begin(), tileBag.bagCount, tileBag.bagTiles.begin());
    shuffleTileBag();
    shuffleTileBag();
    shuffleTileBag();
}

void shuffleTileBag() {
    const std::int32_t n = tileBag.bagCount;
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
        std::swap(tileBag.bagTiles[static_cast<std::size_t>(i)], tileBag.bagTiles[static_cast<std::size_t>(j)]);
    }
}

void drawRack(Player& player) {
    // A full bag always holds a rack; should fewer than 8 tiles be left, the
    // positions with no tile stay empty instead of reading below the bag.
    const int drawn = std::clamp<int>(tileBag.bagCount, 0, RackSize);  // behaviour choice 43
    tileBag.bagCount = static_cast<std::int16_t>(tileBag.bagCount - drawn);
    std::uint8_t* top = tileBag.bagTiles.data() + tileBag.bagCount;
    for (int k = 0; k < RackSize; ++k) player.rack[k] = k < drawn ? top[k] : 0;
    std::fill_n(top, drawn, 0);
    player.rackCount = RackSize;
}

void returnRack(Player& player) {
    std::copy_n(player.rack, RackSize, tileBag.bagTiles.begin() + tileBag.bagCount);
    tileBag.bagCount = static_cast<std::int16_t>(tileBag.bagCount + RackSize);
    std::fill_n(player.rack, RackSize, 0);
}

bool rackHasLetter(const Player& player) {
    for (int k = 0; k < RackSize && player.rack[k] != 0; ++k)
        if (isLetter(player.rack[k])) return true;
    return false;
}

void dealRack(Player& player) {
    drawRack(player);
    while (!rackHasLetter(player)) {
        // With no letter left at all, one redraw is all there is to do.
        bool letterLeft = letterLeftAnywhere(player);
        returnShuffleDraw(player);
        if (!letterLeft) break;
    }
}

void exchangeRack(Player& player) {
    // With no letter left at all, one redraw and the turn passes.
    bool letterLeft = letterLeftAnywhere(player);
    do {
        returnShuffleDraw(player);
    } while (letterLeft && !rackHasLetter(player));
    settings.turnCount = static_cast<std::int16_t>(settings.turnCount + 1);
}
