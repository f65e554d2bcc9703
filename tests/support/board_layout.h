// Words already on a board and premium squares, as the tests' case tables
// write them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/language_data.h"
#include "tests/support/test_state.h"

namespace testing_support {

// A word laid from (row, col) in a direction.
struct Placement {
    int row, col;
    Direction direction;
    const char* letters;
};

struct Premium {
    int row, col, kind;
};

inline void placeWords(Board& grid, const std::vector<Placement>& placements) {
    for (const Placement& placement : placements) {
        const Step step = DirectionSteps[placement.direction];
        for (int k = 0; placement.letters[k] != '\0'; ++k)
            grid.square[squareIndex(placement.row + k * step.dy, placement.col + k * step.dx)] =
                static_cast<std::uint8_t>(placement.letters[k]);
    }
}

inline void setPremiums(PremiumGrid& grid, const std::vector<Premium>& premiums) {
    for (const Premium& premium : premiums)
        grid.kind[squareIndex(premium.row, premium.col)] = static_cast<std::int8_t>(premium.kind);
}

}  // namespace testing_support
