#include "platform/virtual_pad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kit::detail {

namespace {

SDL_Joystick* pad = nullptr;
int commandsFile = -1;
std::string pendingText;

void applyLine(const std::string& line) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) return;
    const std::string action = line.substr(0, space);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(line.substr(space + 1).c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID || (action != "press" && action != "release")) {
        std::fprintf(stderr, "lexitura: test pad: cannot follow \"%s\"\n", line.c_str());
        return;
    }
    // The virtual controller has one button per controller button, in SDL's order.
    SDL_JoystickSetVirtualButton(pad, button, action == "press" ? 1 : 0);
}

}  // namespace

bool attachVirtualPad() {
    const char* path = std::getenv("LEXITURA_TEST_PAD");
    if (path == nullptr || pad != nullptr) return pad != nullptr;
    commandsFile = open(path, O_RDONLY | O_CLOEXEC);
    if (commandsFile < 0) {
        std::fprintf(stderr, "lexitura: test pad: cannot read %s\n", path);
        return false;
    }
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    description.name = "Lexitura test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index >= 0) pad = SDL_JoystickOpen(index);
    if (pad == nullptr) {
        std::fprintf(stderr, "lexitura: test pad: cannot attach it: %s\n", SDL_GetError());
        close(commandsFile);
        commandsFile = -1;
        return false;
    }
    return true;
}

void followVirtualPad() {
    if (pad == nullptr) return;
    char bytes[256];
    ssize_t count;
    while ((count = read(commandsFile, bytes, sizeof bytes)) > 0)
        pendingText.append(bytes, static_cast<std::size_t>(count));
    std::size_t end;
    while ((end = pendingText.find('\n')) != std::string::npos) {
        applyLine(pendingText.substr(0, end));
        pendingText.erase(0, end + 1);
    }
}

void detachVirtualPad() {
    if (pad == nullptr) return;
    SDL_JoystickClose(pad);
    pad = nullptr;
    close(commandsFile);
    commandsFile = -1;
    pendingText.clear();
}

bool virtualPadAttached() { return pad != nullptr; }

}  // namespace kit::detail
