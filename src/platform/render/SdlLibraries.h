// SdlLibraries: counted start-up and shut-down of the SDL pieces this module
// uses, so that windows, off-screen targets and the render services can come
// and go in any order. Drawing into surfaces needs only SDL_ttf; a window
// also needs the video subsystem. Internal to the render module.
#pragma once

namespace engine {

class SdlLibraries {
public:
    enum class Need { Drawing, Video };

    explicit SdlLibraries(Need need);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    // False (after one warning) when the piece could not start.
    bool textReady() const { return text_; }
    bool videoReady() const { return video_; }

private:
    bool text_ = false;
    bool video_ = false;
};

}  // namespace engine
