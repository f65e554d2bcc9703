#pragma once

// The title screen's per-frame operation: header, the page of menuPage, and
// this frame's buttons.
void runMenus();
