// Least squares over the self-play turns, solved from the normal equations.
#include "tools/leave_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int TileSlots = 27;
// The balance of vowels and consonants kept, -8..8 but for the even one,
// which the move's base stands for.
constexpr int Balances = 2 * BalanceOffset;
constexpr int BalanceBase = 2 * TileSlots;
constexpr int MoveBase = BalanceBase + Balances;
constexpr int ExchangeBase = MoveBase + 1;
// How open the board was (the turn's own score) and how far the game had
// gone (the tiles left in the bag): they explain much of the next turn's
// points, and without them a tile kept on a closed board would take the blame.
constexpr int TurnScore = ExchangeBase + 1;
constexpr int BagLeft = TurnScore + 1;
constexpr int Features = BagLeft + 1;
constexpr double LimitPoints = 99.0;  // far inside what the file accepts

// Solves the symmetric system in place by Gaussian elimination with partial
// pivoting; a feature no row has keeps its value 0.
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b) {
    const int n = static_cast<int>(b.size());
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row)
            if (std::fabs(a[row][col]) > std::fabs(a[pivot][col])) pivot = row;
        std::swap(a[col], a[pivot]);
        std::swap(b[col], b[pivot]);
        if (std::fabs(a[col][col]) < 1e-12) continue;
        for (int row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            if (factor == 0) continue;
            for (int k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
            b[row] -= factor * b[col];
        }
    }
    std::vector<double> x(static_cast<std::size_t>(n), 0.0);
    for (int row = n - 1; row >= 0; --row) {
        if (std::fabs(a[row][row]) < 1e-12) continue;
        double sum = b[row];
        for (int k = row + 1; k < n; ++k) sum -= a[row][k] * x[k];
        x[row] = sum / a[row][row];
    }
    return x;
}

std::int32_t hundredths(double points) {
    return static_cast<std::int32_t>(std::lround(std::clamp(points, -LimitPoints, LimitPoints) * 100));
}

std::string points(std::int32_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%02d", value < 0 ? "-" : "", std::abs(value) / 100, std::abs(value) % 100);
    return text;
}

}  // namespace

LeaveFit fitRackLeave(const std::vector<SelfPlayGame>& games, double ridge, int horizon) {
    std::vector<std::vector<double>> normal(Features, std::vector<double>(Features, 0.0));
    std::vector<double> right(Features, 0.0);
    LeaveFit fit;
    double scoreSum = 0;
    for (const SelfPlayGame& game : games) {
        const std::vector<SelfPlayTurn>& log = game.turnLog;
        for (std::size_t turn = 0; turn < log.size(); ++turn) {
            // Only turns that drew a full new rack: once the bag is out the
            // tiles kept are all the player will have, which is another game.
            if (log[turn].bagAfter <= 0) continue;
            std::size_t next = turn + 1;
            while (next < log.size() && log[next].player != log[turn].player) ++next;
            if (next >= log.size()) continue;
            double x[Features] = {};
            if (log[turn].exchange) {
                x[ExchangeBase] = 1;
            } else {
                // The leave counts for the share of a rack the bag can refill,
                // as the search counts it.
                const double share = std::min<double>(log[turn].bagBefore, FullLeaveBag) / FullLeaveBag;
                x[MoveBase] = 1;
                int balance = 0;
                for (int slot = 0; slot < TileSlots; ++slot)
                    if (log[turn].kept[slot] > 0) {
                        x[slot] = share;
                        x[TileSlots + slot] = share * (log[turn].kept[slot] - 1);
                        if (slot != JokerLeaveSlot)
                            balance += isVowelSlot(slot) ? log[turn].kept[slot] : -log[turn].kept[slot];
                    }
                balance = std::clamp(balance, -BalanceOffset, BalanceOffset);
                if (balance != 0) x[BalanceBase + balance + BalanceOffset - (balance > 0 ? 1 : 0)] = share;
            }
            x[TurnScore] = log[turn].score;
            x[BagLeft] = log[turn].bagAfter / 10.0;
            double y = 0;
            for (int ahead = 0; ahead < horizon && next < log.size(); ++ahead) {
                y += log[next].score;
                ++next;
                while (next < log.size() && log[next].player != log[turn].player) ++next;
            }
            for (int i = 0; i < Features; ++i) {
                if (x[i] == 0) continue;
                right[i] += x[i] * y;
                for (int j = 0; j < Features; ++j) normal[i][j] += x[i] * x[j];
            }
            scoreSum += y;
            ++fit.rows;
        }
    }
    for (int i = 0; i < MoveBase; ++i) normal[i][i] += ridge;
    const std::vector<double> value = solve(normal, right);
    for (int slot = 0; slot < TileSlots; ++slot) {
        fit.table.keepFirst[slot] = hundredths(value[slot]);
        fit.table.keepAgain[slot] = hundredths(value[TileSlots + slot]);
    }
    for (int balance = -BalanceOffset; balance <= BalanceOffset; ++balance)
        if (balance != 0)
            fit.table.balance[balance + BalanceOffset] =
                hundredths(value[BalanceBase + balance + BalanceOffset - (balance > 0 ? 1 : 0)]);
    // An exchange is worth its own base against a move's empty leave; a
    // language whose players never exchanged keeps a neutral 0.
    fit.table.exchange = normal[ExchangeBase][ExchangeBase] > 0 ? hundredths(value[ExchangeBase] - value[MoveBase]) : 0;
    fit.meanNextScore = fit.rows > 0 ? scoreSum / static_cast<double>(fit.rows) : 0;
    return fit;
}

std::string rackLeaveText(const RackLeave& table, const std::string& comment, const std::string& letters) {
    std::string text = comment;
    for (char letter : letters) {
        const int slot = letter - 'A';
        text +=
            std::string(1, letter) + " " + points(table.keepFirst[slot]) + " " + points(table.keepAgain[slot]) + "\n";
    }
    text += "joker " + points(table.keepFirst[JokerLeaveSlot]) + " " + points(table.keepAgain[JokerLeaveSlot]) + "\n";
    text += "exchange " + points(table.exchange) + "\n";
    for (int balance = -BalanceOffset; balance <= BalanceOffset; ++balance)
        if (table.balance[balance + BalanceOffset] != 0)
            text += "balance " + std::to_string(balance) + " " + points(table.balance[balance + BalanceOffset]) + "\n";
    return text;
}
