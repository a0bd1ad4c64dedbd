// VideoQuestion: the body both video questions share — the video picture,
// the question and a Watch / decline pair on the bottom edge.
#pragma once

#include <functional>
#include <string>

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

class VideoQuestion {
public:
    struct Parts {
        engine::Text* message = nullptr;
        engine::Button* no = nullptr;  // the decline button, wired by the popup
    };
    static Parts Build(engine::RectTransform* body, const std::string& question,
                       const std::string& declineLabel, std::function<void()> onWatch);
};
