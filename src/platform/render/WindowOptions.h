// WindowOptions: how the game's window opens on the desktop — portrait,
// half the reference canvas by default, resizable.
#pragma once

#include <string>

namespace engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Doll Studio";
    bool vsync = true;
    // The canvas letterboxed into the window until the first frame says otherwise.
    int canvasWidth = 1080;
    int canvasHeight = 1920;
};

}  // namespace engine
