// ContentCheck: loads every content file the game can ask for and reports
// what is missing or malformed, naming the file and the field. The binary's
// --check-content mode and the tests run it, so broken content never ships.
#pragma once

#include <string>
#include <vector>

#include "core/ContentProblem.h"

class ContentCheck {
public:
    // Every check, over the content root in use.
    static std::vector<ContentProblem> Run();

    static void CheckTopicsAndCatalogues(std::vector<ContentProblem>& out);
    static void CheckFaceAndDefaultLooks(std::vector<ContentProblem>& out);
    static void CheckAvatarsAndNames(std::vector<ContentProblem>& out);
    static void CheckSpriteIds(std::vector<ContentProblem>& out);

    // "ListSpriteTopics/DecoreConfig" + name, and the two tutorial catalogues.
    static std::vector<std::string> CataloguePaths();
};
