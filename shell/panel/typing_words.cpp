#include "shell/panel/typing_words.h"

namespace {

constexpr TypingWords Italian = {
    .typeWord = "scrivi",
    .wordLine = "Parola: %s",
    .across = "orizzontale",
    .down = "verticale",
    .lineKeys = "Invio gioca   Tab verso   Esc chiude   ? jolly",
    .notOnRack = "Nessuna %c nel leggio e nessun jolly libero",
    .offBoard = "La parola esce dal tabellone",
    .otherLetter = "In %s c'\xe8 una %c",
    .notOneRun = "Le tessere starebbero ai due lati di una lettera",
    .nothingLaid = "Tutte le lettere sono gi\xe0 sul tabellone",
    .typeOrPoint = "Scrivi la parola come si legge, dal cursore",
    .rack = "Leggio",
    .wholeBoard = "tabellone grande",
    .smallBoard = "tabellone piccolo",
    .wholeHistory = "storia intera",
    .backToGame = "torna alla partita",
};

constexpr TypingWords English = {
    .typeWord = "type",
    .wordLine = "Word: %s",
    .across = "across",
    .down = "down",
    .lineKeys = "Enter plays   Tab way   Esc closes   ? joker",
    .notOnRack = "No %c on the rack and no joker left",
    .offBoard = "The word runs off the board",
    .otherLetter = "%s holds %c",
    .notOneRun = "The tiles would lie on both sides of a letter",
    .nothingLaid = "Every letter is on the board already",
    .typeOrPoint = "Type the word as it reads, from the cursor",
    .rack = "Rack",
    .wholeBoard = "large board",
    .smallBoard = "small board",
    .wholeHistory = "whole history",
    .backToGame = "back to the game",
};

}  // namespace

const TypingWords& typingWords(std::int16_t language) { return language == 0 ? Italian : English; }
