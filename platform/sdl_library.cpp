// SDL is opened when a window is first asked for, not when the program
// starts: a headless run never maps SDL and the sixty-odd libraries it pulls
// in (sound servers, codecs, X11, Wayland...), all bound at load time, which
// cost the start-up more than everything but the dictionary. Each SDL entry
// point the window backend uses is defined here and forwards to the
// library's own; SDL's header declares them all, so a definition whose
// signature strays does not compile, and one left out does not link.
#include <SDL.h>
#include <dlfcn.h>

namespace {

// The run-time name of SDL 2 on Linux.
constexpr const char* SdlLibraryName = "libSDL2-2.0.so.0";

void* sdlLibrary() {
    static void* const handle = dlopen(SdlLibraryName, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Function>
Function* sdlEntry(const char* name) {
    void* handle = sdlLibrary();
    return handle != nullptr ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

}  // namespace

// Forwards one entry point; without the library it answers `missing`, which
// is SDL's own failure value (SDL_Init fails first, so the rest is never met).
#define LEXITURA_SDL_FORWARD(result, name, parameters, arguments, missing) \
    result name parameters {                                               \
        static auto* const real = sdlEntry<decltype(name)>(#name);         \
        if (real == nullptr) return missing;                               \
        return real arguments;                                             \
    }

LEXITURA_SDL_FORWARD(int, SDL_Init, (Uint32 flags), (flags), -1)
LEXITURA_SDL_FORWARD(void, SDL_Quit, (void), (), )
LEXITURA_SDL_FORWARD(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
LEXITURA_SDL_FORWARD(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
                     (title, x, y, w, h, flags), nullptr)
LEXITURA_SDL_FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window), )
LEXITURA_SDL_FORWARD(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags), -1)
LEXITURA_SDL_FORWARD(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                     (window, index, flags), nullptr)
LEXITURA_SDL_FORWARD(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer), )
LEXITURA_SDL_FORWARD(SDL_Texture*, SDL_CreateTexture,
                     (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                     (renderer, format, access, w, h), nullptr)
LEXITURA_SDL_FORWARD(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture), )
LEXITURA_SDL_FORWARD(int, SDL_UpdateTexture,
                     (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                     (texture, rect, pixels, pitch), -1)
LEXITURA_SDL_FORWARD(int, SDL_RenderSetLogicalSize, (SDL_Renderer * renderer, int w, int h), (renderer, w, h), -1)
LEXITURA_SDL_FORWARD(int, SDL_RenderSetIntegerScale, (SDL_Renderer * renderer, SDL_bool enable), (renderer, enable), -1)
LEXITURA_SDL_FORWARD(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                     (renderer, r, g, b, a), -1)
LEXITURA_SDL_FORWARD(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer), -1)
LEXITURA_SDL_FORWARD(int, SDL_RenderCopy,
                     (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target),
                     (renderer, texture, source, target), -1)
LEXITURA_SDL_FORWARD(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer), )
LEXITURA_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event), 0)
LEXITURA_SDL_FORWARD(void, SDL_PumpEvents, (void), (), )
LEXITURA_SDL_FORWARD(SDL_GameController*, SDL_GameControllerOpen, (int joystickIndex), (joystickIndex), nullptr)
LEXITURA_SDL_FORWARD(void, SDL_GameControllerClose, (SDL_GameController * controller), (controller), )
LEXITURA_SDL_FORWARD(Uint8, SDL_GameControllerGetButton,
                     (SDL_GameController * controller, SDL_GameControllerButton button), (controller, button), 0)
LEXITURA_SDL_FORWARD(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * controller), (controller),
                     nullptr)
LEXITURA_SDL_FORWARD(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick), -1)
LEXITURA_SDL_FORWARD(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)
LEXITURA_SDL_FORWARD(int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect), -1)
// The companion panel's layout.
LEXITURA_SDL_FORWARD(int, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window), -1)
LEXITURA_SDL_FORWARD(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h), )
LEXITURA_SDL_FORWARD(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h), )
LEXITURA_SDL_FORWARD(void, SDL_SetWindowTitle, (SDL_Window * window, const char* title), (window, title), )
LEXITURA_SDL_FORWARD(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window), 0)
LEXITURA_SDL_FORWARD(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h), -1)
// The test pad's (platform/virtual_pad.cpp).
LEXITURA_SDL_FORWARD(SDL_GameControllerButton, SDL_GameControllerGetButtonFromString, (const char* name), (name),
                     SDL_CONTROLLER_BUTTON_INVALID)
LEXITURA_SDL_FORWARD(int, SDL_JoystickAttachVirtualEx, (const SDL_VirtualJoystickDesc* description), (description), -1)
LEXITURA_SDL_FORWARD(SDL_Joystick*, SDL_JoystickOpen, (int deviceIndex), (deviceIndex), nullptr)
LEXITURA_SDL_FORWARD(void, SDL_JoystickClose, (SDL_Joystick * joystick), (joystick), )
LEXITURA_SDL_FORWARD(int, SDL_JoystickSetVirtualButton, (SDL_Joystick * joystick, int button, Uint8 value),
                     (joystick, button, value), -1)

const char* SDL_GetError(void) {
    static auto* const real = sdlEntry<decltype(SDL_GetError)>("SDL_GetError");
    if (real != nullptr) return real();
    return "the SDL 2 library (libSDL2-2.0.so.0) cannot be opened";
}
