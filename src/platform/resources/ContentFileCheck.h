// ContentFileCheck: checks one content file the way the game will read it:
// JSON is parsed, pictures (SVG, PNG) and sounds (WAV) are decoded in full.
// Each file is given content-relative with its extension ("UI/panel.svg")
// and the answer is a problem naming it, or none when it is sound. Files are
// read only up to a size cap, so a runaway file is a problem, not a hang.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "resources/ContentProblem.h"

namespace engine {

class ContentFileCheck {
public:
    static constexpr std::uintmax_t MAX_JSON_BYTES = 4u << 20;
    static constexpr std::uintmax_t MAX_PICTURE_BYTES = 8u << 20;
    static constexpr std::uintmax_t MAX_SOUND_BYTES = 32u << 20;

    static std::optional<ContentProblem> Json(std::string_view file);
    static std::optional<ContentProblem> Picture(std::string_view file);
    static std::optional<ContentProblem> Sound(std::string_view file);

    // How problems name a file: "content/" + file.
    static std::string Name(std::string_view file);
};

}  // namespace engine
