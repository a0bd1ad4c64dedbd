// A booted headless engine for the popup framework: an empty scene 0, a
// canvas, and the popup hooks and sounds recorded instead of reaching an ad
// layer or an audio device. Times are in unscaled seconds since Boot.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/AnimationPopup.h"
#include "core/popups/GameSound.h"
#include "core/popups/IGalleryPopup.h"
#include "core/popups/IScreenshotPopup.h"
#include "core/popups/IWardrobePopup.h"
#include "core/popups/MainPopupBridge.h"
#include "core/popups/PopupHooks.h"
#include "core/popups/PopupLayout.h"
#include "device/Device.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiAutomation.h"
#include "ui/UiScreen.h"

class PopupTest : public ::testing::Test {
protected:
    PopupTest() : engine(Options()) {
        engine.scenes().Register(0, "popups", [] {});
        engine.Boot(0);
        PopupHooks::Clear();
        PopupHooks& hooks = PopupHooks::Get();
        hooks.hideHomeNativeAd.Subscribe([this] { ++nativeHidden; });
        hooks.showHomeNativeAd.Subscribe([this] { ++nativeShown; });
        GameSound::SetListener([this](int index) { sounds.push_back(index); });
        savedDevice = engine::Device::State();
    }
    ~PopupTest() override {
        // Before the engine goes: its teardown closes whatever is still open.
        PopupHooks::Clear();
        GameSound::SetListener({});
        engine::Device::State() = savedDevice;
    }

    static engine::EngineOptions Options() {
        engine::EngineOptions o;
        o.seed = 99;
        return o;
    }

    static float Now() { return engine::Time::unscaledTime(); }

    engine::RectTransform* Canvas() {
        if (!canvas) {
            canvas = engine::RectTransform::Create("Canvas");
            canvas->gameObject()->AddComponent<engine::Canvas>();
        }
        return canvas;
    }

    // A standard popup under the canvas, built inactive.
    PopupLayout::Parts MakePopup(PopupAnimationType type, const std::string& name = "PopupTest") {
        PopupLayout::Parts parts = PopupLayout::Build(Canvas()->gameObject(), name, "Test");
        parts.animator->animationType = type;
        return parts;
    }

    // Taps the visible object of that name; fails the test when there is none.
    void Tap(const std::string& name) {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine, name);
        ASSERT_NE(go, nullptr) << name;
        engine::UiAutomation::Tap(*go);
    }

    engine::Engine engine;
    engine::RectTransform* canvas = nullptr;
    int nativeHidden = 0;
    int nativeShown = 0;
    std::vector<int> sounds;
    engine::DeviceState savedDevice;
};

// Records each call of a popup callback with the time it came.
struct CallLog {
    struct Call {
        bool isShow;
        float at;
    };
    std::vector<Call> calls;

    std::function<void(bool)> Recorder() {
        return [this](bool isShow) { calls.push_back({isShow, engine::Time::unscaledTime()}); };
    }
    int Count(bool isShow) const {
        int n = 0;
        for (const Call& c : calls) n += c.isShow == isShow ? 1 : 0;
        return n;
    }
    // The time of the first call with that flag, or -1.
    float First(bool isShow) const {
        for (const Call& c : calls) {
            if (c.isShow == isShow) return c.at;
        }
        return -1.0f;
    }
};

// Stand-ins for the screens other parts of the game put into the bridge's
// popups: each records what the bridge told it.
struct FakeGallery : engine::Component, IGalleryPopup {
    std::vector<bool> shown;  // refreshData of each ShowPreviewList
    int hidden = 0;
    void ShowPreviewList(bool refreshData) override { shown.push_back(refreshData); }
    void HidePreviewList() override { ++hidden; }
};

struct FakeWardrobe : engine::Component, IWardrobePopup {
    std::vector<bool> halloween;
    std::vector<bool> enabled;
    void SetHalloween(bool isHalloween) override { halloween.push_back(isHalloween); }
    void SetWardrobeEnabled(bool on) override { enabled.push_back(on); }
};

struct FakeFlash : engine::Component, IScreenshotPopup {
    std::shared_ptr<const engine::PixelImage> picture;
    void SetPicture(std::shared_ptr<const engine::PixelImage> p) override {
        picture = std::move(p);
    }
};

// A bridge built as the start-up scene builds it, with the gallery, the
// wardrobe and the screenshot flash replaced by the fakes above.
class BridgeTest : public PopupTest {
protected:
    BridgeTest() {
        RegisterFake<FakeGallery>("FakeGallery");
        RegisterFake<FakeWardrobe>("FakeWardrobe");
        RegisterFake<FakeGallery>("FakeGalleryNone", PopupAnimationType::none);
        RegisterFake<FakeWardrobe>("FakeWardrobeNone", PopupAnimationType::none);
        RegisterFake<FakeFlash>("FakeFlash");
        bridge = MainPopupBridge::Create();
    }

    void UseFakes() {
        bridge->popupCacheGallery->popupFileName = "FakeGallery";
        bridge->popupCacheWardrobe->popupFileName = "FakeWardrobe";
        bridge->popupCacheScreenshotFz->popupFileName = "FakeFlash";
    }

    template <class Fake>
    static Fake* FakeIn(const engine::Ref<CachePopup>& holder) {
        return holder ? holder->GetOriginComponent<Fake>() : nullptr;
    }

    MainPopupBridge* bridge = nullptr;

private:
    template <class Fake>
    static void RegisterFake(const std::string& name,
                             PopupAnimationType type = PopupAnimationType::moveLeft) {
        engine::Resources::RegisterPrefab(
            "Popups/" + name, [name, type](engine::GameObject* parent) {
                PopupLayout::Parts parts = PopupLayout::Build(parent, name, name);
                parts.animator->animationType = type;
                parts.root->AddComponent<Fake>();
                return parts.root;
            });
    }
};
