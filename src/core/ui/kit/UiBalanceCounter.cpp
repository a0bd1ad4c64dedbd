/*
 * Builds a currency panel and keeps its number in step with UserData. Build makes the icon and
 * label, adds the component and then hands it the kind and the label. From Awake on, the counter
 * listens to the four balance signals, and the one that matches its kind leads to Refresh, which
 * reads the balance anew.
 */
#include "core/ui/kit/UiBalanceCounter.h"

#include "core/UserData.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "runtime/GameObject.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

UiBalanceCounter* UiBalanceCounter::Build(engine::RectTransform* parent, const std::string& name,
                                          Kind kind, const UiPlace& place) {
    engine::RectTransform* root = UiRect::Create(name, parent, place);
    UiImage::Add(root, "UI/panel", false);
    float h = place.size.y;
    // The icon is a little taller than the panel: at height 96 it is 105.6 square, centred 48 from
    // the left edge, so it overhangs by 4.8.
    engine::RectTransform* icon = UiRect::Create(
        "Icon", root, UiPlace::At({h * 0.5f, 0.0f}, {h * 1.1f, h * 1.1f}).Anchor({0.0f, 0.5f}));
    UiImage::Add(icon, IconOf(kind), false)->preserveAspect = true;
    engine::Text* text =
        UiLabel::Add(root, "TextValue", "0", UiPlace::Fill().Inset(h, 0.0f, 16.0f, 0.0f),
                     {.fontSize = static_cast<int>(h * 0.5f), .bold = true});
    // Added after its parts, so Awake finds them and shows the balance at once.
    auto* counter = root->gameObject()->AddComponent<UiBalanceCounter>();
    counter->kind = kind;
    counter->value = text;
    // Needed because any refresh during AddComponent still had the default kind and no label to
    // write to.
    counter->Refresh();
    return counter;
}

const char* UiBalanceCounter::IconOf(Kind kind) {
    switch (kind) {
        case Kind::Coin:
            return "UI/coin";
        case Kind::Ticket:
            return "UI/ticket";
        case Kind::Key:
            return "UI/key";
        case Kind::Trophy:
            return "UI/trophy";
    }
    // Reached only by a value outside the enum; it gets the coin icon, while Balance gives 0.
    return "UI/coin";
}

int UiBalanceCounter::Balance(Kind kind) {
    switch (kind) {
        case Kind::Coin:
            return UserData::coin();
        case Kind::Ticket:
            return UserData::ticket();
        case Kind::Key:
            return UserData::currentKey();
        case Kind::Trophy:
            return UserData::currentTrophy();
    }
    return 0;
}

void UiBalanceCounter::Awake() {
    UserData::Hooks& hooks = UserData::hooks();
    // Every kind's signal, each checking its own kind: the kind may be set
    // after the component is added.
    for (engine::Signal<>* changed :
         {&hooks.refreshCoin, &hooks.refreshTicket, &hooks.refreshKey, &hooks.refreshTrophy}) {
        changed->Connect(this, [this, changed] {
            UserData::Hooks& h = UserData::hooks();
            // Kind is read when the signal fires, not when it is connected. A Key counter hearing
            // refreshCoin picks refreshKey here, the addresses differ and nothing is redrawn.
            engine::Signal<>* mine = kind == Kind::Coin     ? &h.refreshCoin
                                     : kind == Kind::Ticket ? &h.refreshTicket
                                     : kind == Kind::Key    ? &h.refreshKey
                                                            : &h.refreshTrophy;
            if (mine == changed) Refresh();
        });
    }
}

void UiBalanceCounter::Refresh() {
    // The value is remembered even without a label, so shown() still reports the last balance
    // read.
    shown_ = Balance(kind);
    if (engine::Text* text = value.get()) text->text = std::to_string(shown_);
}
