/*
 * Turns resource paths into files, parsed records, runtime pictures and object trees. A record
 * load looks in the cache first; on a miss ReadRecord checks the path, LoadText finds and reads
 * the file, and the parsed result goes to Store. The content root and the runtime sprites are
 * statics of the process, while prefabs and cached records are modules of the current engine, so
 * those calls go through Engine::Get. Nothing here locks, so calls must not overlap between
 * threads.
 */
#include "resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "log/Debug.h"
#include "resources/TextFile.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace engine {

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root = DS_CONTENT_DIR;
    return root;
}

// Prefabs belong to the engine they were registered with, so one test's
// registrations never reach the next.
struct PrefabRegistry {
    explicit PrefabRegistry(Engine&) {}
    std::map<std::string, Resources::PrefabBuilder, std::less<>> builders;
};

std::map<std::string, Resources::PrefabBuilder, std::less<>>& Prefabs() {
    return Engine::Get().Module<PrefabRegistry>().builders;
}

// Maps the full resource path, "Runtime/" included, to the file on disk. Unlike the prefabs, these
// entries are not tied to an engine.
std::map<std::string, std::filesystem::path, std::less<>>& RuntimeSprites() {
    static std::map<std::string, std::filesystem::path, std::less<>> sprites;
    return sprites;
}

// Loaded records live with the engine, so one test's edits to a cached
// catalogue never leak into the next.
struct ResourceCache {
    explicit ResourceCache(Engine&) {}
    std::map<std::string, std::shared_ptr<void>> records;
};

ResourceCache& Cache() {
    return Engine::Get().Module<ResourceCache>();
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& Resources::ContentRoot() {
    return Root();
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string_view part = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // Whole parts are compared, so "a/../b" is refused while "a/..b" passes. Empty parts, as
        // in "a//b", pass too.
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<const char*> exts) {
    if (!IsSafePath(path)) return std::nullopt;
    for (const char* ext : exts) {
        // The extension is appended to the string, not swapped in, so "icon.v2" with ".png"
        // becomes "icon.v2.png".
        std::filesystem::path file = Root() / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::FindSprite(std::string_view path) {
    auto runtime = RuntimeSprites().find(path);
    if (runtime != RuntimeSprites().end()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(runtime->second, ec)) return runtime->second;
        // A registered path whose file is gone gives nothing; the content folder is not tried in
        // its place.
        return std::nullopt;
    }
    return Find(path, {".svg", ".png"});
}

std::string Resources::RegisterRuntimeSprite(std::string_view name, std::filesystem::path file) {
    std::string path = "Runtime/" + std::string(name);
    // A name registered again replaces its earlier file.
    RuntimeSprites()[path] = std::move(file);
    return path;
}

std::optional<std::string> Resources::LoadText(std::string_view path, const char* ext) {
    auto file = Find(path, {ext});
    if (!file) return std::nullopt;
    std::string error;
    auto text = TextFile::Read(*file, error);
    // A file that is not there is left to the caller to report; a warning here means that it was
    // found but could not be read or is over the cap.
    if (!text) Debug::LogWarning("Resources: " + error);
    return text;
}

bool Resources::ReadRecord(std::string_view path,
                           const std::function<bool(std::string_view, std::string_view)>& read) {
    // Find would refuse the path as well; testing it here gives the log its own message instead of
    // "no asset".
    if (!IsSafePath(path)) {
        Debug::LogWarning("Resources: refused the resource path \"" + std::string(path) + "\"");
        return false;
    }
    auto text = LoadText(path);
    if (!text) {
        Debug::LogWarning("Resources: no asset at \"" + std::string(path) + "\" (content/" +
                          std::string(path) + ".json)");
        return false;
    }
    return read(*text, "content/" + std::string(path) + ".json");
}

std::shared_ptr<void> Resources::Cached(const std::string& key) {
    auto& records = Cache().records;
    auto it = records.find(key);
    return it == records.end() ? nullptr : it->second;
}

void Resources::Store(const std::string& key, std::shared_ptr<void> value) {
    Cache().records[key] = std::move(value);
}

void Resources::UnloadUnusedAssets() {
    auto& records = Cache().records;
    // A count of 1 means the cache holds the last reference; a record still held outside stays,
    // edits included, and later loads share it.
    std::erase_if(records, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::ClearCache() {
    Cache().records.clear();
}

void Resources::RegisterPrefab(std::string path, PrefabBuilder builder) {
    Prefabs()[std::move(path)] = std::move(builder);
}

bool Resources::HasPrefab(std::string_view path) {
    return Prefabs().count(path) > 0;
}

GameObject* Resources::Instantiate(std::string_view prefabPath, GameObject* parent) {
    auto it = Prefabs().find(prefabPath);
    // An empty builder counts as missing, since calling an empty std::function throws.
    if (it == Prefabs().end() || !it->second) {
        Debug::LogWarning("Resources: no prefab at \"" + std::string(prefabPath) + "\"");
        return nullptr;
    }
    // A copy: the builder may register prefabs, even its own path again.
    PrefabBuilder builder = it->second;
    return builder(parent);
}

std::vector<std::string> Resources::PrefabPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, builder] : Prefabs()) paths.push_back(path);
    return paths;
}

}  // namespace engine
