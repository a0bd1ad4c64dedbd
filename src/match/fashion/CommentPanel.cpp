/*
 * Holds the texts and icons of the comment feed and hands out random picks from them. Awake has to
 * run before GetRandomComment, because the list that method draws from is built there out of one
 * joined text. StartAnimation is separate from the picks: it only sets the panel's first child
 * scrolling.
 */
#include "match/fashion/CommentPanel.h"

#include "dolls/DollUtilities.h"
#include "match/fashion/CommentData.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/RectTransform.h"
#include "ui/UiTween.h"

std::vector<std::string> CommentPanel::Split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        // The last piece has no "#" behind it, so it runs to the end of the text; start then
        // becomes size + 1 and the loop ends. "a##b" gives "a" and "b".
        std::size_t end = text.find('#', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void CommentPanel::Awake() {
    // Text already set on the component wins, and then the resource's icons are not read either.
    if (textDataComments.empty()) {
        if (auto data = engine::Resources::Load<CommentData>(RESOURCE_PATH)) {
            textDataComments = data->textDataComments;
            if (listIconSprites.empty()) listIconSprites = data->listIconSprites;
        }
    }
    listComments = Split(textDataComments);
}

std::string CommentPanel::GetRandomComment() const {
    if (listComments.empty()) return {};
    return listComments[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(listComments.size())))];
}

std::string CommentPanel::GetRandomReactionCount() {
    return std::to_string(engine::Random::Range(100, 999));
}

std::string CommentPanel::GetRandomIcon() const {
    if (listIconSprites.empty()) return {};
    return listIconSprites[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(listIconSprites.size())))];
}

std::vector<std::string> CommentPanel::GetShuffleSprites() const {
    std::vector<std::string> copy = listIconSprites;
    DollUtilities::Shuffle(copy);
    return copy;
}

void CommentPanel::StartAnimation() {
    engine::GameObject* first =
        gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    auto* rt = first ? first->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // Without this a second call would leave two endless loops moving the same rect.
    engine::KillTweensOf(rt);
    engine::DOAnchorPosY(*rt, 0.0f, SCROLL_SECONDS).SetEase(engine::Ease::Linear).SetLoops(-1);
}
