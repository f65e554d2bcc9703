/*
 * Plays seeded games of one player against itself, one after the other, and gathers the positions
 * faced until there are enough.
 */
#include "tools/mid_game_positions.h"

#include "opponent/lexicon.h"
#include "opponent/rack_leave.h"
#include "tools/self_play_game.h"
#include "tools/self_play_setup.h"

std::vector<OpponentPosition> midGamePositions(const Lexicon& graph, const RackLeave& leave, std::size_t count) {
    SelfPlayer player{"equity", leave};
    SelfPlayOptions options;
    options.graph = &graph;
    options.players[0] = &player;
    options.players[1] = &player;
    // Without this faced stays empty, and the loop over games would never reach count.
    options.keepPositions = true;
    std::vector<OpponentPosition> positions;
    for (std::uint64_t game = 0; positions.size() < count; ++game) {
        const SelfPlayGame played = playSelfPlayGame(options, selfPlayDeal(MidGamePositionSeed, game), false);
        for (std::size_t turn = MidGameOpeningTurnsSkipped; turn < played.faced.size(); ++turn) {
            // The turn that empties the bag is itself left out, and so is the rest of its game.
            if (played.turnLog[turn].bagAfter <= 0 || positions.size() >= count) break;
            positions.push_back(played.faced[turn]);
        }
    }
    return positions;
}
