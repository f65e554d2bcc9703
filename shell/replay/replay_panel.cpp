/*
 * Builds the replay's panel as a list of texts with their places and inks, drawing nothing itself.
 * The key lines are worked out first, because their number decides where the foot begins and so
 * how much room the column above has. That column is then filled downwards with the header, a
 * timed game's end on the last step, and the turn. The header and the turn both read the session's
 * current step, so they need a list of steps that is not empty.
 */
#include "shell/replay/replay_panel.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "lang/language.h"
#include "platform/kit.h"
#include "shell/loaded_texts.h"
#include "shell/panel/panel_words.h"
#include "shell/replay/replay_state.h"
#include "shell/replay/replay_words.h"
#include "shell/replay/review_panel.h"
#include "shell/replay/review_words.h"
#include "shell/session.h"
#include "shell/timed_play.h"

namespace {

constexpr int Margin = 4;
constexpr int Width = kit::PanelWidth - 2 * Margin;

// The record's header: its file, when it was dealt and in which language,
// every seat with its kind and its score at the step shown.
void addHeader(PanelColumn& column, const ReplaySession& replay, const LoadedTexts& texts) {
    const RecordHeader& header = replay.record.header;
    const ReplayStep& step = replay.steps[replay.step];
    const RecordTurn* turn = replayTurnShown(replay);
    column.line(std::string("Lexitura: ") + texts.replay.heading, PanelInk::Heading, true);
    column.line(std::filesystem::path(replay.path).filename().string(), PanelInk::Dim);
    column.line(header.date + ", " + LanguageCodes[header.language == 1 ? 1 : 0], PanelInk::Dim);
    for (int seat = 0; seat < header.playerCount && seat < SeatCount; ++seat) {
        const bool mover = turn != nullptr && turn->seat == seat;
        const PanelInk ink = mover ? PanelInk::Turn : PanelInk::Plain;
        // The place of the seat's name among the texts, noted before line adds it, so that the
        // score can take the same y.
        const int before = static_cast<int>(column.view.texts.size());
        // When line reports false, the remaining seats and the checksum note are left out as well.
        if (!column.line(
                std::string(mover ? "> " : "   ") + replaySeatName(seat, header.seats[static_cast<std::size_t>(seat)]),
                ink))
            return;
        const std::string score = std::to_string(static_cast<long>(step.scores[static_cast<std::size_t>(seat)]));
        // Set flush right: a score 20 pixels wide starts 20 pixels before the column's right edge.
        // It goes straight into the view, so the column does not move down for it.
        column.view.texts.push_back(PanelText{column.x + column.width - panelTextWidth(score, false),
                                              column.view.texts[static_cast<std::size_t>(before)].y, score, ink,
                                              false});
    }
    if (replay.checksumDiffers) column.wrapped(texts.replay.checksumDiffers, PanelInk::Bad);
}

// What the turn that led to the step did.
void addTurn(PanelColumn& column, const ReplaySession& replay, const LoadedTexts& texts) {
    const ReplayWords& words = texts.replay;
    char stepText[160];
    // The deal is step 0 and counts as no turn, so a record of 25 turns has 26 steps and the last
    // reads as step 25 of 25. The loaded text serves as the format and must take two ints.
    std::snprintf(stepText, sizeof stepText, words.stepOf, static_cast<int>(replay.step),
                  static_cast<int>(replay.steps.size() - 1));
    column.line(stepText, PanelInk::Heading);
    const RecordTurn* turn = replayTurnShown(replay);
    if (turn == nullptr) {
        column.line(words.deal, PanelInk::Plain, false, 8);
        column.gap(4);
        addReviewSummary(column, replay.review, texts.review.heading, texts);
        return;
    }
    column.line(formatted(texts.panel.turnOf, turn->shownTurn) + ": " + replaySeatName(turn->seat, turn->who),
                PanelInk::Plain, false, 8);
    if (turn->kind == TurnKind::Exchange) {
        column.line(texts.panel.exchanged, PanelInk::Plain, false, 8);
        column.line(filled(words.rackBefore, turn->rack), PanelInk::Dim, false, 8);
        column.line(filled(words.newRack, turn->newRack), PanelInk::Dim, false, 8);
        // The review counts turns from 0 while step 0 is the deal, so step 3 asks for turn 2. At
        // the deal itself the subtraction would wrap round, which is why it stands after the
        // branch for no turn.
        addTurnReview(column, replay.review, replay.step - 1, 8, texts);
        return;
    }
    column.line(replayWhere(*turn) + ", " + filled(words.laid, turn->laid), PanelInk::Plain, false, 8);
    column.wrapped(filled(words.words, replayWordList(*turn, true)), PanelInk::Plain, 8);
    column.line(formatted(texts.panel.points, turn->points) + ", " + formatted(texts.panel.total, turn->total),
                PanelInk::Good, false, 8);
    column.line(filled(words.rackBefore, turn->rack), PanelInk::Dim, false, 8);
    addTurnReview(column, replay.review, replay.step - 1, 8, texts);
}

// The replay's keys, as the keyboard or the controller names them.
std::vector<std::string> keyItems(const PanelInputs& inputs, const LoadedTexts& texts) {
    const PanelWords& words = texts.panel;
    const bool pad = inputs.controllerAttached;
    const std::string leave =
        pad ? std::string(kit::padNameOf(kit::BtnCircle)) : std::string(kit::keyNameOf(kit::BtnCircle)) + "/Esc";
    std::vector<std::string> items = {
        std::string(pad ? "D-pad left/right" : "Left/Right") + " " + texts.replay.stepKeys,
        leave + " " + words.toTitle};
    // A key without a name gives no item, so the foot does not offer it.
    if (const std::string panel = kit::keyNameOf(kit::DeskPanel); !panel.empty())
        items.push_back(panel + " " + words.panel);
    return items;
}

// The items packed into lines as wide as the panel, under their heading.
std::vector<std::string> keyLines(const PanelInputs& inputs, const LoadedTexts& texts) {
    std::vector<std::string> lines = {std::string(texts.panel.keys) + ": " + texts.replay.modeName};
    std::string line;
    for (const std::string& item : keyItems(inputs, texts)) {
        const std::string longer = line.empty() ? item : line + "   " + item;
        // An item wider than the panel still gets a line of its own: an empty line takes it
        // whatever its width, so no blank line goes out before it.
        if (!line.empty() && panelTextWidth(longer, false) > Width) {
            lines.push_back(line);
            line = item;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

PanelView buildReplayPanel(const Session& session, const PanelInputs& inputs) {
    PanelView view;
    const ReplaySession& replay = session.replay;
    const LoadedTexts& texts = textsOf(session);
    // Must come before whatever indexes steps or takes size() - 1, which would wrap round on an
    // empty list.
    if (replay.steps.empty()) return view;
    const std::vector<std::string> keys = keyLines(inputs, texts);
    // Three key lines with a step of 10 would put the top 32 pixels above the panel's lower edge;
    // the column above stops 2 pixels short of that.
    const int keysTop = kit::PanelHeight - 2 - static_cast<int>(keys.size()) * panelLineStep(false);
    PanelColumn column{view, Margin, Width, Margin, keysTop - 2};
    addHeader(column, replay, texts);
    column.gap(6);
    // A timed game's end and standing at its last step, before the turn
    // that led there, so that they fit.
    if (replay.step + 1 == replay.steps.size()) {
        const std::vector<std::string> end = timedEndLines(replay.record, texts);
        for (std::size_t k = 0; k < end.size(); ++k) column.line(end[k], k == 0 ? PanelInk::Heading : PanelInk::Plain);
        if (!end.empty()) column.gap(6);
    }
    addTurn(column, replay, texts);
    PanelColumn foot{view, Margin, Width, keysTop, kit::PanelHeight - 2};
    for (std::size_t k = 0; k < keys.size(); ++k) foot.line(keys[k], k == 0 ? PanelInk::Heading : PanelInk::Plain);
    return view;
}

void addReplayRefusal(const Session& session, PanelColumn& column) {
    const std::string problem = fileNoteText(session.replay.panelNote, textsOf(session).keeping);
    // The gap goes in only with a text, so a title with no refusal keeps its layout.
    if (problem.empty()) return;
    column.gap(6);
    column.wrapped(problem, PanelInk::Bad);
}
