// TestAdViewLayer: the sandbox networks' banners and MRECs in the game
// window. Each view on screen is a light box at its place in the safe area,
// at its size in points, naming its kind, network and unit. The layer is a
// canvas of its own above every game canvas and below the full-screen test
// ad; a box takes the taps on its own area, as an ad view does on a phone,
// and the rest of the screen stays the game's. TestAdOverlay owns it and
// hands it the views every frame; boxes are made once and reused.
#pragma once

#include <string>
#include <vector>

#include "adsandbox/TestAdScreen.h"
#include "runtime/Component.h"
#include "runtime/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

class TestAdViewLayer : public Component {
public:
    // Above the game's canvases (its highest is 1000), below the full-screen
    // test ad (TestAdOverlay::SORTING_ORDER).
    static constexpr int SORTING_ORDER = 29000;
    static constexpr const char* OBJECT_NAME = "TestAdViews";
    static constexpr const char* SAFE_AREA_NAME = "TestAdViewArea";

    static TestAdViewLayer* Create(GameObject* parent);

    // Shows these views, in order, and hides the boxes left over. A box is
    // placed and written again only when its view or the canvas changed.
    void Show(const std::vector<TestAdViewBox>& views);

    // Canvas units per point, from the canvas width.
    static float UnitsPerPoint();
    // "Test Banner · AdMob · <unit>".
    static std::string LabelOf(const TestAdViewBox& view);
    // The box's object name: "TestBanner", "TestCollapsibleBanner", "TestMrec".
    static std::string ObjectNameOf(const TestAdViewBox& view);

private:
    struct Box {
        Ref<RectTransform> rect;
        Ref<Text> text;
    };

    void Build();
    Box MakeBox();
    void Place(const Box& box, const TestAdViewBox& view, float unitsPerPoint);

    Ref<GameObject> area_;
    std::vector<Box> boxes_;
    std::vector<TestAdViewBox> shown_;  // what the boxes show, to skip unchanged ones
    float placedUnitsPerPoint_ = 0.0f;
};

}  // namespace engine
