#include "dolls/tutorial/TutorialContentCheck.h"

#include <string>
#include <vector>

#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialPanel.h"

namespace {

struct ArtList {
    std::vector<std::string> sprites;
    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

}  // namespace

void TutorialContentCheck::Run(engine::ContentCheckRun& run) {
    const std::string file = std::string("content/") + MANIFEST + ".json";
    if (auto list = run.Load<ArtList>(MANIFEST)) {
        if (list->sprites.empty()) run.Add(file, "sprites", "empty");
        for (std::size_t i = 0; i < list->sprites.size(); ++i)
            run.Sprite(list->sprites[i], file, "sprites[" + std::to_string(i) + "]");
    }
    for (const char* sprite : {TutorialPanel::HAND_SPRITE, TutorialPanel::ARROW_SPRITE,
                               TutorialPanel::BUBBLE_SPRITE, TutorialBlur::FRAME_SPRITE})
        run.Sprite(sprite, "src/dolls/tutorial/TutorialPanel.h", sprite);
}
