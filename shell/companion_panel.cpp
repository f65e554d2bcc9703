/*
 * Keeps the companion panel in step with the desk keys and the game. Starting it sets the choices
 * the run begins with; each later call applies the keys pressed, builds a view from the current
 * inputs and draws it only if it differs from the one drawn last. That last view, the flag that
 * says it is valid and the flag that allows saving are shared by the functions here.
 */
#include "shell/companion_panel.h"

#include "opponent/turn_pacing.h"
#include "platform/kit.h"
#include "shell/desk_settings.h"
#include "shell/game_history.h"
#include "shell/move_preview.h"
#include "shell/panel_content.h"
#include "shell/panel_view.h"

namespace {

bool keepChoices = false;
PanelView drawnView;
bool drawnOnce = false;

// Several keys may arrive in one mask; each is applied, and the settings are written at most once
// afterwards.
void handleDeskKeys(std::uint32_t desk) {
    bool changed = false;
    if (desk & kit::DeskPanel) {
        deskSettings.panelShown = !deskSettings.panelShown;
        kit::setPanelShown(deskSettings.panelShown);
        changed = true;
    }
    if (desk & kit::DeskWordCheck) {
        deskSettings.wordCheck = !deskSettings.wordCheck;
        changed = true;
    }
    if (desk & kit::DeskUnseen) {
        deskSettings.unseenShown = !deskSettings.unseenShown;
        changed = true;
    }
    // P: normal, quick, instant and round again; from the next stage of a
    // turn under way (behaviour choice 86).
    if (desk & kit::DeskPace) {
        const TurnPace next = static_cast<TurnPace>((static_cast<int>(turnPace()) + 1) % TurnPaceCount);
        setTurnPace(next);
        deskSettings.pace = next;
        changed = true;
    }
    if (changed && keepChoices) writeDeskSettings();
}

}  // namespace

void startCompanionPanel(bool shown, bool keepSettings) {
    followGame();
    keepChoices = keepSettings;
    deskSettings.panelShown = shown;
    kit::setPanelShown(shown);
    // A run that keeps no settings starts from fixed values for pace and clock, whatever was
    // loaded; the word check and unseen choices stay as they are.
    if (!keepSettings) deskSettings.pace = TurnPace::Normal;  // behaviour choice 86
    // The same for the timed game's clocks (behaviour choice 181).
    if (!keepSettings) deskSettings.clockMinutes = DefaultClockMinutes;
    setTurnPace(deskSettings.pace);
    drawnOnce = false;
}

void runCompanionPanel(const kit::KeyState& keys, const PanelChoices& choices) {
    handleDeskKeys(keys.desk);
    // Comes after the keys, so the panel key can bring a hidden panel back.
    if (!kit::panelShown()) return;
    PanelInputs inputs;
    inputs.held = keys.held;
    inputs.controllerAttached = kit::controllerAttached();
    inputs.touchButtons = kit::touchButtonsShown();
    inputs.wordCheck = deskSettings.wordCheck;
    inputs.unseenShown = deskSettings.unseenShown;
    inputs.choices = choices;
    PanelView view = buildPanelView(inputs);
    // The flag is needed because a first view equal to the empty one would otherwise never be
    // drawn.
    if (drawnOnce && view == drawnView) return;
    kit::beginPanelDrawing();
    drawPanelView(view);
    kit::endPanelDrawing();
    drawnView = std::move(view);
    drawnOnce = true;
}

// The reference follows the stored view: the next drawing or a reset changes what it shows.
const PanelView& lastPanelView() { return drawnView; }

bool companionKeepsSettings() { return keepChoices; }

void resetCompanionPanel() {
    resetGameHistory();
    resetMovePreview();
    drawnView = PanelView{};
    drawnOnce = false;
    keepChoices = false;
}
