// The table's heartbeat: away and here.
#include "net/table_presence.h"

// Keeps two things for a seat, when it was last heard and whether it has been told away, and sends
// a line only when the second changes. tableHeardSeat clears the mark, tableTick sets it, and
// tableAwayLines repeats the standing marks to one newcomer. The caller must keep clockMs current.
void tableHeardSeat(TableService& table, std::int16_t seat, std::vector<TableLine>& out) {
    if (seat < 0 || seat >= SeatCount) return;
    TableSeat& held = table.seats[static_cast<std::size_t>(seat)];
    held.heardMs = table.clockMs;
    if (!held.away) return;
    held.away = false;
    out.push_back(TableLine{"", writeMessage(HereMessage{seat})});
}

std::vector<TableLine> tableTick(TableService& table) {
    std::vector<TableLine> out;
    if (!table.dealt || table.over) return out;
    for (std::int16_t s = 0; s < table.game.playerCount; ++s) {
        TableSeat& seat = table.seats[static_cast<std::size_t>(s)];
        // Silence of exactly awayMs already counts as away.
        if (seat.local || seat.away || table.clockMs - seat.heardMs < table.timers.awayMs) continue;
        seat.away = true;
        out.push_back(TableLine{"", writeMessage(AwayMessage{s})});
    }
    return out;
}

void tableAwayLines(const TableService& table, const std::string& id, std::vector<TableLine>& out) {
    for (std::int16_t s = 0; s < table.game.playerCount; ++s)
        if (table.seats[static_cast<std::size_t>(s)].away) out.push_back(TableLine{id, writeMessage(AwayMessage{s})});
}
