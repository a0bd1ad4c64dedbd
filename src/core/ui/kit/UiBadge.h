// UiBadge: the red mark on a button — a count badge ("3") or a plain
// notification dot. It hides itself when there is nothing to show.
//   UiBadge* dot = UiBadge::Dot(spinButton, "NotiDot");
//   dot->SetCount(UserData::spinTicket());   // a dot shows for any count above 0
#pragma once

#include <string>

#include "core/ui/kit/UiPlace.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {
class Text;
}

class UiBadge : public engine::Component {
public:
    static constexpr engine::Vec2 COUNT_SIZE{64.0f, 64.0f};
    static constexpr engine::Vec2 DOT_SIZE{40.0f, 40.0f};

    // At the top-right corner of `parent` unless `place` says otherwise.
    static UiBadge* Count(engine::RectTransform* parent, const std::string& name);
    static UiBadge* Count(engine::RectTransform* parent, const std::string& name,
                          const UiPlace& place);
    static UiBadge* Dot(engine::RectTransform* parent, const std::string& name);
    static UiBadge* Dot(engine::RectTransform* parent, const std::string& name,
                        const UiPlace& place);

    // Null for a dot.
    engine::Ref<engine::Text> text;

    // Shown while count > 0; a count badge shows the number ("99+" above 99).
    void SetCount(int count);
    void SetVisible(bool visible);
    int count() const { return count_; }

private:
    int count_ = 0;
};
