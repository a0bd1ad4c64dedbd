#include "dolls/DollsFeature.h"

#include "core/GameRegistry.h"
#include "dolls/DollsContentCheck.h"
#include "dolls/DollPrefab.h"
#include "dolls/dressup/DressUpFeature.h"

void DollsFeature::Register(GameRegistry& registry) {
    registry.AddPrefab(DollPrefab::PATH, &DollPrefab::Build);
    DressUpFeature::Register(registry);
    registry.AddContentCheck("dolls", [](std::vector<ContentProblem>& out) {
        std::vector<ContentProblem> found = DollsContentCheck::Run();
        out.insert(out.end(), found.begin(), found.end());
    });
}
