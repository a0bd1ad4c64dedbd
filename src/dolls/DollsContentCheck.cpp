/*
 * Walks the doll content and adds a problem to a shared ContentCheckRun for each entry that breaks
 * a rule tested here. Run hands one run to the check functions in turn; each loads what it needs,
 * skips content that does not load, and names the file and field of a problem through File and
 * Indexed. The catalogues come from CataloguePaths, which derives them from the topic list, so a
 * new topic brings its catalogue into both the catalogue check and the default look check.
 */
#include "dolls/DollsContentCheck.h"

#include <unordered_set>

#include "core/CoreContentCheck.h"
#include "core/FashionEventConfig.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "dolls/SpriteIds.h"

namespace {

using engine::ContentCheckRun;
using engine::Resources;

// Turns a resource path into the file name shown in a problem: "Config/FaceDecore" becomes
// "content/Config/FaceDecore.json".
std::string File(const std::string& path) {
    return "content/" + path + ".json";
}

std::string Indexed(const std::string& name, std::size_t i) {
    return name + "[" + std::to_string(i) + "]";
}

// The match is exact, so a name that differs in case or spacing does not count as a slot.
bool IsSlotName(const std::string& name) {
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        if (DollItemTypeName(s) == name) return true;
    }
    return false;
}

// The three lists of a catalogue run in parallel: the outer index is the slot, the inner one the
// item. Item i of a slot therefore needs its sprite, icon and lock flag at the same i.
void CheckCatalogue(ContentCheckRun& run, const std::string& path) {
    auto catalogue = run.Load<DollConfigScriptable>(path);
    if (!catalogue) return;
    std::string file = File(path);
    auto slots = static_cast<std::size_t>(DOLL_SLOT_COUNT);
    // The loop below indexes all three lists by slot, so a wrong outer size must end the check
    // here; going on could read past the end of a short list.
    if (catalogue->listDecoreSprites.size() != slots ||
        catalogue->listDecoreIcons.size() != slots || catalogue->listAdLocks.size() != slots) {
        run.Add(file, "listDecoreSprites/listDecoreIcons/listAdLocks",
                "each needs one list per slot (17)");
        return;
    }
    for (std::size_t s = 0; s < slots; ++s) {
        std::string slot = "[" + std::to_string(s) + " " +
                           std::string(DollItemTypeName(static_cast<int>(s))) + "]";
        const auto& sprites = catalogue->listDecoreSprites[s].sprites;
        const auto& icons = catalogue->listDecoreIcons[s].sprites;
        const auto& locks = catalogue->listAdLocks[s].listLockAd;
        if (sprites.empty()) run.Add(file, "listDecoreSprites" + slot, "slot has no items");
        if (icons.size() != sprites.size())
            run.Add(file, "listDecoreIcons" + slot, "icons do not line up with the sprites");
        if (locks.size() != sprites.size()) {
            run.Add(file, "listAdLocks" + slot, "lock flags do not line up with the sprites");
        }
        // Sprites and icons are walked separately, each to its own length, so lists of unequal
        // size are still checked to their ends without overrunning the shorter one.
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            run.Sprite(sprites[i], file, Indexed("listDecoreSprites" + slot + ".sprites", i));
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            std::string field = Indexed("listDecoreIcons" + slot + ".sprites", i);
            run.Sprite(icons[i], file, field);
            // A negative id is how a path that the id table does not hold shows up here.
            if (SpriteIds::IdOf(icons[i]) < 0)
                run.Add(file, field, "icon has no id in Config/SpriteIds");
        }
    }
}

void CheckTopics(ContentCheckRun& run) {
    if (auto topics = run.Load<FashionEventConfigScriptable>(CoreContentCheck::TOPICS)) {
        for (const auto& topic : topics->listFashionEvents) {
            // Backgrounds take two steps: the topic gives the path of a SpriteScriptable, and that
            // object's sprite field gives the image. A bad image is reported against the second
            // file, not the topic list.
            for (const auto& bg : topic.eventBackgroundPaths) {
                if (auto sprite = run.Load<SpriteScriptable>(bg))
                    run.Sprite(sprite->sprite, File(bg), "sprite");
            }
        }
    }
    // Outside the test above, because the tutorial catalogues are listed even when the topic list
    // does not load.
    for (const auto& path : DollsContentCheck::CataloguePaths()) CheckCatalogue(run, path);
}

