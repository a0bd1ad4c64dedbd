// ReactionCell: one comment of the judging feed. It draws a random comment
// of its CommentPanel with a reaction count and reaction icons, sizes its
// background to one or two lines, and drifts up the feed on a loop.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class RectTransform;
}

class CommentPanel;

class ReactionCell : public engine::Component {
public:
    static constexpr float single_line_height = 100.0f;
    static constexpr float multi_line_height = 135.0f;
    static constexpr float animation_delay = 0.4f;
    static constexpr float target_position_y = 380.0f;
    static constexpr float init_position_y = -570.0f;
    static constexpr float move_duration = 4.0f;

    float moveDeplay = 1.0f;
    engine::Ref<CommentPanel> commentPanel;
    engine::Ref<engine::RectTransform> textComment;  // holds the Text
    engine::Ref<engine::RectTransform> textReactionCount;
    engine::Ref<engine::RectTransform> imageBackground;
    std::vector<engine::Ref<engine::RectTransform>> listIconReact;
    std::vector<engine::Ref<engine::RectTransform>> listIconFloating;
    std::string comment;

    void OnEnable() override;
    void ReloadData();
    void ApplyData();
    // The comment with every backslash-n pair made a line break.
    static std::string WithLineBreaks(const std::string& comment);
    void UpdateBackgroundHeight(const std::string& text);
    void StartMove();
    void EnableFloatingIcons();

private:
    int run_ = 0;
};
