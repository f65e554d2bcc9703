#include "platform/virtual_pad.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace kit::detail {

namespace {

SDL_Joystick* pad = nullptr;
std::string commandsPath;
int commandsFile = -1;
std::string pendingText;
std::size_t bytesTaken = 0;

// What one read of the buttons takes of the file, and all it ever takes: a
// test writes a few lines a second.
constexpr std::size_t BytesPerRead = 4096;
constexpr std::size_t MaxPadFileBytes = 1024 * 1024;

// The file of the lines, if it is a regular file: opened without waiting
// (a named pipe without a writer would block), its type checked on the
// descriptor.
int openCommandsFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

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

void setVirtualPadFile(const std::string& path) { commandsPath = path; }

bool attachVirtualPad() {
    if (pad != nullptr) return true;
    commandsFile = openCommandsFile(commandsPath.c_str());
    if (commandsFile < 0) {
        std::fprintf(stderr, "lexitura: test pad: %s is not a regular file it can read\n", commandsPath.c_str());
        return false;
    }
    bytesTaken = 0;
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
    char bytes[BytesPerRead];
    const std::size_t room = MaxPadFileBytes - bytesTaken;
    const ssize_t count = room > 0 ? read(commandsFile, bytes, room < sizeof bytes ? room : sizeof bytes) : 0;
    if (count > 0) {
        pendingText.append(bytes, static_cast<std::size_t>(count));
        bytesTaken += static_cast<std::size_t>(count);
    }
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

}  // namespace kit::detail
