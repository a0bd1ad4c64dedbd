#include "match/fashion/CommentPanel.h"

#include "dolls/DollUtilities.h"
#include "match/fashion/CommentData.h"
#include "resources/Resources.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiTween.h"

namespace {

engine::Text* TextOf(const engine::Ref<engine::RectTransform>& rt) {
    return rt ? rt->gameObject()->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::RectTransform>& rt) {
    return rt ? rt->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

std::vector<std::string> CommentPanel::Split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('#', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

void CommentPanel::Awake() {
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
    engine::KillTweensOf(rt);
    engine::DOAnchorPosY(*rt, 0.0f, SCROLL_SECONDS).SetEase(engine::Ease::Linear).SetLoops(-1);
}

std::string ReactionCell::WithLineBreaks(const std::string& comment) {
    std::string out;
    for (std::size_t i = 0; i < comment.size(); ++i) {
        if (comment[i] == '\\' && i + 1 < comment.size() && comment[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += comment[i];
        }
    }
    return out;
}

void ReactionCell::OnEnable() {
    ReloadData();
    StartMove();
}

void ReactionCell::ReloadData() {
    if (commentPanel) comment = WithLineBreaks(commentPanel->GetRandomComment());
    ApplyData();
}

void ReactionCell::ApplyData() {
    if (engine::Text* t = TextOf(textComment)) t->text = comment;
    if (engine::Text* t = TextOf(textReactionCount))
        t->text = CommentPanel::GetRandomReactionCount();
    std::vector<std::string> icons =
        commentPanel ? commentPanel->GetShuffleSprites() : std::vector<std::string>{};
    for (std::size_t i = 0; i < listIconReact.size(); ++i)
        if (engine::Image* img = ImageOf(listIconReact[i]))
            img->sprite = i < icons.size() ? icons[i] : std::string();
    for (auto& f : listIconFloating) {
        if (engine::Image* img = ImageOf(f))
            img->sprite = icons.empty() ? std::string() : icons.front();
        if (f) f->gameObject()->SetActive(false);
    }
    UpdateBackgroundHeight(comment);
}

void ReactionCell::UpdateBackgroundHeight(const std::string& text) {
    bool multi = text.find('\n') != std::string::npos;
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (rt) rt->SetSizeDelta({rt->sizeDelta().x, multi ? multi_line_height : single_line_height});
    if (engine::Image* bg = ImageOf(imageBackground); bg && commentPanel)
        bg->sprite = multi ? commentPanel->multiLineBG : commentPanel->singleLineBG;
}

void ReactionCell::StartMove() {
    int run = ++run_;
    engine::Ref<ReactionCell> self(this);
    for (std::size_t i = 0; i < listIconFloating.size(); ++i) {
        Invoke(
            [self, run, i] {
                if (self && self->run_ == run && self->listIconFloating[i])
                    self->listIconFloating[i]->gameObject()->SetActive(true);
            },
            animation_delay * static_cast<float>(i + 1));
    }
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::KillTweensOf(rt);
    rt->SetAnchoredPosition({rt->anchoredPosition().x, init_position_y});
    engine::DOAnchorPosY(*rt, target_position_y, move_duration)
        .SetDelay(moveDeplay)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1);
}

void ReactionCell::EnableFloatingIcons() {
    for (auto& f : listIconFloating)
        if (f) f->gameObject()->SetActive(true);
}
