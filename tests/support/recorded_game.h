// A game of two computer levels played by the game's own rules into a game
// record, as the game keeps one: the deal's header, then every move laid
// through playMove and every pass through exchangeRack, each turn's line
// made from what the game committed. The same on every run for a deal
// number. The language must be loaded and the current directory the game
// folder (the premium table is read at the new game).
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/committed_turn.h"
#include "game/game_record.h"
#include "game/kept_position.h"
#include "game/move.h"
#include "game/new_game.h"
#include "opponent/lay_planned_move.h"
#include "opponent/play_level.h"
#include "opponent/position.h"
#include "platform/host.h"
#include "tests/support/test_state.h"

namespace recorded_game {

struct RecordedGame {
    GameRecord record;
    // The position each turn was chosen in, as the computer's turn saw it.
    std::vector<OpponentPosition> positions;
};

// Plays up to `turns` turns of `levels[seat]` against each other, a seat
// for each level (two to four); the game played is left in currentGame.
inline RecordedGame playRecordedGame(const std::vector<PlayLevel>& levels, const LevelWords& words, std::uint32_t deal,
                                     int turns) {
    // The shuffles seed from the clocks: a headless run starting at the
    // deal's time shuffles the same on every run.
    kit::KitOptions clocks;
    clocks.headless = true;
    clocks.startTime = deal;
    kit::configure(clocks);
    Game& game = currentGame;
    const int seats = std::clamp(static_cast<int>(levels.size()), 2, SeatCount);
    game.playerCount = static_cast<std::int16_t>(seats);
    game.turnCount = 0;
    for (int seat = 0; seat < seats; ++seat) {
        game.seatKinds[seat] = SeatComputer;
        game.seatLevels[seat] = levels[seat];
    }
    startNewGame(game);
    RecordedGame played;
    played.record.header = dealtHeader(game, "2027-01-04 10:00:00 UTC", 0);
    int passes = 0;
    for (int turn = 0; turn < turns && passes < seats; ++turn) {
        const std::int16_t seat = seatToMove(game);
        game.currentSeat = seat;
        const OpponentPosition position = seatPosition(game, seat);
        played.positions.push_back(position);
        const OpponentChoice choice =
            chooseLevelMove(levels[static_cast<std::size_t>(seat)], position, words, positionSeed(position));
        const std::int32_t scoreBefore = game.seats[seat].score;
        TraceSink trace = TraceSink::nothing();
        std::optional<MoveOutcome> outcome;
        if (!choice.exchange) outcome = layPlannedMove(game, loadedRules(), choice.move, trace);
        if (outcome && outcome->accepted) {
            played.record.turns.push_back(turnOfMove(game, seat, *outcome, scoreBefore));
            passes = 0;
        } else {
            const ExchangeOutcome exchange = exchangeRack(game);
            played.record.turns.push_back(turnOfExchange(game, seat, exchange));
            passes = game.bag.count == 0 ? passes + 1 : 0;
        }
    }
    return played;
}

}  // namespace recorded_game
