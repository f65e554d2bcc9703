/*
 * Works the companion panel once a frame: the desk keys change its settings, then a view is built
 * from the session and drawn if it differs from the last one. startCompanionPanel must run first,
 * since it sets the pace, whether choices are written back, and that nothing has been drawn yet.
 * The pace is held both in the settings and in the computer's seat, and both are set together.
 */
#include "shell/panel/companion_panel.h"

#include "opponent/turn_pacing.h"
#include "platform/kit.h"
#include "shell/desk_settings.h"
#include "shell/panel/panel_content.h"
#include "shell/panel/panel_view.h"
#include "shell/session.h"

namespace {

void handleDeskKeys(const CompanionPanel& panel, KeptDeskSettings& kept, TurnPace& pace, std::uint32_t desk) {
    DeskSettings& deskSettings = kept.settings;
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
        // With three paces, instant is 2 and (2 + 1) % 3 gives 0, which is normal again.
        pace = static_cast<TurnPace>((static_cast<int>(pace) + 1) % TurnPaceCount);
        deskSettings.pace = pace;
        changed = true;
    }
    // One write covers all the keys of the frame.
    if (changed && panel.keepChoices) writeDeskSettings(kept);
}

}  // namespace

void startCompanionPanel(Session& session, bool shown, bool keepSettings) {
    CompanionPanel& panel = session.panel;
    DeskSettings& deskSettings = session.desk.settings;
    panel.keepChoices = keepSettings;
    deskSettings.panelShown = shown;
    kit::setPanelShown(shown);
    if (!keepSettings) deskSettings.pace = TurnPace::Normal;  // behaviour choice 86
    // The same for the timed game's clocks (behaviour choice 181).
    if (!keepSettings) deskSettings.clockMinutes = DefaultClockMinutes;
    // Taken after the reset above, so a run that keeps no settings starts at the normal pace.
    session.computer.pace = deskSettings.pace;
    panel.drawnOnce = false;
}

void runCompanionPanel(Session& session, const kit::KeyState& keys, const PanelChoices& choices) {
    CompanionPanel& panel = session.panel;
    // Keys come before the check below, so that a hidden panel can be shown again by its key.
    handleDeskKeys(panel, session.desk, session.computer.pace, keys.desk);
    if (!kit::panelShown()) return;
    PanelInputs inputs;
    inputs.held = keys.held;
    inputs.controllerAttached = kit::controllerAttached();
    inputs.touchButtons = kit::touchButtonsShown();
    inputs.wordCheck = session.desk.settings.wordCheck;
    inputs.unseenShown = session.desk.settings.unseenShown;
    inputs.choices = choices;
    PanelView view = buildPanelView(session, inputs);
    // drawnOnce makes the first frame draw even if its view equals the empty one held at the
    // start.
    if (panel.drawnOnce && view == panel.drawnView) return;
    kit::beginPanelDrawing();
    drawPanelView(view);
    kit::endPanelDrawing();
    panel.drawnView = std::move(view);
    panel.drawnOnce = true;
}
