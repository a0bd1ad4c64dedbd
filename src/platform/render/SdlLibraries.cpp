#include "render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "log/Debug.h"

namespace engine {

namespace {

// Set before every start-up: SDL_Quit (when the last subsystem goes)
// forgets hints.
void SetHints() {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

}  // namespace

SdlLibraries::SdlLibraries(Need need) {
    SetHints();
    if (TTF_Init() == 0) {
        text_ = true;
    } else {
        static bool warned = false;
        if (!warned) {
            Debug::LogWarning(std::string("Render: SDL_ttf did not start, no text is drawn: ") +
                              TTF_GetError());
            warned = true;
        }
    }
    if (need == Need::Video) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            video_ = true;
        } else {
            Debug::LogWarning(std::string("Render: no display (") + SDL_GetError() + ")");
        }
    }
}

SdlLibraries::~SdlLibraries() {
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem gone: let SDL free what it keeps besides them
        // (its D-Bus connection, hints), or it stays until the process ends.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    if (text_) TTF_Quit();
}

}  // namespace engine
