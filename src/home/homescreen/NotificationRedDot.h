// NotificationRedDot: a home button's red dot, shown exactly while its
// condition holds — login: not signed in today; spin: a spin ticket left;
// wardrobe: a new skin; shop: a shop page not seen since it changed; quest:
// its enable flag, which nothing sets yet. It looks again when it starts,
// when its value is stored, and whenever the popups over home close.
#pragma once

#include "runtime/Component.h"

namespace engine {
class RectTransform;
}

class NotificationRedDot : public engine::Component {
public:
    enum class Kind { Login, Spin, Wardrobe, Shop, Quest };

    Kind kind = Kind::Spin;
    bool questEnabled = false;

    // A dot at the top-right of `button`.
    static NotificationRedDot* Add(engine::RectTransform* button, Kind kind);
    // Whether `kind`'s condition holds now.
    static bool ShouldShow(Kind kind, bool questEnabled = false);

    void Awake() override;
    void Start() override { Refresh(); }
    void Refresh();

private:
    engine::GameObject* dot_ = nullptr;
};
