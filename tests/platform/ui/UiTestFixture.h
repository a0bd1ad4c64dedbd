// A booted engine with an empty scene, helpers that build small canvases,
// and a fake RenderServices for tests that need sprite sizes or alpha.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/RenderServices.h"
#include "ui/UiScreen.h"

namespace uitest {

using namespace engine;

// Sprites by name with a size and an alpha function; text as in the estimate.
class FakeRenderServices : public RenderServices {
public:
    struct Sprite {
        Vec2 size;
        std::function<float(float u, float v)> alpha;
    };
    std::map<std::string, Sprite, std::less<>> sprites;

    Vec2 SpriteSize(std::string_view path) override {
        auto it = sprites.find(path);
        return it == sprites.end() ? Vec2{} : it->second.size;
    }
    float SpriteAlphaAt(std::string_view path, float u, float v) override {
        auto it = sprites.find(path);
        return it == sprites.end() || !it->second.alpha ? 1.0f : it->second.alpha(u, v);
    }
    Vec2 MeasureText(std::string_view text, std::string_view, int fontSize, float, bool) override {
        return {0.5f * static_cast<float>(fontSize * static_cast<int>(text.size())),
                static_cast<float>(fontSize)};
    }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() : engine(Options()) {
        engine.scenes().Register(0, "ui", [] {});
        engine.Boot(0);
    }
    ~UiTest() override { RenderServices::Install(nullptr); }

    static EngineOptions Options() {
        EngineOptions o;
        o.seed = 1234;
        return o;
    }

    std::shared_ptr<FakeRenderServices> InstallFake() {
        auto fake = std::make_shared<FakeRenderServices>();
        RenderServices::Install(fake);
        return fake;
    }

    RectTransform* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        RectTransform* rt = RectTransform::Create(name);
        rt->gameObject()->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return rt;
    }

    // A rect centred on its parent's centre, offset by pos (y up).
    RectTransform* MakeRect(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size) {
        RectTransform* rt = RectTransform::Create(name, parent->gameObject());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    Image* MakeImage(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size) {
        return MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }

    // A button that counts its clicks in *clicks.
    Button* MakeButton(const std::string& name, RectTransform* parent, Vec2 pos, Vec2 size,
                       int* clicks) {
        Image* img = MakeImage(name, parent, pos, size);
        auto* b = img->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    EventSystem& events() { return EventSystem::Get(); }
    UiScreen& screen() { return UiScreen::Get(); }

    // Press and release at a canvas point, through the screen mapping.
    void TapCanvas(Vec2 p) {
        Vec2 s = screen().CanvasToScreen(p);
        events().PointerDown(s);
        events().PointerUp(s);
    }

    Engine engine;
};

}  // namespace uitest
