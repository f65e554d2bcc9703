// The rules page of the title screen: the main menu's second entry opens it.
#pragma once

#include <cstdint>

#include "core/screens.h"

// Where the page draws, so that a test can check every page fits the screen.
inline constexpr int RulesLeft = 30;
inline constexpr int RulesTitleTop = 36;  // the title, in the large font
inline constexpr int RulesBodyTop = 62;   // the first body line, in the small font
inline constexpr int RulesLineStep = 14;
inline constexpr int RulesFooterTop = 252;  // "2/5" when there is more than one page
inline constexpr int RulesFooterLeft = 430;
inline constexpr int RulesFooterRightMargin = 4;  // the least room right of the footer

// Loads the rules of `language` (for the touch buttons while they are
// shown) and shows their first page.
void openRulesPage(Screens& screens, std::int16_t language);

// One drawn frame of the rules page: the page, then UP and DOWN turn it and
// CIRCLE goes back to the main menu.
void runRulesPage(Screens& screens, std::int16_t language, std::uint32_t pressed);
