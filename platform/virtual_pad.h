// A test seam of the window: with LEXITURA_TEST_PAD naming a file, a virtual
// game controller is attached when the window opens, and its buttons follow
// the lines appended to that file ("press a", "release dpup", with SDL's
// controller button names). The game then reads it like any real controller.
// Without the variable nothing of this runs.
#pragma once

namespace kit::detail {

// True when the variable is set and the controller was attached (SDL is up).
bool attachVirtualPad();
// Applies the lines written to the file since the last call.
void followVirtualPad();
void detachVirtualPad();
bool virtualPadAttached();

}  // namespace kit::detail
