/*
 * Adds a CoinImage to a kit balance counter, together with a plus button whose tap is passed to
 * MainPopupBridge. Awake stores the component in a file-level reference that Instance reads, so
 * the latest one to wake is the one found. RefreshCoinView hands the redraw to the counter, if
 * that still exists.
 */
#include "core/ui/CoinImage.h"

#include "core/popups/MainPopupBridge.h"
#include "core/ui/kit/UiBalanceCounter.h"
#include "core/ui/kit/UiButton.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"

namespace {

// Reads as none once the instance is gone (a scene change, a new engine).
engine::Ref<CoinImage> g_instance;

}  // namespace

CoinImage* CoinImage::Build(engine::RectTransform* parent, const std::string& name,
                            const UiPlace& place) {
    UiBalanceCounter* counter =
        UiBalanceCounter::Build(parent, name, UiBalanceCounter::Kind::Coin, place);
    auto* coin = counter->gameObject()->AddComponent<CoinImage>();
    // Set only after AddComponent returns, so Awake cannot count on it.
    coin->counter = counter;
    // The button's callback holds a Ref instead of a bare pointer, so a tap that comes after the
    // component is gone does nothing.
    engine::Ref<CoinImage> self(coin);
    UiButton::Add(&engine::RectTransform::Of(*counter->gameObject()), "ButtonAddCoin", "",
                  UiPlace::At({-8.0f, 0.0f}, {72.0f, 72.0f}).Anchor({1.0f, 0.5f}),
                  {.sprite = "UI/button_plus"}, [self] {
                      if (self) self->AddCoinTapped();
                  });
    return coin;
}

CoinImage* CoinImage::Instance() {
    return g_instance.get();
}

void CoinImage::Awake() {
    g_instance = engine::Ref<CoinImage>(this);
}

void CoinImage::OnDestroy() {
    // If A wakes and then B, the reference holds B, and destroying A must not clear it.
    if (g_instance.get() == this) g_instance = nullptr;
}

void CoinImage::RefreshCoinView() {
    if (UiBalanceCounter* c = counter.get()) c->Refresh();
}

void CoinImage::AddCoinTapped() {
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowMoreCoin();
}
