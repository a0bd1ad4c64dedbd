/*
 * Compares the premium doll catalogue with the topics' sprite catalogues and the art on disk, and
 * records each mismatch in a ContentCheckRun instead of stopping at the first. CheckDolls goes
 * first, then the folder loop hands the files it finds to the run. One Run adds to a run the
 * caller owns, so its results can be gathered with others; the one without arguments makes its own
 * run and returns the problems.
 */
#include "dolls/premium/WardrobeContentCheck.h"

#include <filesystem>
#include <set>

#include "core/FashionEventConfig.h"
#include "dolls/DollCatalogue.h"
#include "dolls/DollItemType.h"
#include "dolls/premium/PremiumDollCatalogue.h"
#include "resources/Resources.h"

namespace {

const std::string FILE_NAME = std::string("content/") + PremiumDollCatalogue::PATH + ".json";

// The index goes into the field name, so a bad third entry of signinCycle is reported as
// "signinCycle[2]". An empty list passes.
void CheckList(engine::ContentCheckRun& run, const PremiumDollCatalogue& catalogue,
               const std::vector<int>& ids, const char* field) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!catalogue.Find(ids[i]))
            run.Add(FILE_NAME, std::string(field) + "[" + std::to_string(i) + "]",
                    "no premium doll " + std::to_string(ids[i]));
    }
}

void CheckDolls(engine::ContentCheckRun& run) {
    auto catalogue = run.Load<PremiumDollCatalogue>(PremiumDollCatalogue::PATH);
    if (!catalogue) return;
    auto topics =
        engine::Resources::Load<FashionEventConfigScriptable>("Config/FashionEventConfig");
    // insert() reports false for an id already in the set, so the problem lands on the later of
    // two dolls that share one.
    std::set<int> ids;
    int halloween = 0;
    for (std::size_t d = 0; d < catalogue->premiumDolls.size(); ++d) {
        const PremiumDollScriptable& doll = catalogue->premiumDolls[d];
        const std::string field = "premiumDolls[" + std::to_string(d) + "]";
        if (!ids.insert(doll.characterId).second)
            run.Add(FILE_NAME, field + ".characterId", "used twice");
        halloween += doll.isHalloween ? 1 : 0;
        // The message spells the number out, so it has to be edited by hand whenever
        // DOLL_SLOT_COUNT changes.
        if (doll.itemIds.size() < static_cast<std::size_t>(DOLL_SLOT_COUNT))
            run.Add(FILE_NAME, field + ".itemIds", "shorter than 17");
        if (!topics || doll.characterTopicId < 0 ||
            static_cast<std::size_t>(doll.characterTopicId) >= topics->listFashionEvents.size()) {
            run.Add(FILE_NAME, field + ".characterTopicId", "no such topic");
        } else {
            const std::string path =
                "ListSpriteTopics/DecoreConfig" +
                topics->listFashionEvents[static_cast<std::size_t>(doll.characterTopicId)]
                    .eventName;
            if (auto items = engine::Resources::Load<DollConfigScriptable>(path)) {
                // Stops at the shorter of the two lists, so a look already reported as too short
                // is not read past its end.
                for (std::size_t s = 0;
                     s < doll.itemIds.size() && s < items->listDecoreSprites.size(); ++s) {
                    if (s == static_cast<std::size_t>(DollItemType::skin))
                        continue;  // a model index
                    // With 5 sprites in a slot, ids 0 to 4 pass and 5 is reported. The size is
                    // cast to int so that a negative id compares as smaller and passes; compared
                    // as unsigned, -1 would become a huge number and be reported.
                    if (doll.itemIds[s] >=
                        static_cast<int>(items->listDecoreSprites[s].sprites.size()))
                        run.Add(FILE_NAME, field + ".itemIds[" + std::to_string(s) + "]",
                                "beyond the topic's catalogue");
                }
            }
        }
        for (std::size_t i = 0; i < doll.rewardItemsSprite.size(); ++i)
            run.Sprite(doll.rewardItemsSprite[i], FILE_NAME,
                       field + ".rewardItemsSprite[" + std::to_string(i) + "]");
        if (doll.rewardItems.size() != doll.rewardItemsSprite.size())
            run.Add(FILE_NAME, field + ".rewardItems", "does not line up with rewardItemsSprite");
    }
    if (halloween == 0) run.Add(FILE_NAME, "premiumDolls", "no halloween doll");
    CheckList(run, *catalogue, catalogue->wardrobeCells, "wardrobeCells");
    CheckList(run, *catalogue, catalogue->signinCycle, "signinCycle");
    CheckList(run, *catalogue, catalogue->giftDolls, "giftDolls");
}

}  // namespace

const std::vector<const char*>& WardrobeContentCheck::ArtFolders() {
    static const std::vector<const char*> folders = {"Wardrobe", "SavedDolls", "Models",
                                                     "Gift",     "Signin",     "Shop"};
    return folders;
}

void WardrobeContentCheck::Run(engine::ContentCheckRun& run) {
    CheckDolls(run);
    const std::filesystem::path& root = engine::Resources::ContentRoot();
    for (const char* folder : ArtFolders()) {
        // With an error code to fill, is_directory answers false for a missing folder instead of
        // throwing, and the loop goes on to the next one.
        std::error_code ec;
        if (!std::filesystem::is_directory(root / folder, ec)) {
            run.Add(std::string("content/") + folder, "", "art folder missing");
            continue;
        }
        for (const auto& entry : std::filesystem::directory_iterator(root / folder, ec)) {
            // Subfolders are not entered. The path is made relative to the content root with
            // forward slashes on every platform, as in "Gift/box.png".
            if (entry.is_regular_file())
                run.Picture(entry.path().lexically_relative(root).generic_string());
        }
    }
}

std::vector<ContentProblem> WardrobeContentCheck::Run() {
    engine::ContentCheckRun run;
    Run(run);
    return run.problems();
}
