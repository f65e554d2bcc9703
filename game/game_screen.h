#pragma once

// The game screen's per-frame operation: draws the board window and one layer
// (pause overlay, rack panel, joker panel or cursor), then handles its buttons.
void runGameScreen();
