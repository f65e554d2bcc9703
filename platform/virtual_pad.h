// A test seam of the window (platform/test_seams.cpp installs it): a virtual
// game controller attached when the window opens, whose buttons follow the
// lines appended to a file ("press a", "release dpup", with SDL's controller
// button names). The game then reads it like any real controller.
#pragma once

#include <string>

namespace kit::detail {

// The file of the lines; read as every other input is: a regular file only,
// opened without waiting, a bounded amount a read and in all.
void setVirtualPadFile(const std::string& path);
// True when the controller was attached (SDL is up) and its file opened.
bool attachVirtualPad();
// Applies the lines written to the file since the last call.
void followVirtualPad();
void detachVirtualPad();

}  // namespace kit::detail
