// Plans the presses of the computer's turn on a model of the game screen's
// state that follows the handlers' rules (rack cursor wrap, swaps, the
// direction mode, the joker cursor), then paces them into frames.
#include "opponent/turn_script.h"

#include <algorithm>

#include "opponent/turn_pacing.h"
#include "platform/kit.h"

namespace {

struct Press {
    std::uint32_t held;
    std::uint32_t button;
};

constexpr std::uint32_t DirectionButtons[4] = {kit::BtnUp, kit::BtnDown, kit::BtnLeft, kit::BtnRight};

// The state the presses change, and the presses so far, by panel.
struct Planner {
    TurnStart state;
    std::vector<Press> rackPresses;
    std::vector<Press> jokerPresses;
    std::vector<Press> boardPresses;

    void rack(std::uint32_t button) { rackPresses.push_back({kit::BtnR, button}); }

    int rackDistanceRight(int from, int to) const {
        const int n = state.rackCount;
        return ((to - from) % n + n) % n;
    }

    // The shorter way round; the cursor only reaches positions in use.
    void rackCursorTo(int target) {
        const int n = state.rackCount;
        if (n <= 0 || target < 0 || target >= n) return;
        const int right = rackDistanceRight(state.rackCursor, target);
        const bool goRight = right <= n - right;
        for (int step = 0; step < (goRight ? right : n - right); ++step) rack(goRight ? kit::BtnRight : kit::BtnLeft);
        state.rackCursor = static_cast<std::int16_t>(target);
    }

    int rackDistance(int from, int to) const {
        if (state.rackCount <= 0) return 0;
        const int right = rackDistanceRight(from, to);
        return std::min(right, state.rackCount - right);
    }

    // CROSS in browse mode picks the tile under the cursor up; CROSS in
    // swap mode swaps it with the tile under the cursor.
    void crossInRack() {
        rack(kit::BtnCross);
        if (state.rackMode == RackSwap) {
            std::swap(state.rack[state.swapFrom], state.rack[state.rackCursor]);
            state.rackMode = RackBrowse;
        } else {
            state.swapFrom = state.rackCursor;
            state.rackMode = RackSwap;
        }
    }

    // Back to browse mode from whatever mode the last turn left: a tile
    // still picked up is put back on its own place, unchanged.
    void toBrowseMode(std::int16_t wantedDirection) {
        if (state.rackMode == RackSwap) {
            rackCursorTo(state.swapFrom);
            crossInRack();
        } else if (state.rackMode == RackDirection) {
            if (wantedDirection >= DirUp && wantedDirection <= DirRight && state.direction != wantedDirection) {
                rack(DirectionButtons[wantedDirection]);
                state.direction = wantedDirection;
            }
            rack(kit::BtnCircle);
            state.rackMode = RackBrowse;
        }
    }

    void swapPositions(int a, int b) {
        // Pick up whichever end is nearer to the cursor.
        const int viaA = rackDistance(state.rackCursor, a) + rackDistance(a, b);
        const int viaB = rackDistance(state.rackCursor, b) + rackDistance(b, a);
        const int first = viaA <= viaB ? a : b, second = first == a ? b : a;
        rackCursorTo(first);
        crossInRack();
        rackCursorTo(second);
        crossInRack();
    }

    // Positions 0..tileCount - 1 receive the move's tiles in laying order.
    void arrangeRack(const PlannedMove& move) {
        const int count = std::clamp<int>(move.tileCount, 0, RackSize);
        for (int i = 0; i < count; ++i) {
            const std::uint8_t wanted = move.tiles[i];
            if (state.rack[i] == wanted) continue;
            int from = -1;
            for (int j = i + 1; j < state.rackCount && j < RackSize; ++j) {
                if (state.rack[j] != wanted) continue;
                // A tile already where the move needs it is taken last.
                const bool inPlace = j < count && move.tiles[j] == wanted;
                if (from < 0 || !inPlace) from = j;
                if (!inPlace) break;
            }
            if (from < 0) continue;  // not on the rack: the check before the commit finds it
            swapPositions(i, from);
        }
    }

    void setLastTile(int tileCount) {
        const int last = tileCount - 1;
        if (state.lastTile == last) return;
        rackCursorTo(last);
        rack(kit::BtnSquare);
        state.lastTile = state.rackCursor;
    }

    void setDirection(std::int16_t direction) {
        if (direction < DirUp || direction > DirRight || state.direction == direction) return;
        rack(kit::BtnCircle);
        rack(DirectionButtons[direction]);
        rack(kit::BtnCircle);
        state.direction = direction;
    }

