/*
 * Builds the scrolling store page and keeps track of the one live store. The page stacks a
 * free-coins panel above the daily deal section in a vertical layout whose height follows its
 * children. Awake registers the instance that other popups reach through Instance(), and OnDestroy
 * withdraws it. Awake and OnEnable both fire the shared dot signal, and OnEnable also brings the
 * coin text up to date.
 */
#include "rewards/shop/StorePopup.h"

#include "core/UserData.h"
#include "core/popups/MainPopupBridge.h"
#include "core/ui/CoinImage.h"
#include "core/ui/kit/UiButton.h"
#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPopupFrame.h"
#include "dolls/ServiceCalls.h"
#include "rewards/shop/DailyDealShop.h"
#include "runtime/GameObject.h"
#include "ui/ContentSizeFitter.h"
#include "ui/Image.h"
#include "ui/LayoutRebuilder.h"
#include "ui/RectMask.h"
#include "ui/RectTransform.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/VerticalLayoutGroup.h"

namespace {

// Reads as none once the instance is gone (a scene change, a new engine).
engine::Ref<StorePopup> g_instance;
constexpr float PAGE_WIDTH = 800.0f;

}  // namespace

// The signal is created on first use and belongs to no instance, so listeners can connect before a
// store exists.
engine::Signal<>& StorePopup::refreshShopDot() {
    static engine::Signal<> signal;
    return signal;
}

// Null when no store is alive, so callers have to check.
StorePopup* StorePopup::Instance() {
    return g_instance.get();
}

engine::GameObject* StorePopup::Build(engine::GameObject* parent) {
    UiPopupFrame::Parts parts = UiPopupFrame::Build(parent, NAME, "STORE", {1000.0f, 1680.0f});
    auto* store = parts.root->AddComponent<StorePopup>();
    CoinImage* coins = CoinImage::Build(
        parts.body, "CoinImage", UiPlace::At({0.0f, -60.0f}, {320.0f, 96.0f}).Anchor({0.5f, 1.0f}));
    if (engine::GameObject* value = coins->gameObject()->FindInChildren("TextValue"))
        store->txtCoin = value->GetComponent<engine::Text>();

    engine::RectTransform* root = UiRect::Create(
        "scrollRect", parts.body, UiPlace::Fill().Inset(20.0f, 30.0f, 20.0f, 130.0f));
    UiImage::Add(root, "")->color.a = 0.0f;
    auto* scroll = root->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    engine::RectTransform* viewport = UiRect::Create("Viewport", root, UiPlace::Fill());
    viewport->gameObject()->AddComponent<engine::RectMask>();
    engine::RectTransform* content =
        engine::RectTransform::Create("contentPanel", viewport->gameObject());
    // Stretched across the viewport's width and pinned to its top edge, with the pivot at the top
    // as well. SnapToDaily relies on this: a positive y moves the content up by that many units.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 30.0f;
    layout->padding = {10.0f, 10.0f, 10.0f, 60.0f};
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The height starts at 0 and is taken from the stacked children, so a new section needs no
    // size change here.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::FitMode::PreferredSize;
    scroll->viewport = viewport;
    scroll->content = content;
    store->scrollRect = scroll;
    store->contentPanel = content;

    // Free coins for a video.
    engine::RectTransform* free = engine::RectTransform::Create("FreeCoins", content->gameObject());
    free->SetSizeDelta({PAGE_WIDTH, 300.0f});
    UiImage::Add(free, "Shop/free_coins", false);
    UiImage::Add(UiRect::Create("Icon", free,
                                UiPlace::At({130.0f, 0.0f}, {200.0f, 170.0f}).Anchor({0.0f, 0.5f})),
                 "Gift/coin_pile", false);
    UiLabel::Add(free, "TextFreeCoins", "Free coins", UiPlace::At({40.0f, 50.0f}, {400.0f, 80.0f}),
                 {.fontSize = 54, .bold = true});
    engine::Ref<StorePopup> self(store);
    UiButton::Add(free, "ButtonFreeCoins", "Watch", UiPlace::At({40.0f, -60.0f}, {340.0f, 110.0f}),
                  {.sprite = "UI/button_video", .fontSize = 42}, [self] {
                      if (self) self->SnapToCoin();
                  });

    store->dailyDealShop = DailyDealShop::Build(content, PAGE_WIDTH);
    // Kept so that SnapToDaily can find the section among the content's children.
    store->targetDailyDeal = &engine::RectTransform::Of(*store->dailyDealShop->gameObject());
    return parts.root;
}

void StorePopup::Awake() {
    g_instance = engine::Ref<StorePopup>(this);
    refreshShopDot().Invoke();
}

void StorePopup::OnDestroy() {
    // Clears the entry only if it is still this store. When a newer store has already woken,
    // destroying the old one must not unregister it.
    if (g_instance.get() == this) g_instance = nullptr;
}

void StorePopup::OnEnable() {
    RefreshCoin();
    refreshShopDot().Invoke();
    ServiceCalls::Log("popup_show_store");
}

// Does not scroll, unlike SnapToDaily: it asks the bridge to open the free-coins popup, and does
// nothing when there is no bridge.
void StorePopup::SnapToCoin() {
    if (MainPopupBridge* bridge = MainPopupBridge::Instance()) bridge->ShowMoreCoin();
}

void StorePopup::SnapToDaily() {
    engine::RectTransform* content = contentPanel.get();
    engine::RectTransform* target = targetDailyDeal.get();
    if (!content || !target) return;
    // The heights below are read from the children's rects, so the layout has to be brought up to
    // date first.
    engine::LayoutRebuilder::RebuildSubtree(*content->gameObject());
    // The section's top, down from the content's top: what lies above it.
    auto* layout = content->gameObject()->GetComponent<engine::VerticalLayoutGroup>();
    // Adds up what lies above the section: the top padding, then height plus spacing for each
    // active child before it. With the free-coins panel 300 high that is 10 + 300 + 30 = 340.
    float depth = layout ? layout->padding.top : 0.0f;
    for (int i = 0; i < content->gameObject()->childCount(); ++i) {
        engine::GameObject* child = content->gameObject()->GetChild(i);
        if (child == target->gameObject()) break;
        // Inactive children take no room in the layout, so counting them would scroll too far.
        if (!child->activeSelf()) continue;
        depth +=
            engine::RectTransform::Of(*child).rect().height + (layout ? layout->spacing : 0.0f);
    }
    // Only y changes; the depth is applied as it is, without a limit at the end of the content.
    content->SetAnchoredPosition({content->anchoredPosition().x, depth});
}

void StorePopup::RefreshCoin() {
    // Reads the balance afresh on each call and keeps no copy, so whoever changes the coins while
    // the store is open has to call this again.
    if (engine::Text* text = txtCoin.get()) text->text = std::to_string(UserData::coin());
}