void CheckFace(ContentCheckRun& run) {
    auto face = run.Load<FaceDecoreScriptable>(DollsContentCheck::FACE);
    if (!face) return;
    std::string file = File(DollsContentCheck::FACE);
    if (face->listModelFacesConfig.empty()) {
        run.Add(file, "listModelFacesConfig", "needs at least one face configuration");
        return;
    }
    // Entry 0 is the one configuration checked; the empty test above keeps this index valid.
    const auto& config = face->listModelFacesConfig[0];
    // An empty list gives one problem, after which the loop has nothing to visit.
    auto checkAll = [&](const std::vector<std::string>& paths, const char* name) {
        if (paths.empty()) run.Add(file, name, "empty");
        for (std::size_t i = 0; i < paths.size(); ++i) run.Sprite(paths[i], file, Indexed(name, i));
    };
    checkAll(config.listPathsMascara, "listPathsMascara");
    checkAll(config.listPathsEyeShadow, "listPathsEyeShadow");
    checkAll(config.listPathsLip, "listPathsLip");
}

// Every default look must draw from every catalogue it can meet.
void CheckDefaultLooks(ContentCheckRun& run) {
    auto looks = run.Load<DefaultModelDecoreScriptable>(DollsContentCheck::DEFAULT_LOOKS);
    if (!looks) return;
    std::string file = File(DollsContentCheck::DEFAULT_LOOKS);
    if (looks->listDefaultModelDecore.empty())
        run.Add(file, "listDefaultModelDecore", "needs a look per model");
    // Loaded once, ahead of the loop over the looks. A catalogue that does not load is left out,
    // so no look is measured against it.
    std::vector<std::shared_ptr<DollConfigScriptable>> catalogues;
    for (const auto& path : DollsContentCheck::CataloguePaths()) {
        if (auto c = run.Load<DollConfigScriptable>(path)) catalogues.push_back(c);
    }
    for (std::size_t m = 0; m < looks->listDefaultModelDecore.size(); ++m) {
        const auto& ids = looks->listDefaultModelDecore[m].listSelectedItems;
        std::string field = Indexed("listDefaultModelDecore", m) + ".listSelectedItems";
        if (ids.size() < static_cast<std::size_t>(DOLL_SLOT_COUNT))
            run.Add(file, field, "shorter than 17");
        for (const auto& c : catalogues) {
            // Bounded by both lengths: a look that is too short is still checked for the slots it
            // has, and a catalogue with missing slots is not overrun.
            for (std::size_t s = 0; s < ids.size() && s < c->listDecoreSprites.size(); ++s) {
                // The size is cast to int so the comparison stays signed and a negative entry
                // passes instead of turning into a huge unsigned number. With 5 sprites in the
                // slot, 0 to 4 pass and 5 is reported.
                if (ids[s] >= static_cast<int>(c->listDecoreSprites[s].sprites.size())) {
                    run.Add(
                        file, Indexed(field, s),
                        "item " + std::to_string(ids[s]) + " is beyond a catalogue's slot list");
                    // Leaves only the slot loop, so a look gives at most one problem per catalogue
                    // and the next catalogue is still tried.
                    break;
                }
            }
        }
    }
}

// The three loads are independent, so one that gives nothing does not stop the others.
void CheckDollParts(ContentCheckRun& run) {
    if (auto hairs = run.Load<DefaultHairsForSkinScriptable>(DollPrefab::DEFAULT_HAIRS)) {
        std::string file = File(DollPrefab::DEFAULT_HAIRS);
        if (hairs->listDefaultHairsForSkin.empty())
            run.Add(file, "listDefaultHairsForSkin", "empty");
        for (std::size_t i = 0; i < hairs->listDefaultHairsForSkin.size(); ++i) {
            run.Sprite(hairs->listDefaultHairsForSkin[i], file,
                       Indexed("listDefaultHairsForSkin", i));
        }
    }
    if (auto layout = run.Load<DollLayoutScriptable>(DollPrefab::LAYOUT)) {
        std::string file = File(DollPrefab::LAYOUT);
        if (layout->canvasWidth <= 0 || layout->canvasHeight <= 0)
            run.Add(file, "canvasWidth/canvasHeight", "not positive");
        for (std::size_t i = 0; i < layout->drawingOrder.size(); ++i) {
            if (!IsSlotName(layout->drawingOrder[i])) {
                run.Add(file, Indexed("drawingOrder", i),
                        "\"" + layout->drawingOrder[i] + "\" is not a slot name");
            }
        }
    }
    // The result is dropped: this file is only loaded, and its entries get no check of their own
    // here.
    run.Load<ListItemScriptable>(DollsContentCheck::AVAILABLE_ITEMS);
}

