// Everything that belongs to one language: its letter set, its dictionary
// and its menu texts, loaded in that fixed order.
#pragma once

// Loads the letter set, the dictionary and the menu texts of the current
// game's language (currentGame.language).
void loadLanguageResources();
