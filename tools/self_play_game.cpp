// A game of two computer players through the game's own rules.
#include "tools/self_play_game.h"

#include <algorithm>
#include <cstring>

#include "game/move.h"
#include "game/new_game.h"
#include "opponent/lay_planned_move.h"
#include "opponent/move_search.h"
#include "platform/host.h"
#include "tools/novice_player.h"

namespace {

constexpr int SeatsInPlay = 2;

int leaveSlot(std::uint8_t tile) {
    if (tile >= 'A' && tile <= 'Z') return tile - 'A';
    if (tile == '0' || tile == '1') return JokerLeaveSlot;
    return -1;
}

void countRack(const std::uint8_t* rack, std::uint8_t (&counts)[27]) {
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int k = 0; k < RackSize; ++k) {
        const int slot = leaveSlot(rack[k]);
        if (slot >= 0) ++counts[slot];
    }
}

// The move's tiles first on the rack in laying order, the rest in the order
// they were in. The turn's own swaps would order the rest otherwise; an
// exchange later returns the rack to the bag in its order, so this order is
// part of the games the fitted leave tables and the figures of
// docs/opponent.md come from. Then the move is laid as the computer's turn lays it (with the
// tiles already in place it swaps none). True when the rules accepted it
// with the score the search gave it.
bool layThroughMoveRules(Game& game, const PlannedMove& move) {
    Player& player = currentSeatRecord(game);
    std::uint8_t arranged[RackSize] = {};
    bool used[RackSize] = {};
    for (int k = 0; k < move.tileCount; ++k) {
        int found = -1;
        for (int j = 0; j < RackSize && found < 0; ++j)
            if (!used[j] && player.rack[j] == move.tiles[k]) found = j;
        if (found < 0) return false;
        used[found] = true;
        arranged[k] = move.tiles[k];
    }
    int at = move.tileCount;
    for (int j = 0; j < RackSize; ++j)
        if (!used[j]) arranged[at++] = player.rack[j];
    std::copy(arranged, arranged + RackSize, player.rack);

    // The workers' trace goes nowhere: the moves' lines are not written at all.
    TraceSink trace = TraceSink::nothing();
    const std::optional<MoveOutcome> outcome = layPlannedMove(game, loadedRules(), move, trace);
    return outcome && outcome->accepted && outcome->total == move.score;
}

}  // namespace

std::uint32_t selfPlayDeal(std::uint64_t seed, std::uint64_t pair) {
    // A mix of the two (splitmix), odd so that no clock reading zeroes it out.
    std::uint64_t z = seed * 0x9e3779b97f4a7c15ull + pair + 0x632be59bd9b4e019ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<std::uint32_t>(z) | 1u;
}

SelfPlayGame playSelfPlayGame(const SelfPlayOptions& options, std::uint32_t deal, bool swapped) {
    // The shuffles seed from the clocks: a headless run starting at the deal's
    // time makes every shuffle of this game the same on every run.
    kit::KitOptions clocks;
    clocks.headless = true;
    clocks.startTime = deal;
    kit::configure(clocks);

    Game play;
    play.playerCount = SeatsInPlay;
    play.turnCount = 0;
    startNewGame(play);

    SelfPlayGame game;
    int passesInARow = 0;
    for (int turn = 0; turn < options.maxTurns; ++turn) {
        const int seat = seatToMove(play);
        play.currentSeat = static_cast<std::int16_t>(seat);
        const int who = (seat == 0) != swapped ? 0 : 1;
        const Player& player = play.seats[seat];

        const OpponentPosition position = seatPosition(play, seat);
        if (options.keepPositions) game.faced.push_back(position);
        const SelfPlayer& mover = *options.players[who];
        const Lexicon noWords;
        const OpponentChoice choice =
            mover.novice ? chooseNoviceMove(position, options.vocabulary != nullptr ? *options.vocabulary : noWords,
                                            *options.graph, positionSeed(position))
            : mover.levelled
                ? chooseLevelMove(mover.level, position, LevelWords{options.graph, options.vocabulary, &mover.leave},
                                  positionSeed(position))
                : chooseMove(position, *options.graph, mover.leave);

        SelfPlayTurn record;
        record.player = static_cast<std::uint8_t>(who);
        record.bagBefore = play.bag.count;
        const std::int32_t scoreBefore = player.score;
        bool moved = false;
        if (!choice.exchange) {
            std::uint8_t rackBefore[RackSize];
            std::copy(player.rack, player.rack + RackSize, rackBefore);
            moved = layThroughMoveRules(play, choice.move);
            if (moved) {
                countRack(rackBefore, record.kept);
                for (int k = 0; k < choice.move.tileCount; ++k) --record.kept[leaveSlot(choice.move.tiles[k])];
            } else {
                ++game.refused;
                if (play.turnCount != static_cast<std::int16_t>(turn)) {
                    // Accepted with another score: the turn is over all the same.
                    moved = true;
                    std::fill(std::begin(record.kept), std::end(record.kept), 0);
                }
            }
        }
        if (!moved) {
            record.exchange = true;
            exchangeRack(play);
        }
        record.score = static_cast<std::int16_t>(player.score - scoreBefore);
        record.bagAfter = play.bag.count;
        game.turnLog.push_back(record);
        ++game.turns[who];

        passesInARow = record.exchange ? passesInARow + 1 : 0;
        // With the bag empty and every seat passing in turn, nothing changes any more.
        if (play.bag.count == 0 && passesInARow >= SeatsInPlay) break;
    }
    for (int seat = 0; seat < SeatsInPlay; ++seat) game.score[(seat == 0) != swapped ? 0 : 1] = play.seats[seat].score;
    game.ended = play;
    return game;
}