void CheckSpriteIds(ContentCheckRun& run) {
    auto table = run.Load<SpriteIdTable>(SpriteIds::PATH);
    if (!table) return;
    std::string file = File(SpriteIds::PATH);
    std::unordered_set<int> ids;
    std::unordered_set<std::string> paths;
    for (std::size_t i = 0; i < table->sprites.size(); ++i) {
        const auto& e = table->sprites[i];
        std::string field = Indexed("sprites", i);
        // insert reports false for a value already in the set, so the first use passes and each
        // repeat is reported: ids 4, 7, 4 give one problem, at sprites[2].
        if (!ids.insert(e.id).second)
            run.Add(file, field + ".id", "id " + std::to_string(e.id) + " is used twice");
        if (!paths.insert(e.path).second) run.Add(file, field + ".path", "path listed twice");
    }
}

// Every listed catalogue exists and every top is one of its dress items.
void CheckDressTops(ContentCheckRun& run) {
    auto tops = run.Load<DressTopsScriptable>(DressTopsScriptable::PATH);
    if (!tops) return;
    std::string file = File(DressTopsScriptable::PATH);
    for (std::size_t i = 0; i < tops->catalogues.size(); ++i) {
        const auto& entry = tops->catalogues[i];
        std::string field = Indexed("catalogues", i);
        // Loaded through Resources, with the miss added by hand, so the problem points at the
        // entry that names the catalogue.
        auto catalogue = Resources::Load<DollConfigScriptable>(entry.catalogue);
        if (!catalogue) {
            run.Add(file, field + ".catalogue", "\"" + entry.catalogue + "\" not found");
            continue;
        }
        const auto dress = static_cast<std::size_t>(DollItemType::dress);
        // A catalogue too short to have a dress slot counts as 0 items, which makes each top
        // listed for it a problem.
        std::size_t count = dress < catalogue->listDecoreSprites.size()
                                ? catalogue->listDecoreSprites[dress].sprites.size()
                                : 0;
        for (std::size_t k = 0; k < entry.tops.size(); ++k) {
            if (entry.tops[k] < 0 || static_cast<std::size_t>(entry.tops[k]) >= count)
                run.Add(file, Indexed(field + ".tops", k), "no such dress item");
        }
    }
}

}  // namespace

// Reads the topic list afresh on each call. Topics come first in file order, then the two tutorial
// catalogues, so the result is never empty.
std::vector<std::string> DollsContentCheck::CataloguePaths() {
    std::vector<std::string> paths;
    if (auto topics = Resources::Load<FashionEventConfigScriptable>(CoreContentCheck::TOPICS)) {
        for (const auto& t : topics->listFashionEvents)
            paths.push_back("ListSpriteTopics/DecoreConfig" + t.eventName);
    }
    paths.push_back("ListSpriteTopics/DecoreConfigTutorial");
    paths.push_back("ListSpriteTopics/DecoreConfigTutorial_India");
    return paths;
}

// No check uses the result of another, so their order only decides the order of the problems.
void DollsContentCheck::Run(ContentCheckRun& run) {
    CheckTopics(run);
    CheckFace(run);
    CheckDefaultLooks(run);
    CheckDollParts(run);
    CheckSpriteIds(run);
    CheckDressTops(run);
}

// For callers without a run of their own, such as the check that DollsFeature registers.
std::vector<engine::ContentProblem> DollsContentCheck::Run() {
    ContentCheckRun run;
    Run(run);
    return run.problems();
}
