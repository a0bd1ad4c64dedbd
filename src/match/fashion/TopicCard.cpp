/*
 * Moves a card through a cycle of four steps, where the step number indexes the tables of height,
 * scale and opacity. Advancing tweens the card to the next row of values, while the starting
 * layout writes them directly. Both first pass the step through the same range check, so the table
 * lookups stay in bounds.
 */
#include "match/fashion/TopicCard.h"

#include "runtime/GameObject.h"
#include "tween/Tweens.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"

// An authored step outside 0 to 3, such as 7 or -1, counts as step 0.
int TopicCard::Step() const {
    return currentStep >= 0 && currentStep <= max_step ? currentStep : 0;
}

void TopicCard::OnNextStep() {
    // Step 2 goes to 3, and step 3 wraps to 0.
    currentStep = Step() == max_step ? 0 : Step() + 1;
    auto s = static_cast<std::size_t>(currentStep);
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    if (rt) {
        engine::KillTweensOf(rt);
        // The horizontal place is read once and kept, so the tween changes only the height.
        float x = rt->anchoredPosition().x;
        engine::To<float>(
            rt, [rt] { return rt->anchoredPosition().y; },
            [rt, x](float y) {
                rt->SetAnchoredPosition({x, y});
            },
            listPositionY[s], animation_duration)
            .SetEase(engine::Ease::Linear);
        engine::DOScale(rt->transform(), engine::Vec3{listScale[s], listScale[s], 1.0f},
                        animation_duration)
            .SetEase(engine::Ease::Linear);
    }
    if (currentStep == max_step) gameObject()->SetAsFirstSibling();
    // The fade takes 0.05 s against 0.15 s for the move, so a leaving card is transparent well
    // before it stops.
    if (engine::Image* img = image.get()) {
        engine::KillTweensOf(img);
        engine::To<float>(
            img, [img] { return img->color.a; }, [img](float a) { img->color.a = a; },
            listFadeAlpha[s], FADE_SECONDS)
            .SetEase(engine::Ease::Linear);
    }
}

void TopicCard::UpdateStepView() {
    currentStep = Step();
    auto s = static_cast<std::size_t>(currentStep);
    if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, listPositionY[s]});
        rt->transform().SetLocalScale({listScale[s], listScale[s], 1.0f});
    }
    if (image) image->color.a = listFadeAlpha[s];
}
