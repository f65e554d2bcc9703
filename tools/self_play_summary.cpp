// Means and 95% intervals over the pairs of games.
#include "tools/self_play_summary.h"

#include <cmath>
#include <cstdio>

namespace {

// Leaves 2.5% in each tail of the normal distribution, hence 95% between plus and minus this many
// standard errors.
constexpr double NormalQuantile975 = 1.959964;

// The mean, with the quantile times the standard error as margin. Samples 1 and 3 give mean 2,
// squared deviations 2, variance 2 / (2 - 1), standard error sqrt(2 / 2) = 1 and so a margin of
// 1.96.
Estimate meanWithMargin(const std::vector<double>& samples) {
    Estimate estimate;
    if (samples.empty()) return estimate;
    double sum = 0;
    for (double x : samples) sum += x;
    const double n = static_cast<double>(samples.size());
    estimate.value = sum / n;
    // One sample has no spread to measure, and n - 1 would divide by zero; the margin stays 0.
    if (samples.size() < 2) return estimate;
    double squares = 0;
    for (double x : samples) squares += (x - estimate.value) * (x - estimate.value);
    estimate.margin = NormalQuantile975 * std::sqrt(squares / (n - 1) / n);
    return estimate;
}

// A player without a turn counts as 0 points per turn, which avoids dividing by zero.
double pointsPerTurn(const SelfPlayGame& game, int player) {
    return game.turns[player] > 0 ? static_cast<double>(game.score[player]) / game.turns[player] : 0.0;
}

// Player 0's share of one game: 1 for a win, 0.5 for a tie, 0 for a loss.
double share(const SelfPlayGame& game) {
    if (game.score[0] == game.score[1]) return 0.5;
    return game.score[0] > game.score[1] ? 1.0 : 0.0;
}

}  // namespace

SelfPlaySummary summarizeSelfPlay(const std::vector<SelfPlayGame>& games) {
    SelfPlaySummary summary;
    summary.games = static_cast<int>(games.size());
    std::vector<double> points[2], gain, wins;
    double ties = 0, turns = 0;
    // Each pair gives one sample per series, the average of its two games. The loop needs both
    // games of a pair to be neighbours in the vector.
    for (std::size_t first = 0; first + 1 < games.size(); first += 2) {
        const SelfPlayGame& a = games[first];
        const SelfPlayGame& b = games[first + 1];
        for (int player = 0; player < 2; ++player)
            points[player].push_back((pointsPerTurn(a, player) + pointsPerTurn(b, player)) / 2);
        // The difference is taken within the pair, so luck that the shared deal gives both players
        // cancels before the margin is computed.
        gain.push_back(points[0].back() - points[1].back());
        // Winning both games gives 1, one win and one loss 0.5, a win and a tie 0.75.
        wins.push_back((share(a) + share(b)) / 2);
    }
    // Ties, turns and refusals are plain totals over single games and get no interval.
    for (const SelfPlayGame& game : games) {
        ties += game.score[0] == game.score[1] ? 1 : 0;
        turns += game.turns[0] + game.turns[1];
        summary.refused += game.refused;
    }
    for (int player = 0; player < 2; ++player) summary.pointsPerTurn[player] = meanWithMargin(points[player]);
    summary.pointsPerTurnGain = meanWithMargin(gain);
    summary.winRate = meanWithMargin(wins);
    if (!games.empty()) {
        summary.tieRate = ties / static_cast<double>(games.size());
        summary.turnsPerGame = turns / static_cast<double>(games.size());
    }
    return summary;
}

std::string selfPlayReport(const SelfPlaySummary& summary, const std::string& first, const std::string& second) {
    char text[1024];
    // Rates are held as fractions and multiplied by 100 here. The gain is printed with its sign,
    // and a report beyond the buffer is cut short.
    std::snprintf(text, sizeof text,
                  "games: %d (%d pairs, seats swapped), %.1f turns a game\n"
                  "%s: %.2f points per turn (+- %.2f)\n"
                  "%s: %.2f points per turn (+- %.2f)\n"
                  "%s - %s: %+.2f points per turn (+- %.2f)\n"
                  "%s wins: %.1f%% (+- %.1f%%, 95%% interval), ties %.1f%%\n"
                  "moves the rules refused: %d\n",
                  summary.games, summary.games / 2, summary.turnsPerGame, first.c_str(), summary.pointsPerTurn[0].value,
                  summary.pointsPerTurn[0].margin, second.c_str(), summary.pointsPerTurn[1].value,
                  summary.pointsPerTurn[1].margin, first.c_str(), second.c_str(), summary.pointsPerTurnGain.value,
                  summary.pointsPerTurnGain.margin, first.c_str(), 100 * summary.winRate.value,
                  100 * summary.winRate.margin, 100 * summary.tieRate, summary.refused);
    return text;
}
