// CommentPanel: the comment feed shown while the looks are judged. Its
// comments come from one authored text split at "#"; its ReactionCells draw
// them and drift up the feed.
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
