#include "dolls/ContentCheck.h"

#include <set>
#include <unordered_set>

#include "core/AvatarSpriteConfig.h"
#include "core/FashionEventConfig.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollItemType.h"
#include "dolls/SpriteIds.h"
#include "log/Debug.h"
#include "resources/Resources.h"

namespace {

using engine::Resources;

const char* TOPICS = "Config/FashionEventConfig";
const char* FACE = "Config/FaceDecore";
const char* DEFAULT_LOOKS = "Config/DefaultModelDecore";
const char* AVATARS = "Config/AvatarSpriteConfig";
const char* NAMES = "Config/OpponentNames";

struct OpponentNames {
    std::vector<std::string> names;
    std::string strListNames;
    template <class V>
    void Fields(V& v) {
        v("names", names);
        v("strListNames", strListNames);
    }
};

std::string File(const std::string& path) { return "content/" + path + ".json"; }

// Loads an asset, reporting it (and any warning its reader gave) when broken.
template <class T>
std::shared_ptr<T> LoadChecked(const std::string& path, std::vector<ContentProblem>& out) {
    engine::LogCapture warnings;
    auto asset = Resources::Load<T>(path);
    if (!asset) {
        std::string why = warnings.lines().empty() ? "" : ": " + warnings.lines().front().text;
        out.push_back({File(path), "", "missing or unreadable" + why});
        return nullptr;
    }
    // The reader's field warnings (wrong types) are problems too.
    for (const auto& line : warnings.lines()) {
        if (line.level != engine::LogLevel::Info) out.push_back({File(path), "", line.text});
    }
    return asset;
}

void CheckSprite(const std::string& sprite, const std::string& file, const std::string& field,
                 std::vector<ContentProblem>& out) {
    if (sprite.empty()) {
        out.push_back({file, field, "no sprite given"});
    } else if (!Resources::FindSprite(sprite)) {
        out.push_back({file, field, "sprite \"" + sprite + "\" not found"});
    }
}

void CheckCatalogue(const std::string& path, std::vector<ContentProblem>& out) {
    auto catalogue = LoadChecked<DollConfigScriptable>(path, out);
    if (!catalogue) return;
    std::string file = File(path);
    auto slots = static_cast<std::size_t>(DOLL_SLOT_COUNT);
    if (catalogue->listDecoreSprites.size() != slots || catalogue->listDecoreIcons.size() != slots ||
        catalogue->listAdLocks.size() != slots) {
        out.push_back({file, "listDecoreSprites/listDecoreIcons/listAdLocks", "each needs one list per slot (17)"});
        return;
    }
    for (std::size_t s = 0; s < slots; ++s) {
        std::string slot = "[" + std::to_string(s) + " " + std::string(DollItemTypeName(static_cast<int>(s))) + "]";
        const auto& sprites = catalogue->listDecoreSprites[s].sprites;
        const auto& icons = catalogue->listDecoreIcons[s].sprites;
        const auto& locks = catalogue->listAdLocks[s].listLockAd;
        if (sprites.empty()) out.push_back({file, "listDecoreSprites" + slot, "slot has no items"});
        if (icons.size() != sprites.size()) {
            out.push_back({file, "listDecoreIcons" + slot, "icons do not line up with the sprites"});
        }
        if (locks.size() != sprites.size()) {
            out.push_back({file, "listAdLocks" + slot, "lock flags do not line up with the sprites"});
        }
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            CheckSprite(sprites[i], file, "listDecoreSprites" + slot + ".sprites[" + std::to_string(i) + "]", out);
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            std::string field = "listDecoreIcons" + slot + ".sprites[" + std::to_string(i) + "]";
            CheckSprite(icons[i], file, field, out);
            if (SpriteIds::IdOf(icons[i]) < 0) out.push_back({file, field, "icon has no id in Config/SpriteIds"});
        }
    }
}

}  // namespace

std::vector<std::string> ContentCheck::CataloguePaths() {
    std::vector<std::string> paths;
    if (auto topics = Resources::Load<FashionEventConfigScriptable>(TOPICS)) {
        for (const auto& t : topics->listFashionEvents) paths.push_back("ListSpriteTopics/DecoreConfig" + t.eventName);
    }
    paths.push_back("ListSpriteTopics/DecoreConfigTutorial");
    paths.push_back("ListSpriteTopics/DecoreConfigTutorial_India");
    return paths;
}

void ContentCheck::CheckTopicsAndCatalogues(std::vector<ContentProblem>& out) {
    auto topics = LoadChecked<FashionEventConfigScriptable>(TOPICS, out);
    if (topics) {
        const auto& list = topics->listFashionEvents;
        if (list.size() != 9) out.push_back({File(TOPICS), "listFashionEvents", "needs the nine topics"});
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string field = "listFashionEvents[" + std::to_string(i) + "]";
            if (list[i].eventName.empty()) out.push_back({File(TOPICS), field + ".eventName", "empty"});
            CheckSprite(list[i].eventBannerSprite, File(TOPICS), field + ".eventBannerSprite", out);
            if (list[i].eventBackgroundPaths.empty()) {
                out.push_back({File(TOPICS), field + ".eventBackgroundPaths", "no backgrounds"});
            }
            for (const auto& bg : list[i].eventBackgroundPaths) {
                if (auto sprite = LoadChecked<SpriteScriptable>(bg, out)) {
                    CheckSprite(sprite->sprite, File(bg), "sprite", out);
                }
            }
        }
    }
    for (const auto& path : CataloguePaths()) CheckCatalogue(path, out);
}