    void setJokerLetters(const PlannedMove& move) {
        for (int joker = 0; joker < 2; ++joker) {
            const std::uint8_t code = static_cast<std::uint8_t>('0' + joker);
            const bool laid = std::find(move.tiles, move.tiles + std::clamp<int>(move.tileCount, 0, RackSize), code) !=
                              move.tiles + std::clamp<int>(move.tileCount, 0, RackSize);
            const std::uint8_t wanted = move.jokerLetters[joker];
            if (!laid || wanted < 'A' || wanted > 'Z' || state.jokerLetters[joker] == wanted) continue;
            if (state.jokerCursor != joker) {
                jokerPresses.push_back({kit::BtnL, kit::BtnDown});  // two jokers: one step either way
                state.jokerCursor = static_cast<std::int16_t>(joker);
            }
            const int up = ((wanted - state.jokerLetters[joker]) % 26 + 26) % 26;
            const bool goUp = up <= 13;
            for (int step = 0; step < (goUp ? up : 26 - up); ++step)
                jokerPresses.push_back({kit::BtnL, goUp ? kit::BtnRight : kit::BtnLeft});
            state.jokerLetters[joker] = wanted;
        }
    }

    void cursorTo(int row, int col) {
        row = std::clamp(row, 0, BoardSize - 1);
        col = std::clamp(col, 0, BoardSize - 1);
        for (int r = state.cursorRow; r != row; r += r < row ? 1 : -1)
            boardPresses.push_back({0, r < row ? kit::BtnDown : kit::BtnUp});
        for (int c = state.cursorCol; c != col; c += c < col ? 1 : -1)
            boardPresses.push_back({0, c < col ? kit::BtnRight : kit::BtnLeft});
        state.cursorRow = static_cast<std::int16_t>(row);
        state.cursorCol = static_cast<std::int16_t>(col);
    }
};

void hold(std::vector<SeatButtons>& frames, std::uint32_t held, int count) {
    for (int f = 0; f < count; ++f) frames.push_back({held, 0});
}

// Each press on a frame of its own, then the frames it is given to show.
void pressEach(std::vector<SeatButtons>& frames, const std::vector<Press>& presses, int framesPerPress) {
    for (const Press& press : presses) {
        frames.push_back({press.held, press.button});
        hold(frames, press.held, framesPerPress - 1);
    }
}

int framesPerPress(std::size_t presses) {
    if (presses == 0) return MaxFramesPerPress;
    return std::clamp<int>(PressFrames / static_cast<int>(presses), MinFramesPerPress, MaxFramesPerPress);
}

bool laysJoker(const PlannedMove& move) {
    for (int k = 0; k < move.tileCount && k < RackSize; ++k)
        if (move.tiles[k] == '0' || move.tiles[k] == '1') return true;
    return false;
}

}  // namespace

TurnStart turnStartFrom(const Player& player, const Screens& screens) {
    TurnStart start;
    std::copy(player.rack, player.rack + RackSize, start.rack);
    start.rackCount = player.rackCount;
    start.lastTile = player.lastTile;
    start.direction = player.direction;
    start.jokerLetters[0] = player.jokerLetters[0];
    start.jokerLetters[1] = player.jokerLetters[1];
    start.rackMode = screens.rackMode;
    start.rackCursor = screens.rackCursor;
    start.swapFrom = screens.swapFrom;
    start.jokerCursor = screens.jokerCursor;
    start.cursorRow = screens.cursorRow;
    start.cursorCol = screens.cursorCol;
    return start;
}

namespace {

// The presses of a move, panel by panel, and the state they leave.
Planner planMove(const TurnStart& start, const PlannedMove& move) {
    Planner plan{start, {}, {}, {}};
    plan.toBrowseMode(move.direction);
    plan.arrangeRack(move);
    plan.setLastTile(move.tileCount);
    plan.setDirection(move.direction);
    plan.setJokerLetters(move);
    plan.cursorTo(move.row, move.col);
    return plan;
}

}  // namespace

std::vector<SeatButtons> scriptMove(const TurnStart& start, const PlannedMove& move) {
    const Planner plan = planMove(start, move);

    const int perPress = framesPerPress(plan.rackPresses.size() + plan.jokerPresses.size() + plan.boardPresses.size());
    std::vector<SeatButtons> frames;
    hold(frames, kit::BtnR, RackLeadFrames);
    pressEach(frames, plan.rackPresses, perPress);
    hold(frames, kit::BtnR, RackShowFrames);
    if (laysJoker(move)) {
        hold(frames, kit::BtnL, JokerLeadFrames);
        pressEach(frames, plan.jokerPresses, perPress);
        hold(frames, kit::BtnL, JokerShowFrames);
    }
    pressEach(frames, plan.boardPresses, perPress);
    hold(frames, 0, PreviewFrames);
    frames.push_back({0, kit::BtnCross});
    return frames;
}

TurnStart stateBeforeCommit(const TurnStart& start, const PlannedMove& move) { return planMove(start, move).state; }

std::vector<SeatButtons> scriptExchange(const TurnStart& start, bool brief) {
    Planner plan{start, {}, {}, {}};
    plan.toBrowseMode(-1);
    std::vector<SeatButtons> frames;
    const int lead = brief ? 1 : RackLeadFrames;
    hold(frames, kit::BtnR, lead);
    pressEach(frames, plan.rackPresses, brief ? 1 : framesPerPress(plan.rackPresses.size()));
    hold(frames, kit::BtnR, brief ? 0 : ExchangeShowFrames);
    frames.push_back({kit::BtnR, kit::BtnTriangle});
    return frames;
}
