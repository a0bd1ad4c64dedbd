/*
 * Turns the authored path lists into sprite lists for the face layers. The three getters fill
 * their own list on first use and return a reference to it; clearing the lists makes the next call
 * look the paths up again.
 */
#include "dolls/DollCatalogue.h"

#include "resources/Resources.h"

namespace {

const std::vector<std::string>& Cached(std::vector<std::string>& cache,
                                       const std::vector<std::string>& paths) {
    if (cache.empty()) cache = ModelFaceTransformConfig::GetListSprites(paths);
    return cache;
}

}  // namespace

std::vector<std::string> ModelFaceTransformConfig::GetListSprites(
    const std::vector<std::string>& listPaths) {
    std::vector<std::string> sprites;
    sprites.reserve(listPaths.size());
    for (const auto& path : listPaths) {
        // A blank keeps the positions aligned: if the second of three paths finds nothing, the
        // third stays at index 2.
        sprites.push_back(engine::Resources::FindSprite(path) ? path : std::string());
    }
    return sprites;
}

const std::vector<std::string>& ModelFaceTransformConfig::GetCacheListSpriteMascara() {
    return Cached(listSpritesMascara, listPathsMascara);
}

const std::vector<std::string>& ModelFaceTransformConfig::GetCacheListSpriteEyeShadow() {
    return Cached(listSpritesEyeShadow, listPathsEyeShadow);
}

const std::vector<std::string>& ModelFaceTransformConfig::GetCacheListSpriteLip() {
    return Cached(listSpritesLip, listPathsLip);
}

void ModelFaceTransformConfig::ClearCache() {
    listSpritesMascara.clear();
    listSpritesEyeShadow.clear();
    listSpritesLip.clear();
}
