// DollScreenshots: renders dolls to PNG files so the art and the renderer
// can be looked at without playing — every model in its default look and
// one random look per topic. The binary's --screenshot-dolls mode runs it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dolls/DollCatalogue.h"
#include "ui/DisplayList.h"

class DollScreenshots {
public:
    // Saves one frame as a PNG file; false when it could not.
    using Saver = std::function<bool(const engine::DisplayList&, const std::filesystem::path&)>;

    // The random looks are drawn from this seed, so every run shows the same.
    static constexpr unsigned SEED = 20240301u;

    // Makes its own headless engine, writes every picture into dir through
    // save (the app's off-screen renderer) and lists them on standard output.
    // Call it when no other engine runs. Returns the process exit code (0
    // when all written).
    static int Run(const std::filesystem::path& dir, const Saver& save);

    struct Result {
        std::vector<std::filesystem::path> files;  // saved, in order
        bool ok = false;  // every look saved, none skipped for missing content
    };
    // Within the current engine: builds a doll on a pastel background and
    // hands each look's frame to save, as dir / "<name>.png". Reseeds the
    // engine's Random with SEED before the random looks.
    static Result WriteAll(const std::filesystem::path& dir, const Saver& save);

    // A look drawn with the engine's Random from the items free to use: one
    // item for every slot that offers any, accessories left off now and then.
    // The lower body is always dressed: a dress listed in `tops` (or none)
    // gets a skirt, any other dress is worn without one.
    static std::vector<int> RandomLook(const ListItemScriptable& available,
                                       const std::vector<int>& tops = {});
};
