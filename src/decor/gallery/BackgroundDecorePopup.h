// BackgroundDecorePopup: the decor view's background popup — ten background
// slots, each a reusable composition of a background and items. A tap lays
// the slot under the dolls of the current photo; Edit opens the slot on its
// own in background-edit mode. Slots other than the first are unlocked by a
// rewarded video.
#pragma once

#include "decor/gallery/DecorePopup.h"

class BackgroundDecorePopup : public DecorePopup {
public:
    static constexpr const char* NAME = "BackgroundDecorePopup";

    static BackgroundDecorePopup* Build(engine::GameObject* parent);

    // Opens it, with the cards drawn from the slots as they are now.
    void Show();
    void Start() override {}
    void OnEnable() override {}
    void Rebuild() override;
    void OnCardTapped(int imageId) override;
    void OnEditTapped(int imageId);
};
