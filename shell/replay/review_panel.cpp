/*
 * Writes the review's findings into a panel column, either for one turn or for the whole game by
 * seat. Both entry points first ask the run how many turns there are and how many are done, and
 * show a progress line until the results they need are there. Only then do they read the reviewed
 * turns, which a thread may still be extending. The helpers above them only make text; the column
 * does the placing.
 */
#include "shell/replay/review_panel.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "game/game_record.h"
#include "lang/menu_strings.h"
#include "shell/loaded_texts.h"
#include "shell/panel/panel_words.h"
#include "shell/replay/review_words.h"

namespace {

// "SCRIVO H8 down, 42 points", and the list's reading of a word laid backwards.
std::string bestMoveText(const TurnReview& turn, const LoadedTexts& texts) {
    const PlannedMove& move = turn.best.move;
    const int direction = move.direction >= DirUp && move.direction <= DirRight ? int{move.direction} : int{DirUp};
    std::string text = turn.bestWord;
    if (!turn.bestReading.empty()) text += " (" + turn.bestReading + ")";
    return text + " " + turn.bestWhere + " " + menuText(11 + direction) + ", " +
           formatted(texts.panel.points, turn.bestPoints);
}

std::string progress(const ReviewRun& run, const LoadedTexts& texts) {
    char text[200];
    // One more than the turns done is the turn being worked on: with 4 of 20 done, the line says 5
    // of 20.
    std::snprintf(text, sizeof text, texts.review.reviewing, static_cast<int>(reviewedTurns(run) + 1),
                  static_cast<int>(turnsToReview(run)));
    return text;
}

// "Turn 5 -30, 9 -22, 14 -20", or with "+" for the points made: the word
// once, the numbers after it.
std::string turnList(std::span<const TurnReview> turns, const std::vector<std::size_t>& which, bool missed,
                     const LoadedTexts& texts) {
    std::string list;
    // The entries of `which` are positions in `turns`, while the number printed is the turn's own
    // shownTurn.
    for (std::size_t k : which) {
        const TurnReview& turn = turns[k];
        list += list.empty() ? formatted(texts.panel.turnOf, turn.shownTurn) : ", " + std::to_string(turn.shownTurn);
        list += missed ? " -" + std::to_string(turn.givenUp) : " +" + std::to_string(turn.played);
    }
    return list;
}

}  // namespace

void addTurnReview(PanelColumn& column, const ReviewRun& run, std::size_t turn, int indent, const LoadedTexts& texts) {
    if (turnsToReview(run) == 0 || turn >= turnsToReview(run)) return;
    const ReviewWords& words = texts.review;
    // This check must come before the turn is read: the count is published after the turns below
    // it are finished, so only those are complete.
    if (turn >= reviewedTurns(run)) {
        column.line(progress(run, texts), PanelInk::Dim, false, indent);
        return;
    }
    const TurnReview& looked = reviewTurns(run)[turn];
    const bool asGood = looked.givenUp == 0;
    // A best exchange lays no word, so it has a fixed text instead of a move.
    column.wrapped(looked.best.exchange ? std::string(words.exchange) : filled(words.best, bestMoveText(looked, texts)),
                   asGood ? PanelInk::Good : PanelInk::Turn, indent);
    column.line(asGood ? std::string(words.bestPlayed) : formatted(words.givenUp, looked.givenUp),
                asGood ? PanelInk::Good : PanelInk::Bad, false, indent);
}

void addReviewSummary(PanelColumn& column, const ReviewRun& run, const char* heading, const LoadedTexts& texts) {
    const GameRecord* record = reviewRecord(run);
    if (record == nullptr || turnsToReview(run) == 0) return;
    const ReviewWords& words = texts.review;
    column.line(heading, PanelInk::Heading);
    // The totals wait for the last turn, as a seat's sums and its biggest misses could still
    // change before it.
    if (reviewedTurns(run) < turnsToReview(run)) {
        column.line(progress(run, texts), PanelInk::Dim, false, 8);
        return;
    }
    const std::span<const TurnReview> turns = reviewTurns(run);
    for (const SeatReview& seat : reviewSummary(run)) {
        const std::string name = std::string(menuText(5)) + " " + std::to_string(seat.seat + 1);
        char line[300];
        std::snprintf(line, sizeof line, words.seat, name.c_str(), static_cast<int>(seat.givenUp), seat.turns);
        // When the column does not take the seat's line, the summary ends there, later seats
        // included.
        if (!column.line(line, PanelInk::Turn, false, 8)) return;
        if (!seat.biggestMisses.empty())
            column.wrapped(filled(words.misses, turnList(turns, seat.biggestMisses, true, texts)), PanelInk::Bad, 16);
        if (!seat.bestTurns.empty())
            column.wrapped(filled(words.bestTurns, turnList(turns, seat.bestTurns, false, texts)), PanelInk::Good, 16);
        // The words one line holds, so that every seat's summary shows.
        std::string list;
        for (const std::string& word : seat.missedWords) {
            const std::string longer = list.empty() ? word : list + ", " + word;
            // The whole line is measured, lead-in words included, against the width left by the
            // indent of 16. The first word is kept even if it is too wide, and the first later
            // word that does not fit ends the list, without trying shorter ones after it.
            if (!list.empty() && panelTextWidth(filled(words.couldMake, longer), false) > column.width - 16) break;
            list = longer;
        }
        if (!list.empty()) column.line(filled(words.couldMake, list), PanelInk::Plain, false, 16);
    }
}
