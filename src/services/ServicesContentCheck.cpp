/*
 * Checks the settings files the services depend on and collects what is wrong with them as content
 * problems. The Run that takes a ContentCheckRun goes through the game's own settings and then the
 * sandbox files, adding to the run it is given. The Run without arguments makes a run of its own
 * and returns its problems.
 */
#include "services/ServicesContentCheck.h"

#include <string>

#include "admob/AdMobSandboxSettings.h"
#include "adsandbox/SettingsFile.h"
#include "applovin/MaxSandboxSettings.h"
#include "firebase/RemoteValuesSource.h"
#include "firebase/SandboxSettings.h"
#include "services/GameConfigScriptable.h"
#include "services/ModSettings.h"
#include "services/NorvMOD.h"
#include "services/ads/AdSettings.h"
#include "services/ads/CommonSettings.h"

namespace {

using engine::ContentCheckRun;

std::string File(const std::string& path) {
    return "content/" + path + ".json";
}

void CheckGameSettings(ContentCheckRun& run) {
    if (auto ads = run.Load<AdSettings>(AdSettings::RESOURCE_PATH)) {
        if (ads->mediationSettings.empty())
            run.Add(File(AdSettings::RESOURCE_PATH), "mediationSettings", "empty");
    }
    // Loaded only to be checked; the result is not needed.
    run.Load<CommonSettings>(CommonSettings::RESOURCE_PATH);
    run.Load<ModSettings>(NorvMOD::MOD_SETTINGS_PATH);
    run.Load<GameConfigScriptable>(GameConfigScriptable::RESOURCE_PATH);
}

// The sandbox stand-ins' files, read with the stand-ins' own readers.
void CheckSandboxSettings(ContentCheckRun& run) {
    using AdMobDocument = engine::adsandbox::SettingsDocument<engine::admob::AdMobSandboxSettings>;
    using MaxDocument = engine::adsandbox::SettingsDocument<engine::applovin::MaxSandboxSettings>;
    const char* ads = ServicesContentCheck::ADS_SANDBOX;
    // The sprite paths are checked only when the document loads, each under its own field, such as
    // admob.nativeContent.imagePaths[0] for the first image.
    if (auto admob = run.Load<AdMobDocument>(ads)) {
        const auto& native = admob->settings.nativeContent;
        std::string field = "admob.nativeContent";
        run.Sprite(native.iconPath, File(ads), field + ".iconPath");
        run.Sprite(native.adChoicesPath, File(ads), field + ".adChoicesPath");
        for (std::size_t i = 0; i < native.imagePaths.size(); ++i) {
            run.Sprite(native.imagePaths[i], File(ads),
                       field + ".imagePaths[" + std::to_string(i) + "]");
        }
    }
    // The same file is loaded a second time, because each network reads it through its own
    // document type.
    run.Load<MaxDocument>(ads);
    run.Load<engine::firebase::SandboxSettings>(ServicesContentCheck::FIREBASE_SANDBOX);
    // The values are read only when the file passes run.Json. A warning from the reader lands in
    // the same problem list as an error.
    if (run.Json(ServicesContentCheck::REMOTE_VALUES)) {
        auto values =
            engine::firebase::RemoteValuesSource::ReadResource(ServicesContentCheck::REMOTE_VALUES);
        std::string file = File(ServicesContentCheck::REMOTE_VALUES);
        if (!values.ok) run.Add(file, "", values.error);
        for (const auto& warning : values.warnings) run.Add(file, "", warning);
    }
}

}  // namespace

void ServicesContentCheck::Run(ContentCheckRun& run) {
    CheckGameSettings(run);
    CheckSandboxSettings(run);
}

std::vector<engine::ContentProblem> ServicesContentCheck::Run() {
    ContentCheckRun run;
    Run(run);
    return run.problems();
}
