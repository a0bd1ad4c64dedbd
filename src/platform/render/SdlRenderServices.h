// SdlRenderServices: the real answers to the UI's questions about pictures
// and text — sprite sizes from the files, transparency sampled from the
// picture at its natural size, text measured with the same fonts and line
// breaking the renderer draws with. The app installs it with
// RenderServices::Install.
#pragma once

#include <memory>

#include "ui/RenderServices.h"

namespace engine {

class FontCache;
class SdlLibraries;
class SpriteCache;

class SdlRenderServices : public RenderServices {
public:
    SdlRenderServices();
    ~SdlRenderServices() override;

    Vec2 SpriteSize(std::string_view spritePath) override;
    float SpriteAlphaAt(std::string_view spritePath, float u, float v) override;
    Vec2 MeasureText(std::string_view text, std::string_view font, int fontSize, float wrapWidth,
                     bool bold) override;
    bool ReadSpritePixels(std::string_view spritePath, int width, int height, Pixels& out) override;

private:
    std::unique_ptr<SdlLibraries> libs_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<FontCache> fonts_;
};

}  // namespace engine
