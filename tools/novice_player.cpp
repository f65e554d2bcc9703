// The novice's move: every forwards-reading move of its words, valued as
// it sees the board this turn, and one of the few it values most.
#include "tools/novice_player.h"

#include <algorithm>
#include <vector>

#include "opponent/move_generator.h"
#include "opponent/play_level.h"
#include "opponent/rack_leave.h"

namespace {

std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

}  // namespace

OpponentChoice chooseNoviceMove(const OpponentPosition& position, const Lexicon& vocabulary, const Lexicon& full,
                                std::uint64_t seed) {
    const Lexicon& words = vocabulary.root != 0 ? vocabulary : full;
    // No rack strategy: the zero table, points alone.
    std::vector<PlannedMove> moves = listLegalMoves(position, words, RackLeave{}, true);
    OpponentChoice choice;
    if (moves.empty()) return choice;      // stuck: it exchanges
    seed = mix(seed ^ 0x6e6f76696365ull);  // its own draws, apart from a level's on the same position
    const bool noticesPremiums = mix(seed) % NoviceNoticeOutOf < static_cast<std::uint64_t>(NoviceNoticesPremiums);
    const auto seen = [&](const PlannedMove& move) {
        return noticesPremiums ? move.score : move.score / wordPremiumOf(position.premiums, move);
    };
    const std::size_t among = std::min(moves.size(), static_cast<std::size_t>(NoviceSettlesAmong));
    std::partial_sort(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(among), moves.end(),
                      [&](const PlannedMove& a, const PlannedMove& b) {
                          const std::int32_t seenA = seen(a), seenB = seen(b);
                          return seenA != seenB ? seenA > seenB : betterMove(a, b);
                      });
    choice.exchange = false;
    choice.move = moves[mix(seed + 1) % among];
    return choice;
}
