// Content files: a configuration asset under content/ as Resources loads it
// (the file read with its size cap, then the record), for the catalogues and
// settings records the game loads, and the picture header the sprite sizes
// come from.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "core/FashionEventConfig.h"
#include "core/StartUpSettings.h"
#include "dolls/DollCatalogue.h"
#include "resources/Resources.h"
#include "resources/SvgSize.h"
#include "runtime/Engine.h"
#include "services/ModSettings.h"
#include "services/ads/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MuteLog();
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() /
                   ("ds-fuzz-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::Resources::SetContentRoot(dir);
        return dir;
    }();
    {
        std::ofstream out(root / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::Engine engine;  // the resource cache lives in the engine
    engine::Resources::ClearCache();
    (void)engine::Resources::Load<ModSettings>("Fuzz");
    (void)engine::Resources::Load<AdSettings>("Fuzz");
    (void)engine::Resources::Load<StartUpSettings>("Fuzz");
    (void)engine::Resources::Load<FashionEventConfigScriptable>("Fuzz");
    (void)engine::Resources::Load<DollConfigScriptable>("Fuzz");
    (void)engine::Resources::Load<DollLayoutScriptable>("Fuzz");
    (void)engine::SvgSize::Parse(fuzz::Text(data, size));
    return 0;
}
