// dollstudio: the game's binary. Parses the command line, opens the profile
// store in the data directory, installs the game (GameSetup), boots scene 0 and runs
// the frame loop — driven by the automation driver when a script is given,
// else in real time until the game quits or the process is told to stop.
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <thread>

#include "CommandLine.h"
#include "ContentLocation.h"
#include "Frontend.h"
#include "automation/Driver.h"
#include "core/GameRegistry.h"
#include "dolls/DollContactSheets.h"
#include "dolls/DollScreenshots.h"
#include "framestats/FrameStatsCommand.h"
#include "home/GameSetup.h"
#include "render/SdlRenderBackend.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/StopSignal.h"

namespace {

// Real-time loop: one frame per target interval until quit. The pace is
// measured, never left to vsync: a renderer may claim vsync and not wait.
void RunRealTime(engine::Engine& engine, Frontend& frontend) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!engine.quitRequested()) {
        // Leaves before another Step, so no frame runs once a stop was seen.
        if (engine::StopSignal::Requested()) {
            engine.SetPaused(true);
            engine.Quit();
            break;
        }
        // A paused engine is not stepped, so polling here is what keeps the window answering.
        // Restarting `last` leaves the pause out of the next frame: without it, ten seconds of
        // pause would arrive as one dt of ten seconds.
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
        // The target counts from the frame's start, so work shortens the sleep: with a 20 ms
        // interval and 5 ms of work, 15 ms remain. After a frame that overran, sleep_until returns
        // at once, and the lost time is not made up by shorter frames later.
        auto next = frameStart + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<float>(engine.frameInterval()));
        std::this_thread::sleep_until(next);
    }
}

// --check-content: every problem on its own line; exit 1 when there is any.
int CheckContent() {
    engine::Engine engine;
    GameRegistry registry;
    GameSetup::RegisterFeatures(registry);
    auto problems = registry.RunContentChecks();
    for (const auto& p : problems) {
        // A problem without a field drops that part: `a.json: id: missing` becomes `a.json:
        // missing`.
        std::cout << p.file << (p.field.empty() ? "" : ": " + p.field) << ": " << p.message << "\n";
    }
    std::cout << (problems.empty() ? "content ok"
                                   : std::to_string(problems.size()) + " content problems")
              << " in " << engine::Resources::ContentRoot().string() << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

// Exit codes: 2 for a bad command line, a failed install or a failed script, 1 for --check-content
// with problems, 0 for a normal end; the two picture tools return their own. Modes are tested in
// turn and the first one returns, so --help wins over --version and --contact-sheets over
// --screenshot-dolls.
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
    // Has to come before the modes below, which work on the content. Without an installed folder
    // Resolve hands back the root already in force.
    if (!options.contentDir.empty()) {
        engine::Resources::SetContentRoot(options.contentDir);
    } else {
        // An installed game finds its content under its own prefix.
        engine::Resources::SetContentRoot(ContentLocation::Resolve(
            ContentLocation::RunningExecutable(), engine::Resources::ContentRoot()));
    }
    if (options.checkContent) return CheckContent();
    if (!options.contactSheets.empty()) {
        engine::SdlRenderBackend backend;
        return DollContactSheets::Run(
            options.contactSheets,
            [&backend](const engine::DisplayList& list, const std::filesystem::path& file) {
                return backend.SaveScreenshot(list, file, static_cast<int>(list.canvasWidth),
                                              static_cast<int>(list.canvasHeight));
            });
    }
    if (!options.screenshotDolls.empty()) {
        engine::SdlRenderBackend backend;
        return DollScreenshots::Run(
            options.screenshotDolls,
            [&backend](const engine::DisplayList& list, const std::filesystem::path& file) {
                return backend.SaveScreenshot(list, file, static_cast<int>(list.canvasWidth),
                                              static_cast<int>(list.canvasHeight));
            });
    }
    std::string dataDir = options.dataDir.empty() ? CommandLine::DefaultDataDir() : options.dataDir;

    engine::EngineOptions engineOptions;
    engineOptions.seed = options.seed.value_or(0);
    // Virtual needs both options: a script in a window, or a headless run without a script, keeps
    // the real clock.
    engineOptions.clockMode = options.headless && !options.script.empty()
                                  ? engine::DeviceClock::Mode::Virtual
                                  : engine::DeviceClock::Mode::Real;
    engineOptions.store = GameSetup::OpenProfileStore(dataDir);
    engine::Engine engine(std::move(engineOptions));
    // The clock belongs to the engine, so this text is checked here and not in Parse. Setting it
    // before Install lets the game's set-up see the chosen time.
    if (!options.clock.empty() && !engine.clock().SetLocalIso(options.clock)) {
        std::cerr << "dollstudio: --clock needs a local time such as 2026-03-05T09:00:00, got \""
                  << options.clock << "\"\n";
        return 2;
    }

    std::unique_ptr<engine::Driver> driver;
    if (!options.script.empty()) driver = std::make_unique<engine::Driver>(engine);
    if (driver) engine::RegisterFrameStatsCommand(*driver);
    // Declared after the engine and the driver, so it is destroyed before them; its destructor may
    // still remove a hook from the engine.
    std::unique_ptr<Frontend> frontend;
    GameSetupOptions setup;
    setup.dataDir = dataDir;
    setup.services.firebase = {dataDir, options.remoteConfig, std::nullopt};
    setup.services.attribution = {dataDir};
    setup.services.adsSandboxFile = options.adsSandbox;
    setup.driver = driver.get();
    // Captures the variable, not its value: the pointer is still null here and is filled after
    // Install. A call before then gets the error text.
    setup.screenshot = [&frontend](const std::string& path) {
        return frontend ? frontend->Screenshot(path)
                        : std::string("no frontend to take a screenshot with");
    };
    // The window opens before scene 0 is built, so it is measured with real text.
    setup.boot = false;
    if (std::string error = GameSetup::Install(engine, setup); !error.empty()) {
        std::cerr << "dollstudio: " << error << "\n";
        return 2;
    }

    engine::StopSignal::Install();

    // Built for headless runs too, since screenshots go through it.
    frontend = std::make_unique<Frontend>(engine, options.headless, options.windowWidth,
                                          options.windowHeight);
    GameSetup::Boot(engine);

    if (driver) {
        // An empty text means success, as with Install. The driver is given standard output, so
        // the error goes to standard error.
        if (std::string error = driver->RunScript(options.script, std::cout); !error.empty()) {
            std::cerr << "dollstudio: " << error << "\n";
            return 2;
        }
        return 0;
    }
    RunRealTime(engine, *frontend);
    return 0;
}
