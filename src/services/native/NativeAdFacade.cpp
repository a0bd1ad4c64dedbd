/*
 * Runs the life of a native-ad slot from enabling to removal. Awake lists the slot in a shared
 * registry; OnEnable checks the remote switch and starts WaitAndShow, which waits for the gate,
 * asks for an ad, waits until one is ready, fills the views and disables the slot it replaces. The
 * static calls walk the registry to hide and restore ad views, with `_typeNativeActive`
 * remembering which type to bring back. Update has the last word each frame: it hides the ad view
 * of a slot that has no data.
 */
#include "services/native/NativeAdFacade.h"

#include <algorithm>

#include "core/popups/PopupHooks.h"
#include "log/Debug.h"
#include "runtime/GameObject.h"
#include "services/GameServiceController.h"
#include "services/ads/Advertisements.h"
#include "services/ads/NativeAdFill.h"
#include "ui/Text.h"

namespace Extensions::NativeAdAdmob {

// The text is more than a label: WaitAndShow passes it to GetNativeData to ask for the slot's ad,
// so changing a string changes that request.
const char* ToString(TypeNativeAd type) {
    switch (type) {
        case TypeNativeAd::Home:
            return "Home";
        case TypeNativeAd::NewMatch:
            return "NewMatch";
        case TypeNativeAd::Result:
            return "Result";
        case TypeNativeAd::RewardChest:
            return "RewardChest";
        case TypeNativeAd::CloseReward:
            return "CloseReward";
    }
    return "Home";
}

TypeNativeAd NativeAdFacade::_typeNativeActive = TypeNativeAd::Home;
Signal<> NativeAdFacade::ActionActiveResultNative;
engine::Query<bool()> NativeAdFacade::isChestPopupPresent;

namespace {

bool Visible(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* o = object.get()) o->SetActive(visible);
}

// The slot a newly filled one replaces, if any.
std::optional<TypeNativeAd> ReplacedBy(TypeNativeAd type) {
    switch (type) {
        // The replacement goes one step at a time: a filled CloseReward looks for RewardChest and
        // not for Result, which RewardChest replaces in its own turn.
        case TypeNativeAd::CloseReward:
            return TypeNativeAd::RewardChest;
        case TypeNativeAd::RewardChest:
            return TypeNativeAd::Result;
        case TypeNativeAd::NewMatch:
            return TypeNativeAd::Home;
        case TypeNativeAd::Home:
        case TypeNativeAd::Result:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// Holds plain pointers in the order of Awake; OnDestroy must remove each one before its slot is
// gone. A local static is ready at first use, whatever the order of static initialisation.
std::vector<NativeAdFacade*>& NativeAdFacade::All() {
    static std::vector<NativeAdFacade*> slots;
    return slots;
}

NativeAdFacade* NativeAdFacade::FirstOfType(TypeNativeAd type, bool visibleOnly) {
    for (NativeAdFacade* slot : All()) {
        // A slot under destruction can still be listed, and must not be picked for showing or
        // hiding.
        if (slot->_type != type || slot->gameObject()->IsDestroying()) continue;
        if (visibleOnly && !Visible(slot->gameObject())) continue;
        return slot;
    }
    return nullptr;
}

void NativeAdFacade::SetActiveNative(bool isActive) {
    // A copy: showing or hiding views runs other components' handlers.
    const std::vector<NativeAdFacade*> slots = All();
    for (NativeAdFacade* slot : slots) {
        if (!Visible(slot->gameObject())) continue;
        if (!isActive) {
            // A slot with no ad on view leaves the remembered type alone, so hiding twice in a row
            // does not lose it. If several types are on view, the last one in the list is
            // remembered.
            if (!Visible(slot->_adLoaded.get())) continue;
            SetVisible(slot->_adLoaded, false);
            _typeNativeActive = slot->_type;
            continue;
        }
        if (slot->_type != _typeNativeActive) continue;
        // Restoring tests the first gate's visibility alone, not its scale as the first showing
        // does.
        if (!slot->_objectAllowActive.empty() && !Visible(slot->_objectAllowActive.front().get()))
            continue;
        SetVisible(slot->_adLoaded, true);
    }
}

// Leaves `_typeNativeActive` and the gates out of it, so hiding by type does not change what the
// untyped overload restores.
void NativeAdFacade::SetActiveNative(bool isActive, TypeNativeAd type) {
    const std::vector<NativeAdFacade*> slots = All();
    for (NativeAdFacade* slot : slots) {
        if (slot->_type == type && Visible(slot->gameObject()))
            SetVisible(slot->_adLoaded, isActive);
    }
}

void NativeAdFacade::InstallPopupHooks() {
    // Installed once however often the ad layer starts: a new pair replaces
    // the last.
    static engine::ScopedConnection hide, show;
    PopupHooks& hooks = PopupHooks::Get();
    hide = hooks.hideHomeNativeAd.Connect([] { SetActiveNative(false, TypeNativeAd::Home); });
    show = hooks.showHomeNativeAd.Connect([] { SetActiveNative(true, TypeNativeAd::Home); });
}

void NativeAdFacade::Awake() {
    All().push_back(this);
    resultHandler_ = ActionActiveResultNative.Connect(this, [this] { ActiveResultNative(); });
}

void NativeAdFacade::OnEnable() {
    if (engine::Text* description = _adDescription.get()) description->text.clear();
    // Switching the object off here also keeps the coroutine from starting, so a disabled slot
    // asks for no ad.
    if (!IsEnabledRemotely()) {
        gameObject()->SetActive(false);
        return;
    }
    StartCoroutine(WaitAndShow());
}

void NativeAdFacade::Update() {
    // Other code may show the view of a slot that was never filled, as ActiveResultNative does;
    // this hides it again. A CloseReward view also goes once no chest popup exists.
    if (!_data) {
        SetVisible(_adLoaded, false);
    } else if (_type == TypeNativeAd::CloseReward && Visible(_adLoaded.get()) &&
               !isChestPopupPresent()) {
        SetVisible(_adLoaded, false);
    }
}

void NativeAdFacade::OnDisable() {
    GameServiceController::ShowBanner();
}

void NativeAdFacade::OnDestroy() {
    ActionActiveResultNative.Unsubscribe(resultHandler_);
    std::erase(All(), this);
    GameServiceController::ShowBanner();
    // The Result slot may have been disabled by RewardChest, so the search includes invisible
    // slots.
    if (_type == TypeNativeAd::CloseReward) {
        if (NativeAdFacade* result = FirstOfType(TypeNativeAd::Result, false))
            result->gameObject()->SetActive(true);
    }
}

bool NativeAdFacade::IsEnabledRemotely() const {
    const GameServiceController* hub = GameServiceController::Instance();
    const RemoteConfigController* remote = hub ? hub->configController.get() : nullptr;
    if (!remote) return true;  // the switches default to on
    switch (_type) {
        case TypeNativeAd::Home:
            return remote->IsEnabledNativeHome;
        case TypeNativeAd::NewMatch:
            return remote->IsEnabledNativeNewMatch;
        case TypeNativeAd::Result:
            return remote->IsEnabledNativeResult;
        // Both reward slots share one remote switch.
        case TypeNativeAd::RewardChest:
        case TypeNativeAd::CloseReward:
            return remote->IsEnabledNativeReward;
    }
    return true;
}

bool NativeAdFacade::GateOpen(const engine::GameObject* gate) const {
    // A missing or hidden gate counts as closed. Width alone is measured: a popup at scale 0.6
    // keeps the slot waiting, and one overshooting to 1.05 counts as open.
    return Visible(gate) && gate->transform().localScale().x >= 1.0f;
}

void NativeAdFacade::HideViews() {
    SetVisible(_adLoaded, false);
    SetVisible(_adLoading, false);
}

engine::Sequence NativeAdFacade::WaitAndShow() {
    if (_objectAllowActive.empty()) {
        HideViews();
        co_await engine::NextFrame();
    } else {
        // Picks the first visible gate, or the first in the list when none is visible. The choice
        // is made once; another gate opening later does not end the wait.
        auto open = std::find_if(_objectAllowActive.begin(), _objectAllowActive.end(),
                                 [](const auto& gate) { return Visible(gate.get()); });
        const engine::Ref<engine::GameObject> gate =
            open != _objectAllowActive.end() ? *open : _objectAllowActive.front();
        // Until the popup is open and its opening scale has reached full size.
        while (!GateOpen(gate.get())) {
            HideViews();
            co_await engine::EndOfFrame();
        }
    }

    Advertisements* ads = Advertisements::Instance();
    if (!ads) co_return;
    ads->LoadNativeAd();
    if (_type == TypeNativeAd::CloseReward) {
        // Hides the chest's ad view right away, before this slot's own ad is ready; the whole
        // chest slot is disabled later, in DisableDuplicateNative.
        for (NativeAdFacade* slot : All()) {
            if (slot->_type == TypeNativeAd::RewardChest) SetVisible(slot->_adLoaded, false);
        }
    }

    while (!ads->IsNativeAdReady()) co_await engine::EndOfFrame();
    std::optional<NativeAdData> data = ads->GetNativeData(ToString(_type));
    // Leaving here keeps the remembered type as it was, since this slot has nothing to restore.
    if (!data) co_return;
    _typeNativeActive = _type;
    // Stored before the view is shown, because Update hides the view of a slot without data.
    _data = std::move(data);
    Init(*_data);
    DisableDuplicateNative([this] {
        SetVisible(_adLoaded, true);
        SetVisible(_adLoading, false);
    });
}

void NativeAdFacade::Init(const NativeAdData& data) {
    NativeAdFill fill;
    fill.image = _adImageTextureAd;
    fill.icon = _adIconTexture;
    fill.adChoices = _adIconTextureChoiseAd;
    fill.headline = _adHeadline;
    fill.callToAction = _textCallback;
    fill.advertiser = _adDescription;
    fill.Apply(data);
    SetVisible(_adLoaded, true);
    SetVisible(_adLoading, false);
}

// `then` runs whether or not a slot was replaced, and may be empty. Just the first visible slot of
// the replaced type is disabled.
void NativeAdFacade::DisableDuplicateNative(const std::function<void()>& then) {
    if (std::optional<TypeNativeAd> replaced = ReplacedBy(_type)) {
        if (NativeAdFacade* slot = FirstOfType(*replaced, true))
            slot->gameObject()->SetActive(false);
    }
    if (then) then();
}

// Each slot connects this handler, so one signal can run the whole pass several times; a repeat
// leaves the same slots shown and hidden. Visibility is not tested, which lets a disabled Result
// slot come back, and enabling it starts its wait for an ad anew.
void NativeAdFacade::ActiveResultNative() {
    const std::vector<NativeAdFacade*> slots = All();
    for (NativeAdFacade* slot : slots) {
        if (slot->_type == TypeNativeAd::Result) {
            slot->gameObject()->SetActive(true);
            SetVisible(slot->_adLoaded, true);
            _typeNativeActive = TypeNativeAd::Result;
        } else {
            SetVisible(slot->_adLoaded, false);
        }
    }
}

}  // namespace Extensions::NativeAdAdmob
