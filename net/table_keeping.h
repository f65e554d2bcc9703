// The table kept in the state folder, so that a host or a table service
// stopped mid-game (or killed) starts again where it was: the kept game
// after every turn (kept-game.txt, the same file every seat keeps at the
// end), the record at the end (records/NAME), and the seats' tokens
// (table-seats.txt, private to the host: a token brings its holder to a
// seat). Started again, the table takes the game back from the two files
// and rebuilds the public lines from the record.
#pragma once

#include <string>
#include <string_view>

#include "net/table_service.h"

// "lexitura table seats 1", "code CODE", then "seat N local" or
// "seat N TOKEN" (or "seat N -" for one not taken yet), one a seat.
std::string formatTableSeats(const TableService& table);
// Reads the code and the seats into `table`; false (table untouched) for
// anything else.
bool readTableSeats(std::string_view text, TableService& table);

// Writes the seats' file, and once dealt the kept game, and at the end the
// record (the seats' file then goes: the game is filed). "" when all was
// written, else why not.
std::string keepTable(const TableService& table, const std::string& stateDir);

// True when the state folder holds a table's seats.
bool tableKeptIn(const std::string& stateDir);

// Takes the table back from the state folder: the code, the seats, and the
// game at the turn it was kept (its bag, every rack), with the public lines
// rebuilt from its record. The caller sets the word list's and the letter
// set's checksums first: a kept game of other letters or another word list
// is refused. "" when the table is back, else why not (the table as it was).
std::string resumeTable(TableService& table, const std::string& stateDir);

// The public lines of a game from its record: the deal, then each turn.
// Empty when the record does not replay.
std::vector<std::string> publicLinesOfRecord(const GameRecord& record);
