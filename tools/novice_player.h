// The novice: a yardstick for the levels, playing as a person new to the
// game does. It knows the words of the common vocabulary only and lays
// them so that they read forwards; it finds a good move but seldom the
// best, and sees the word premiums only on some turns; it keeps no eye on
// its rack, and exchanges only when none of its words fits. It is not a
// level of the game: self_play takes it as "novice" to measure the levels
// against (docs/opponent.md).
#pragma once

#include <cstdint>

#include "opponent/lexicon.h"
#include "opponent/planned_move.h"
#include "opponent/position.h"

// On how many turns in NoviceNoticeOutOf the novice sees the word premiums.
constexpr int NoviceNoticesPremiums = 1;
constexpr int NoviceNoticeOutOf = 3;
// Among how many of the moves it values most it settles on one, all alike.
constexpr int NoviceSettlesAmong = 5;

// The novice's move in the position, with its words (the full list when the
// vocabulary is empty); the same for the same position and seed.
OpponentChoice chooseNoviceMove(const OpponentPosition& position, const Lexicon& vocabulary, const Lexicon& full,
                                std::uint64_t seed);
