#include "dolls/SpriteIds.h"

#include <unordered_map>

#include "resources/Resources.h"
#include "runtime/Engine.h"

namespace {

// The table as a lookup, built once per engine from the loaded asset.
struct SpriteIdIndex {
    explicit SpriteIdIndex(engine::Engine&) {
        if (auto table = engine::Resources::Load<SpriteIdTable>(SpriteIds::PATH)) {
            for (const auto& e : table->sprites) ids.emplace(e.path, e.id);
        }
    }
    std::unordered_map<std::string, int> ids;
};

}  // namespace

int SpriteIds::IdOf(std::string_view spritePath) {
    const auto& ids = engine::Engine::Get().Module<SpriteIdIndex>().ids;
    auto it = ids.find(std::string(spritePath));
    return it == ids.end() ? -1 : it->second;
}
