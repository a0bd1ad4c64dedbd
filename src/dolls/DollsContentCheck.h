// DollsContentCheck: the content the dolls read: each topic's backgrounds and
// catalogue with every sprite and icon it lists, the face and default looks,
// the default hairs, the doll layout, the available items and the sprite ids.
#pragma once

#include <string>
#include <vector>

#include "resources/ContentCheckRun.h"

class DollsContentCheck {
public:
    static constexpr const char* FACE = "Config/FaceDecore";
    static constexpr const char* DEFAULT_LOOKS = "Config/DefaultModelDecore";
    static constexpr const char* AVAILABLE_ITEMS = "Config/ListItemScriptable";

    static std::vector<engine::ContentProblem> Run();
    static void Run(engine::ContentCheckRun& run);

    // "ListSpriteTopics/DecoreConfig" + each topic's name, and the two tutorial catalogues.
    static std::vector<std::string> CataloguePaths();
};
