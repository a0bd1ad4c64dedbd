#include "dolls/DollsFeature.h"

#include "core/GameRegistry.h"
#include "dolls/DollsContentCheck.h"
#include "dolls/DollPrefab.h"
#include "dolls/premium/WardrobeContentCheck.h"
#include "dolls/wardrobe/WardrobePopup.h"

void DollsFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(DollPrefab::PATH, &DollPrefab::Build);
    // Wardrobe, saved dolls, model choice, premium dolls and the gift.
    registry.AddPopup(WardrobePopup::POPUP_FILE, &WardrobePopup::Build);
    registry.AddContentCheck("premium dolls and wardrobe art", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = WardrobeContentCheck::Run();
        out.insert(out.end(), found.begin(), found.end());
    });
    registry.AddContentCheck("dolls", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = DollsContentCheck::Run();
        out.insert(out.end(), found.begin(), found.end());
    });
}
