/*
 * Collects registrations first and hands them to an engine later. Scenes, prefabs and popups go
 * through Put, which settles clashes over one path, while commands, checks and install steps are
 * appended to lists, so adding one twice runs it twice. Prefabs and steps reach an engine only
 * through InstallPrefabsAndSteps, so whatever is registered after that call is absent until it is
 * called again. Scenes are not installed here; a caller fetches their builders with FindScene.
 */
#include "core/GameRegistry.h"

#include <algorithm>

#include "core/popups/CachePopup.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

// Only a Fallback arriving after a Regular is dropped. A Fallback after a Fallback replaces it, as
// does a Regular after either kind.
template <class Builder>
void GameRegistry::Put(std::map<std::string, Entry<Builder>, std::less<>>& into, std::string path,
                       Builder builder, Priority priority) {
    auto it = into.find(path);
    if (it != into.end() && priority == Priority::Fallback &&
        it->second.priority == Priority::Regular) {
        return;  // the real one stays
    }
    // The path is moved only here, after the lookup above has finished with it.
    into[std::move(path)] = Entry<Builder>{std::move(builder), priority};
}

void GameRegistry::AddScene(std::string path, SceneBuilder builder, Priority priority) {
    Put(scenes_, std::move(path), std::move(builder), priority);
}

void GameRegistry::AddPrefab(std::string path, PrefabBuilder builder, Priority priority) {
    Put(prefabs_, std::move(path), std::move(builder), priority);
}

void GameRegistry::AddPopup(const std::string& fileName, PrefabBuilder builder, Priority priority,
                            bool withTablet) {
    const std::string phone = std::string(CachePopup::PREFAB_FOLDER) + fileName;
    AddPrefab(phone, std::move(builder), priority);
    // Registering a popup again may replace its builder but must not list its path twice.
    if (std::find(popupPaths_.begin(), popupPaths_.end(), phone) == popupPaths_.end())
        popupPaths_.push_back(phone);
    if (!withTablet) return;
    const std::string tablet =
        std::string(CachePopup::PREFAB_FOLDER) + CachePopup::TABLET_PREFIX + fileName;
    // Looked up when built, so the phone layout that wins is the one used.
    AddPrefab(
        tablet,
        [phone](engine::GameObject* parent) {
            return engine::Resources::Instantiate(phone, parent);
        },
        Priority::Fallback);
    // Listed even when an earlier Regular tablet layout made Put drop the fallback, since the path
    // exists either way.
    if (std::find(popupPaths_.begin(), popupPaths_.end(), tablet) == popupPaths_.end())
        popupPaths_.push_back(tablet);
}

void GameRegistry::AddDriverCommands(DriverCommands commands) {
    driverCommands_.push_back(std::move(commands));
}

void GameRegistry::AddContentCheck(std::string name, ContentRunFn check) {
    contentRunChecks_.emplace_back(std::move(name), std::move(check));
}

// The overload is chosen by the check's parameter type, and each kind has its own list.
void GameRegistry::AddContentCheck(std::string name, ContentCheckFn check) {
    contentChecks_.emplace_back(std::move(name), std::move(check));
}

void GameRegistry::AddInstallStep(InstallStep step) {
    installSteps_.push_back(std::move(step));
}

// An unknown path gives an empty function; test it before calling, because invoking an empty
// std::function throws.
GameRegistry::SceneBuilder GameRegistry::FindScene(std::string_view path) const {
    auto it = scenes_.find(path);
    return it == scenes_.end() ? SceneBuilder{} : it->second.builder;
}

bool GameRegistry::HasScene(std::string_view path) const {
    return scenes_.count(path) > 0;
}

std::vector<std::string> GameRegistry::ScenePaths() const {
    // Paths come out sorted, as the map keeps them, not in registration order.
    std::vector<std::string> paths;
    for (const auto& [path, entry] : scenes_) paths.push_back(path);
    return paths;
}

std::vector<std::string> GameRegistry::PrefabPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : prefabs_) paths.push_back(path);
    return paths;
}

std::vector<std::string> GameRegistry::PopupPaths() const {
    return popupPaths_;
}

// Scenes are looked up before prefabs. An unknown path answers false, just as a Regular one does.
bool GameRegistry::IsFallback(std::string_view path) const {
    if (auto it = scenes_.find(path); it != scenes_.end())
        return it->second.priority == Priority::Fallback;
    if (auto it = prefabs_.find(path); it != prefabs_.end())
        return it->second.priority == Priority::Fallback;
    return false;
}

void GameRegistry::InstallPrefabsAndSteps(engine::Engine& engine) const {
    // The prefab registry is the current engine's; it must be this one.
    if (&engine::Engine::Get() != &engine) {
        engine::Debug::LogError(
            "GameRegistry: installing into an engine that is not the current one");
        return;
    }
    // Prefabs go in before the steps, so a step can already instantiate them.
    for (const auto& [path, entry] : prefabs_)
        engine::Resources::RegisterPrefab(path, entry.builder);
    for (const InstallStep& step : installSteps_) step(engine);
}

void GameRegistry::RegisterDriverCommands(engine::Driver& driver, engine::Engine& engine) const {
    for (const DriverCommands& commands : driverCommands_) commands(driver, engine);
}

std::vector<ContentProblem> GameRegistry::RunContentChecks() const {
    std::vector<ContentProblem> problems;
    for (const auto& [name, check] : contentChecks_) check(problems);
    // These checks report into a run of their own, and their problems are appended after those of
    // the plain checks.
    engine::ContentCheckRun run;
    RunContentChecks(run);
    problems.insert(problems.end(), run.problems().begin(), run.problems().end());
    return problems;
}

void GameRegistry::RunContentChecks(engine::ContentCheckRun& run) const {
    for (const auto& [name, check] : contentRunChecks_) check(run);
}

// Names follow the order in which RunContentChecks() runs the checks.
std::vector<std::string> GameRegistry::ContentCheckNames() const {
    std::vector<std::string> names;
    for (const auto& [name, check] : contentChecks_) names.push_back(name);
    for (const auto& [name, check] : contentRunChecks_) names.push_back(name);
    return names;
}
