#pragma once

// Reads the premium table, creates the four players, fills the bag, deals the
// racks of the seats in play, empties the board and arms the first-move rule.
void startNewGame();
