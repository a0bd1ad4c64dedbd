// GameRegistry: what the features add to the game — scene builders and prefabs
// (popups among them, under "Popups/<name>") by resource path, driver
// commands, content checks, and install steps that run once the engine is
// there (hooks, service seams). Each feature folder fills it from its one
// registration entry (e.g. DollsFeature::Register); the game's set-up then
// installs it into one engine.
//
// Priority of one path: a Fallback (a placeholder screen or popup) gives way
// to any Regular registration of the same path, whichever comes first; of two
// Regular ones the later wins. Features register lowest folder first (core,
// services, dolls, rewards, match, decor, home), so a higher folder may
// replace what a lower one registered, and a real screen replaces its
// placeholder from its own folder without editing the one that made it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ContentProblem.h"
#include "resources/ContentCheckRun.h"
#include "resources/Resources.h"

namespace engine {
class Driver;
class Engine;
}  // namespace engine

class GameRegistry {
public:
    enum class Priority { Fallback, Regular };

    using SceneBuilder = std::function<void()>;
    using PrefabBuilder = engine::Resources::PrefabBuilder;
    using DriverCommands = std::function<void(engine::Driver&, engine::Engine&)>;
    using ContentCheckFn = std::function<void(std::vector<ContentProblem>&)>;
    using InstallStep = std::function<void(engine::Engine&)>;
    // A check that records the files it looks at, so a whole-game run can
    // tell which content files no check covers.
    using ContentRunFn = std::function<void(engine::ContentCheckRun&)>;

    // A scene's builder under its resource path (GameScenes::ALL's paths).
    void AddScene(std::string path, SceneBuilder builder, Priority priority = Priority::Regular);
    void AddPrefab(std::string path, PrefabBuilder builder, Priority priority = Priority::Regular);
    // A popup under "Popups/<fileName>"; withTablet also gives its tablet name
    // ("Popups/tablet_<fileName>") the phone layout, unless a tablet layout
    // is registered too.
    void AddPopup(const std::string& fileName, PrefabBuilder builder,
                  Priority priority = Priority::Regular, bool withTablet = true);
    void AddDriverCommands(DriverCommands commands);
    // `name` says which check it is in reports ("dolls: catalogues").
    void AddContentCheck(std::string name, ContentCheckFn check);
    void AddContentCheck(std::string name, ContentRunFn check);
    void AddInstallStep(InstallStep step);

    // What was registered, for the set-up and for tests that walk it.
    SceneBuilder FindScene(std::string_view path) const;
    bool HasScene(std::string_view path) const;
    std::vector<std::string> ScenePaths() const;
    std::vector<std::string> PrefabPaths() const;
    std::vector<std::string> PopupPaths() const;  // phone and tablet names
    bool IsFallback(std::string_view path) const;

    // Into the current engine: the prefabs into its prefab registry, then the
    // install steps in registration order. Scenes and driver commands are
    // taken by the set-up (it knows the scene table and whether a driver runs).
    void InstallPrefabsAndSteps(engine::Engine& engine) const;
    void RegisterDriverCommands(engine::Driver& driver, engine::Engine& engine) const;
    // Every content check; problems in registration order.
    std::vector<ContentProblem> RunContentChecks() const;
    // The checks registered with a run, into `run`.
    void RunContentChecks(engine::ContentCheckRun& run) const;
    std::vector<std::string> ContentCheckNames() const;

private:
    template <class Builder>
    struct Entry {
        Builder builder;
        Priority priority = Priority::Regular;
    };
    template <class Builder>
    static void Put(std::map<std::string, Entry<Builder>, std::less<>>& into, std::string path,
                    Builder builder, Priority priority);

    std::map<std::string, Entry<SceneBuilder>, std::less<>> scenes_;
    std::map<std::string, Entry<PrefabBuilder>, std::less<>> prefabs_;
    std::vector<std::string> popupPaths_;
    std::vector<DriverCommands> driverCommands_;
    std::vector<std::pair<std::string, ContentCheckFn>> contentChecks_;
    std::vector<std::pair<std::string, ContentRunFn>> contentRunChecks_;
    std::vector<InstallStep> installSteps_;
};
