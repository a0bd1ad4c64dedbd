#include <gtest/gtest.h>

#include <cmath>

#include "UiTestFixture.h"
#include "ui/ScrollRect.h"

using namespace engine;
using uitest::UiTest;

namespace {

// A 600 x 800 vertical list in the middle of the canvas (canvas y 560 to
// 1360) with 2000 units of content pinned to its top.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        canvas = MakeCanvas();
        Image* viewImage = MakeImage("Scroll", canvas, {0, 0}, {600, 800});
        scroll = viewImage->gameObject()->AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", viewImage->gameObject());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2000});
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        engine.StepFrames(1);
    }

    float ContentTop() { return content->CanvasBounds().y; }
    float ContentBottom() {
        CanvasRect b = content->CanvasBounds();
        return b.y + b.h;
    }
    // Finger moves of `step` canvas units a frame, `frames` times.
    void Swipe(Vec2 from, Vec2 step, int frames, const std::function<void()>& eachFrame = {}) {
        events().PointerDown(from);
        Vec2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            events().PointerMove(at);
            engine.StepFrames(1);
            if (eachFrame) eachFrame();
        }
        events().PointerUp(at);
    }

    RectTransform* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace

TEST_F(ScrollRectTest, ClampedMovementNeverPassesTheContentEdges) {
    scroll->movementType = MovementType::Clamped;
    auto checkEdges = [&] {
        EXPECT_LE(ContentTop(), 560.01f);
        EXPECT_GE(ContentBottom(), 1359.99f);
    };
    // Far past the bottom end, fast, then let it glide.
    Swipe({540, 1300}, {0, -150}, 25, checkEdges);
    for (int i = 0; i < 120; ++i) {
        engine.StepFrames(1);
        checkEdges();
    }
    EXPECT_NEAR(ContentBottom(), 1360.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    // And far past the top end.
    Swipe({540, 600}, {0, 150}, 25, checkEdges);
    for (int i = 0; i < 120; ++i) {
        engine.StepFrames(1);
        checkEdges();
    }
    EXPECT_NEAR(ContentTop(), 560.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, NormalizedPositionMapsBothWays) {
    const struct {
        float normalized;
        float anchoredY;  // of 1200 hidden units: 1 shows the top
    } cases[] = {{1.0f, 0.0f}, {0.0f, 1200.0f}, {0.25f, 900.0f}, {0.5f, 600.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(content->anchoredPosition().y, c.anchoredY, 0.01f);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f);
    }
    // Content no taller than the view has nowhere to go.
    content->SetSizeDelta({0, 500});
    content->SetAnchoredPosition({0, 0});
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentOnAndDecays) {
    scroll->movementType = MovementType::Clamped;
    Swipe({540, 1300}, {0, -20}, 10);
    float speed = scroll->velocity().y;
    ASSERT_GT(speed, 500.0f);  // about 20 units a frame at 60 frames a second
    float position = content->anchoredPosition().y;
    int moving = 0;
    for (int i = 0; i < 600 && scroll->velocity().y != 0.0f; ++i) {
        engine.StepFrames(1);
        float now = content->anchoredPosition().y;
        EXPECT_LT(scroll->velocity().y, speed);  // ever slower
        if (scroll->velocity().y != 0.0f) {
            EXPECT_GT(now, position);  // still going the same way
            ++moving;
        }
        speed = scroll->velocity().y;
        position = now;
    }
    EXPECT_GT(moving, 30);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    engine.StepFrames(5);
    EXPECT_EQ(content->anchoredPosition().y, position);  // at rest
    EXPECT_LT(position, 1200.0f);                        // stopped short of the end

    scroll->SetVelocity({0, 800});
    scroll->StopMovement();
    engine.StepFrames(1);
    EXPECT_EQ(content->anchoredPosition().y, position);
}

TEST_F(ScrollRectTest, ElasticPullResistsAndSpringsBack) {
    scroll->movementType = MovementType::Elastic;
    events().PointerDown({540, 700});
    events().PointerMove({540, 1000});  // pull the top down by 300
    float pulled = ContentTop() - 560.0f;
    EXPECT_GT(pulled, 0.0f);
    EXPECT_LT(pulled, 300.0f);
    events().PointerUp({540, 1000});
    engine.StepFrames(120);
    EXPECT_NEAR(ContentTop(), 560.0f, 1.0f);
}

TEST_F(ScrollRectTest, ContentOutsideTheViewportIsClippedForTaps) {
    int behind = 0, item = 0, visibleItem = 0;
    // Under the list in the canvas, just below the viewport.
    Button* back = MakeButton("Behind", canvas, {0, -500}, {600, 200}, &behind);
    back->gameObject()->SetSiblingIndex(0);  // drawn first, below the list
    RectTransform* first = RectTransform::Create("First", content->gameObject());
    first->SetAnchors({0.5f, 1}, {0.5f, 1});
    first->SetSizeDelta({500, 100});
    first->SetAnchoredPosition({0, -100});
    first->gameObject()->AddComponent<Image>();
    first->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++visibleItem; });
    RectTransform* low = RectTransform::Create("Low", content->gameObject());
    low->SetAnchors({0.5f, 1}, {0.5f, 1});
    low->SetSizeDelta({500, 100});
    low->SetAnchoredPosition({0, -900});  // canvas y 1410..1510: below the viewport
    low->gameObject()->AddComponent<Image>();
    low->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++item; });

    TapCanvas({540, 1460});
    EXPECT_EQ(item, 0);
    EXPECT_EQ(behind, 1);
    TapCanvas({540, 660});
    EXPECT_EQ(visibleItem, 1);
}
