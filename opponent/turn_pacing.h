// How long the computer's turn takes on screen, in frames (60 a second), so
// that a person can follow it in a window and a headless run plays the
// same frames every time. At the normal pace a turn takes about two to
// three seconds; the player may choose a quicker one (behaviour choice 86).
#pragma once

#include <cstdint>

// The pace of the computer's turns. Normal: every press on a frame of its
// own, as below. Quick: a short think, then the move set up at once and
// shown on the board before the commit, under a second. Instant: the move
// is laid in the frame the search ends (the first frame, for most
// searches). The choice of the move never depends on it.
enum class TurnPace : std::uint8_t { Normal, Quick, Instant };
constexpr int TurnPaceCount = 3;

// The quick pace: the board is shown while the search runs for at least
// this long, then the move set up (or the rack panel, for an exchange)
// this long before the commit.
constexpr int QuickThinkFrames = 12;
constexpr int QuickShowFrames = 30;

// The board is shown while the search runs, for at least this long.
constexpr int ThinkFrames = 30;
// The rack panel is up this long before the first button acts on it ...
constexpr int RackLeadFrames = 10;
// ... and stays up this long once the rack is arranged, so the arranged
// rack, the red last-tile mark and the direction can be read.
constexpr int RackShowFrames = 36;
// The same for the joker panel, shown when the move lays a joker.
constexpr int JokerLeadFrames = 8;
constexpr int JokerShowFrames = 24;
// The preview of the move on the board, before the commit.
constexpr int PreviewFrames = 36;
// An exchange: the rack panel, then TRIANGLE.
constexpr int ExchangeShowFrames = 45;
// The presses of a turn (swaps, letters, cursor steps) share about this
// many frames; each press gets 1 to 8 frames of its own.
constexpr int PressFrames = 60;
constexpr int MinFramesPerPress = 1;
constexpr int MaxFramesPerPress = 8;
