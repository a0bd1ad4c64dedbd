// PngEncoder: a picture in memory as the bytes of a PNG file, packed on a few
// threads. The rows are cut into a fixed number of strips, each deflated on
// its own (fastest level, unfiltered rows) and ended on a byte boundary, so
// that the strips in order make one valid zlib stream; the file's bytes are
// the same on every machine. Opaque pictures are stored as RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/PixelImage.h"

namespace engine {

class PngEncoder {
public:
    static constexpr int STRIPS = 4;
    static constexpr int COMPRESSION_LEVEL = 1;

    // False, with the reason in *error when given, for an empty or
    // mismatched picture or a failure of the packer.
    static bool Encode(const PixelImage& image, std::vector<std::uint8_t>& out,
                       std::string* error = nullptr);
    // No pixel is see-through.
    static bool IsOpaque(const PixelImage& image);
};

}  // namespace engine
