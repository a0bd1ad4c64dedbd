// PngFile: pictures in memory written to and read from PNG files — photos
// saved to the gallery or handed to the share sheet, and checks that read
// them back. A file is written beside its final name first and then moved
// into place, so a failed write never leaves half a picture behind.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "render/PixelImage.h"

namespace engine {

class PngFile {
public:
    // False, with the reason in *error when given, if it cannot be written.
    static bool Write(const PixelImage& image, const std::filesystem::path& file,
                      std::string* error = nullptr);
    // The picture as RGBA; nullopt when the file is missing or not a picture.
    static std::optional<PixelImage> Read(const std::filesystem::path& file);
};

}  // namespace engine
