// Which seats' machines the table hears: a seat from afar that has said
// nothing for the away time is told "away" to everyone, its place kept,
// and "here" once it speaks again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/table_service.h"

// The seat's machine spoke (at the table's clock).
void tableHeardSeat(TableService& table, std::int16_t seat, std::vector<TableLine>& out);
// The seats that fell silent since the last look, told to everyone.
std::vector<TableLine> tableTick(TableService& table);
// The away seats as they stand, for a newcomer.
void tableAwayLines(const TableService& table, const std::string& id, std::vector<TableLine>& out);
