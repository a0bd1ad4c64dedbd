/*
 * Fills one feed cell and sets it moving. Enabling the cell first picks a comment and writes
 * texts, icons and background, which also hides the floating icons, then starts the timers that
 * reveal those icons and the looping upward tween. That order matters, since filling the cell
 * after the reveal would hide the icons again. The panel and the widgets are optional, and missing
 * ones are skipped.
 */
#include "match/fashion/ReactionCell.h"

#include "match/fashion/CommentPanel.h"

#include "runtime/GameObject.h"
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

std::string ReactionCell::WithLineBreaks(const std::string& comment) {
    std::string out;
    for (std::size_t i = 0; i < comment.size(); ++i) {
        // The two typed characters backslash and n become one line break, so a\nb shrinks from
        // four characters to three. A backslash at the very end has no partner and is copied as it
        // is.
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
    // With fewer icons than slots, the surplus slots get an empty sprite name instead of reading
    // past the list.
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
    // Each start takes a new number, so reveal timers left from an earlier enable see a mismatch
    // and do nothing.
    int run = ++run_;
    engine::Ref<ReactionCell> self(this);
    // The reveals are staggered: with a 0.4 s step, three icons appear at 0.4, 0.8 and 1.2 s.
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
    // The endless loop of an earlier start must end before the position is reset, or two tweens
    // would drive the same cell.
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
