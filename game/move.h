// Move validation and scoring: Player::playMove lives in move.cpp.
#pragma once

#include <cstdint>

// Points of the letters "A".."Z", the same in every language.
inline constexpr std::int16_t LetterValues[26] = {1, 4, 1, 4,  1, 4, 4, 8, 1, 0, 0, 2, 2,
                                                  2, 1, 3, 10, 1, 1, 1, 4, 4, 0, 0, 0, 8};

// Reverses a zero-terminated string in place and returns it.
char* reverseWord(char* text);
