// dollstudio: the game's binary. Parses the command line, opens the profile
// store in the data directory, registers the scenes, boots scene 0 and runs
// the frame loop — driven by the automation driver when a script is given,
// else in real time until the game quits or the process is told to stop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "CommandLine.h"
#include "render/SdlRenderBackend.h"
#include "Frontend.h"
#include "automation/Driver.h"
#include "adjust/Attribution.h"
#include "admob/AdMob.h"
#include "admob/AdMobDriverCommand.h"
#include "applovin/AppLovin.h"
#include "applovin/MaxDriverCommand.h"
#include "automation/UiCommands.h"
#include "device/Device.h"
#include "firebase/FirebaseCommands.h"
#include "firebase/FirebaseServices.h"
#include "core/GameScenes.h"
#include "dolls/dressup/DressUpCommand.h"
#include "dolls/dressup/DressUpFeature.h"
#include "rewards/RewardsFeature.h"
#include "dolls/ContentCheck.h"
#include "services/AdManager.h"
#include "services/MRecAdView.h"
#include "services/ads/AdvertisementsAdManager.h"
#include "services/ads/MaxMRecAdView.h"
#include "services/ads/NorvCommon.h"
#include "dolls/DollPrefab.h"
#include "dolls/DollScreenshots.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "storage/MemoryStore.h"
#include "storage/SqliteStore.h"

namespace {

std::atomic<bool> stopRequested{false};

void OnStopSignal(int) { stopRequested = true; }

std::unique_ptr<engine::KeyValueStore> OpenStore(const std::string& dataDir) {
    engine::DeviceClock wallClock(engine::DeviceClock::Mode::Real);
    auto store = engine::SqliteStore::Open(std::filesystem::path(dataDir) / "profile.sqlite", wallClock.UnixSeconds());
    if (store) return store;
    engine::Debug::LogWarning("Playing with a profile kept in memory only: nothing will be saved this run");
    return std::make_unique<engine::MemoryStore>();
}

// Real-time loop: one frame per target interval until quit. With a window
// the backend keeps the pace (vsync); the sleep only paces headless runs.
void RunRealTime(engine::Engine& engine, Frontend& frontend) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested()) {
        if (stopRequested) {
            engine.SetPaused(true);
            engine.Quit();
            break;
        }
        if (engine.paused()) {
            frontend.PollWhilePaused();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            last = Clock::now();
            continue;
        }
        auto frameStart = Clock::now();
        float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        engine.Step(dt);
        auto next = frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(engine.frameInterval()));
        if (!frontend.hasWindow()) std::this_thread::sleep_until(next);
    }
}

// --check-content: every problem on its own line; exit 1 when there is any.
int CheckContent() {
    engine::Engine engine;
    auto problems = ContentCheck::Run();
    for (const auto& p : problems) {
        std::cout << p.file << (p.field.empty() ? "" : ": " + p.field) << ": " << p.message << "\n";
    }
    std::cout << (problems.empty() ? "content ok" : std::to_string(problems.size()) + " content problems") << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (auto error = CommandLine::Parse(args, options)) {
        std::cerr << "dollstudio: " << *error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (options.version) {
        std::cout << "dollstudio " << DS_VERSION << "\n";
        return 0;
    }
    if (!options.contentDir.empty()) engine::Resources::SetContentRoot(options.contentDir);
    if (options.checkContent) return CheckContent();
    if (!options.screenshotDolls.empty()) {
        engine::SdlRenderBackend backend;
        return DollScreenshots::Run(options.screenshotDolls, [&backend](const engine::DisplayList& list,
                                                                        const std::filesystem::path& file) {
            return backend.SaveScreenshot(list, file, static_cast<int>(list.canvasWidth),
                                          static_cast<int>(list.canvasHeight));
        });
    }
    std::string dataDir = options.dataDir.empty() ? CommandLine::DefaultDataDir() : options.dataDir;

    engine::EngineOptions engineOptions;
    engineOptions.seed = options.seed.value_or(0);
    engineOptions.clockMode = options.headless && !options.script.empty() ? engine::DeviceClock::Mode::Virtual
                                                                          : engine::DeviceClock::Mode::Real;
    engineOptions.store = OpenStore(dataDir);
    engine::Engine engine(std::move(engineOptions));
    if (!options.clock.empty() && !engine.clock().SetLocalIso(options.clock)) {
        std::cerr << "dollstudio: --clock needs a local time such as 2026-03-05T09:00:00, got \"" << options.clock
                  << "\"\n";
        return 2;
    }

    engine::Device::State().dataDirectory = dataDir;
    engine::firebase::FirebaseServices::Configure({dataDir, options.remoteConfig, std::nullopt});
    engine::adjust::Attribution::Configure({dataDir});
    if (!options.adsSandbox.empty()) {
        if (!engine::admob::AdMob::UseSettingsFile(options.adsSandbox) ||
            !engine::applovin::AppLovin::UseSettingsFile(options.adsSandbox)) {
            std::cerr << "dollstudio: cannot use the ad sandbox settings \"" << options.adsSandbox << "\"\n";
            return 2;
        }
    }

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    Frontend frontend(engine, options.headless, options.windowWidth, options.windowHeight);
    // The real ad layer over the sandbox networks replaces the no-network one.
    NorvCommon::InstallHooks();
    AdManager::Install(std::make_unique<AdvertisementsAdManager>());
    MRecAdView::Install(std::make_unique<MaxMRecAdView>());
    DollPrefab::Register();
    GameScenes::RegisterAll(engine.scenes());
    DressUpFeature::Register(engine.scenes());
    RewardsFeature::Register(engine.scenes());
    engine.Boot(GameScenes::START_SCENE);

    if (!options.script.empty()) {
        engine::Driver driver(engine);
        engine::RegisterUiCommands(driver, engine, [&frontend](const std::string& path) { return frontend.Screenshot(path); });
        engine::firebase::RegisterFirebaseCommands(driver);
        engine::admob::RegisterAdMobDriverCommands(driver);
        engine::applovin::RegisterMaxDriverCommands(driver);
        DressUpCommand::Register(driver);
        if (options.script == "-") {
            driver.Run(std::cin, std::cout);
        } else {
            std::ifstream file(options.script);
            if (!file) {
                std::cerr << "dollstudio: cannot read the script \"" << options.script << "\"\n";
                return 2;
            }
            driver.Run(file, std::cout);
        }
        return 0;
    }
    RunRealTime(engine, frontend);
    return 0;
}