void ContentCheck::CheckFaceAndDefaultLooks(std::vector<ContentProblem>& out) {
    if (auto face = LoadChecked<FaceDecoreScriptable>(FACE, out)) {
        if (face->listModelFacesConfig.empty()) {
            out.push_back({File(FACE), "listModelFacesConfig", "needs at least one face configuration"});
        } else {
            const auto& config = face->listModelFacesConfig[0];
            auto checkAll = [&](const std::vector<std::string>& paths, const char* name) {
                if (paths.empty()) out.push_back({File(FACE), name, "empty"});
                for (std::size_t i = 0; i < paths.size(); ++i) {
                    CheckSprite(paths[i], File(FACE), std::string(name) + "[" + std::to_string(i) + "]", out);
                }
            };
            checkAll(config.listPathsMascara, "listPathsMascara");
            checkAll(config.listPathsEyeShadow, "listPathsEyeShadow");
            checkAll(config.listPathsLip, "listPathsLip");
        }
    }
    auto looks = LoadChecked<DefaultModelDecoreScriptable>(DEFAULT_LOOKS, out);
    if (!looks) return;
    if (looks->listDefaultModelDecore.empty()) {
        out.push_back({File(DEFAULT_LOOKS), "listDefaultModelDecore", "needs a look per model"});
    }
    // Every default look must draw from every catalogue it can meet.
    std::vector<std::shared_ptr<DollConfigScriptable>> catalogues;
    for (const auto& path : CataloguePaths()) {
        if (auto c = Resources::Load<DollConfigScriptable>(path)) catalogues.push_back(c);
    }
    for (std::size_t m = 0; m < looks->listDefaultModelDecore.size(); ++m) {
        const auto& ids = looks->listDefaultModelDecore[m].listSelectedItems;
        std::string field = "listDefaultModelDecore[" + std::to_string(m) + "].listSelectedItems";
        if (ids.size() < static_cast<std::size_t>(DOLL_SLOT_COUNT)) out.push_back({File(DEFAULT_LOOKS), field, "shorter than 17"});
        for (const auto& c : catalogues) {
            for (std::size_t s = 0; s < ids.size() && s < c->listDecoreSprites.size(); ++s) {
                if (ids[s] >= static_cast<int>(c->listDecoreSprites[s].sprites.size())) {
                    out.push_back({File(DEFAULT_LOOKS), field + "[" + std::to_string(s) + "]",
                                   "item " + std::to_string(ids[s]) + " is beyond a catalogue's slot list"});
                    break;
                }
            }
        }
    }
}

void ContentCheck::CheckAvatarsAndNames(std::vector<ContentProblem>& out) {
    if (auto avatars = LoadChecked<AvatarSpriteConfigScriptable>(AVATARS, out)) {
        if (avatars->avatarIcons.empty()) out.push_back({File(AVATARS), "avatarIcons", "empty"});
        if (avatars->avatarBackgrounds.empty()) out.push_back({File(AVATARS), "avatarBackgrounds", "empty"});
        for (std::size_t i = 0; i < avatars->avatarIcons.size(); ++i) {
            CheckSprite(avatars->avatarIcons[i], File(AVATARS), "avatarIcons[" + std::to_string(i) + "]", out);
        }
        for (std::size_t i = 0; i < avatars->avatarBackgrounds.size(); ++i) {
            CheckSprite(avatars->avatarBackgrounds[i], File(AVATARS), "avatarBackgrounds[" + std::to_string(i) + "]", out);
        }
    }
    if (auto names = LoadChecked<OpponentNames>(NAMES, out)) {
        if (names->names.empty()) out.push_back({File(NAMES), "names", "empty"});
    }
}

void ContentCheck::CheckSpriteIds(std::vector<ContentProblem>& out) {
    auto table = LoadChecked<SpriteIdTable>(SpriteIds::PATH, out);
    if (!table) return;
    std::unordered_set<int> ids;
    std::unordered_set<std::string> paths;
    for (std::size_t i = 0; i < table->sprites.size(); ++i) {
        const auto& e = table->sprites[i];
        std::string field = "sprites[" + std::to_string(i) + "]";
        if (!ids.insert(e.id).second) out.push_back({File(SpriteIds::PATH), field + ".id", "id " + std::to_string(e.id) + " is used twice"});
        if (!paths.insert(e.path).second) out.push_back({File(SpriteIds::PATH), field + ".path", "path listed twice"});
    }
}

std::vector<ContentProblem> ContentCheck::Run() {
    std::vector<ContentProblem> out;
    CheckTopicsAndCatalogues(out);
    CheckFaceAndDefaultLooks(out);
    CheckAvatarsAndNames(out);
    CheckSpriteIds(out);
    return out;
}
