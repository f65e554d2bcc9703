#include "shell/timed_words.h"

namespace {

// Latin-1, as the game's other texts.
constexpr TimedWords Italian = {
    .timeEach = "Tempo per ogni giocatore",
    .minutes = "%i minuti",
    .change = "tempo",
    .start = "inizia",
    .back = "indietro",
    .resignKey = "abbandona",
    .resign = "Abbandoni la partita?",
    .yes = "s\xec",
    .no = "no",
    .gameOver = "Partita finita",
    .wentOut = "%s ha chiuso",
    .scoreless = "sei turni senza punti",
    .resigned = "%s ha abbandonato",
    .columns = {"Punti", "Leggii", "Tempo", "Totale"},
    .winner = "Vince: %s",
    .tie = "Pari: %s",
    .best = "Mosse migliori",
    .toTitle = "menu",
    .review = "rivedi la partita",
    .clock = "Orologi",
};

constexpr TimedWords English = {
    .timeEach = "Time for each player",
    .minutes = "%i minutes",
    .change = "time",
    .start = "start",
    .back = "back",
    .resignKey = "resign",
    .resign = "Resign the game?",
    .yes = "yes",
    .no = "no",
    .gameOver = "Game over",
    .wentOut = "%s went out",
    .scoreless = "six turns without a point",
    .resigned = "%s resigned",
    .columns = {"Score", "Racks", "Time", "Final"},
    .winner = "Winner: %s",
    .tie = "Tie: %s",
    .best = "Best moves",
    .toTitle = "title",
    .review = "review the game",
    .clock = "Clocks",
};

}  // namespace

const TimedWords& timedWords(std::int16_t language) { return language == 0 ? Italian : English; }
