/*
 * Puts a planned move into one line, with a question mark for an unprintable tile, a joker letter
 * outside A to Z or an unknown direction.
 */
#include "opponent/move_text.h"

#include <algorithm>

namespace {

// Indexed by the direction value, so the order must match DirUp to DirRight.
const char* const DirectionNames[4] = {"up", "down", "left", "right"};

}  // namespace

std::string describeMove(const PlannedMove& move) {
    // Bounds the loop over move.tiles even when tileCount is out of range.
    const int count = std::clamp<int>(move.tileCount, 0, RackSize);
    std::string tiles;
    std::string jokers;
    for (int k = 0; k < count; ++k) {
        const std::uint8_t code = move.tiles[k];
        tiles += code >= ' ' && code < 0x7f ? static_cast<char>(code) : '?';
        if (code == '0' || code == '1') {
            const std::uint8_t letter = move.jokerLetters[code - '0'];
            jokers += std::string(", joker ") + static_cast<char>(code) + " as " +
                      (letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter) : '?');
        }
    }
    const char* direction =
        move.direction >= DirUp && move.direction <= DirRight ? DirectionNames[move.direction] : "?";
    std::string text = "row " + std::to_string(move.row) + ", column " + std::to_string(move.col) + ", " + direction +
                       ", tiles " + tiles;
    // Each entry begins with a separator; substr(2) drops the first, so ", joker 0 as A" becomes
    // "joker 0 as A".
    if (!jokers.empty()) text += " (" + jokers.substr(2) + ")";
    text += ", " + std::to_string(move.score) + " points";
    return text;
}
