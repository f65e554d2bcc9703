// The table: the one place that holds a played-from-afar game whole (the
// deal, the bag, every rack) and plays the turns the seats send. A turn is
// checked before it touches the game: it must be the sender's, for the turn
// the game is at, and its rack places must be the seat's own tiles in
// another order; only then is the seat's record arranged as sent and the
// move built from it as the game screen builds one, and played. A move
// received is never laid as sent: playMove lays whatever tiles a move
// names. What a turn came to is told in two parts, the public outcome for
// everyone and the mover's rack for the mover alone.
#pragma once

#include <cstdint>
#include <optional>

#include "core/game.h"
#include "core/trace_sink.h"
#include "game/move.h"
#include "net/message.h"

struct TableTurn {
    // Set when the turn was not played: told to the sender only, and the
    // game is exactly as it was.
    std::optional<RefusedMessage> refused;
    // An accepted move or an exchange, for everyone.
    std::optional<Message> outcome;
    // The mover's rack after the turn, for the mover only.
    RackMessage rack;
    // What the game made of the turn, for whoever follows it locally (the
    // panel's history, the kept game).
    MoveOutcome move;
    ExchangeOutcome exchange;
};

// True when the rack places name the same tiles as the seat's rack, empty
// places included, in any order.
bool placesSeatTiles(const Player& seat, const std::array<std::uint8_t, RackSize>& places);

// Plays `play` for `seat` when the game allows it; trace lines of the move
// go to `trace` as the game screen's do.
TableTurn tablePlay(Game& game, std::int16_t seat, const PlayMessage& play, TraceSink& trace);
// The exchange of `seat`'s rack, when it is that seat's turn.
TableTurn tableExchange(Game& game, std::int16_t seat, const ExchangeMessage& exchange);

// The public line of an accepted move `setUp` of `seat` at turn `turn`,
// with `after` the game it left.
MovedMessage tableMovedLine(const Game& after, std::int16_t seat, std::int16_t turn, const MoveAt& setUp,
                            const MoveOutcome& outcome);

// The line of a move set up on `arranged` (a seat's record as the player
// left it) with the cursor on (row, col), for the game's turn `turn`.
PlayMessage playLineOf(const Player& arranged, std::int16_t turn, std::int16_t row, std::int16_t col);

// The public line of a game as it stands, and a seat's rack line.
GameMessage tableGameLine(const Game& game);
RackMessage tableRackLine(const Game& game, std::int16_t seat);
