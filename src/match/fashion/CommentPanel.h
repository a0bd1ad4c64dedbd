// CommentPanel: the comment feed shown while the looks are judged. Its
// comments come from one authored text split at "#"; each ReactionCell of
// the feed draws a comment, a reaction count and reaction icons, and drifts
// up the feed on a loop.
#pragma once

#include <string>
#include <vector>

#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class RectTransform;
}

class ReactionCell;

class CommentPanel : public engine::Component {
public:
    static constexpr const char* RESOURCE_PATH = "Match/Comments";
    static constexpr float SCROLL_SECONDS = 15.0f;

    std::string textDataComments;
    std::string singleLineBG = "Match/Judge/comment_single";
    std::string multiLineBG = "Match/Judge/comment_multi";
    std::vector<std::string> listIconSprites;
    std::vector<std::string> listComments;
    std::vector<engine::Ref<ReactionCell>> cells;

    // Splits the text at "#"; empty pieces are left out.
    void Awake() override;
    static std::vector<std::string> Split(const std::string& text);
    // A uniform pick ("" with no comments); backslash-n pairs stay as they are.
    std::string GetRandomComment() const;
    // A uniform count from 100 to 998, as text.
    static std::string GetRandomReactionCount();
    std::string GetRandomIcon() const;
    std::vector<std::string> GetShuffleSprites() const;
    void StartAnimation();
};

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
