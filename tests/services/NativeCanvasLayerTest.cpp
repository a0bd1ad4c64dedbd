// The native-ad layer: the last layer created is the shared one, and it
// switches between overlay and the main camera.
#include "AdsFixture.h"
#include "runtime/GameObject.h"
#include "services/ads/SetCanvasNative.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

namespace {

class NativeCanvasLayerTest : public AdsFixture {
protected:
    // The Canvas goes on before SetCanvasNative, so it is already there when the layer component
    // is attached; the switching test relies on layer->canvas being set.
    SetCanvasNative* Layer(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::Canvas>();
        return go->AddComponent<SetCanvasNative>();
    }
};

}  // namespace

TEST_F(NativeCanvasLayerTest, TheLastLayerCreatedIsTheSharedOne) {
    SetCanvasNative* first = Layer("first");
    EXPECT_EQ(SetCanvasNative::Instance(), first);
    SetCanvasNative* second = Layer("second");
    EXPECT_EQ(SetCanvasNative::Instance(), second);
    // By now second holds the shared pointer, so destroying the older layer must leave it alone;
    // the pointer goes null once the holder itself is destroyed. A frame is stepped before each
    // check so that the destruction has been carried out.
    engine::Destroy(first->gameObject());
    engine().StepFrames(1);
    EXPECT_EQ(SetCanvasNative::Instance(), second);
    engine::Destroy(second->gameObject());
    engine().StepFrames(1);
    EXPECT_EQ(SetCanvasNative::Instance(), nullptr);
}

TEST_F(NativeCanvasLayerTest, TheLayerSwitchesBetweenOverlayAndTheMainCamera) {
    // Created first, so that a layer taking whichever camera it finds first would fail the
    // worldCamera check below.
    engine::GameObject::Create("Other Camera")->AddComponent<engine::Camera>();
    auto* main = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    SetCanvasNative* layer = Layer("layer");
    engine::Canvas* canvas = layer->canvas.get();
    ASSERT_NE(canvas, nullptr);
    layer->ChangeToCameraRenderMode();
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::Camera);
    EXPECT_EQ(canvas->worldCamera.get(), main);
    layer->ChangeToOverlay();
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::Overlay);
}
