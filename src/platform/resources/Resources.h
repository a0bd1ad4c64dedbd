// Resources: loads authored content by resource path. A configuration asset
// at path P is content/P.json, read into a record and cached (the cached
// record is shared and may be edited in memory, as the game does with its
// catalogues); a sprite at P is content/P.svg or content/P.png; prefabs are
// builder functions registered under their path with the current engine (they
// go with it). A missing resource gives null and a warning, never a crash.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/Record.h"

namespace engine {

class GameObject;

class Resources {
public:
    // Where content/ is; set by the app (defaults to the source tree's).
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();

    // A resource path is relative, with '/' separators, and never leaves the
    // content folder: "..", absolute paths and backslashes are refused.
    static bool IsSafePath(std::string_view path);
    // The file for a path with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<const char*> exts);
    static std::optional<std::string> LoadText(std::string_view path, const char* ext = ".json");

    template <Record T>
    static std::shared_ptr<T> Load(std::string_view path);

    static std::optional<std::filesystem::path> FindSprite(std::string_view path);

    // Pictures made at run time (a decoded photo, a painted doll) are files
    // outside the content folder; registering one gives it a resource path
    // under "Runtime/" that every sprite user can draw.
    static std::string RegisterRuntimeSprite(std::string_view name, std::filesystem::path file);

    // Prefabs: a builder makes the object tree under parent and returns its root.
    using PrefabBuilder = std::function<GameObject*(GameObject* parent)>;
    static void RegisterPrefab(std::string path, PrefabBuilder builder);
    static bool HasPrefab(std::string_view path);
    static GameObject* Instantiate(std::string_view prefabPath, GameObject* parent = nullptr);
    // Every registered prefab path, sorted.
    static std::vector<std::string> PrefabPaths();

    // Drops cached records no one else holds (the loading bar calls it).
    static void UnloadUnusedAssets();
    // Drops every cached record.
    static void ClearCache();

private:
    static std::shared_ptr<void> Cached(const std::string& key);
    static void Store(const std::string& key, std::shared_ptr<void> value);
    static bool ReadRecord(std::string_view path,
                           const std::function<bool(std::string_view, std::string_view)>& read);
};

}  // namespace engine

#include "json/RecordJson.h"

namespace engine {

template <Record T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    std::string key = std::string(typeid(T).name()) + ":" + std::string(path);
    if (auto hit = Cached(key)) return std::static_pointer_cast<T>(hit);
    auto record = std::make_shared<T>();
    bool ok = ReadRecord(path, [&](std::string_view text, std::string_view name) {
        return FromJson(text, *record, name);
    });
    if (!ok) return nullptr;
    Store(key, record);
    return record;
}

}  // namespace engine
