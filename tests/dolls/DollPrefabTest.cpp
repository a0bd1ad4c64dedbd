/*
 * Checks the doll as the prefab builds it, before a draw: stacking order, slot indexing, and the
 * anchor children where wear effects appear. Expected names and points are read from the layout
 * resource at run time, so reordering its layers needs no change here. A last test feeds the
 * ordering function incomplete and faulty layouts without booting an engine.
 */
#include <gtest/gtest.h>

#include "DollFixture.h"
#include "dolls/GetPosFlyEffect.h"
#include "resources/Resources.h"

using dolltest::DollTest;

TEST_F(DollTest, PrefabStacksLayersInLayoutOrderAndIndexesThemBySlot) {
    auto layout = engine::Resources::Load<DollLayoutScriptable>(DollPrefab::LAYOUT);
    ASSERT_TRUE(layout);
    ASSERT_EQ(layout->drawingOrder.size(), 17u);
    engine::GameObject& root = *doll->gameObject();
    EXPECT_EQ(engine::RectTransform::Of(root).sizeDelta(), (engine::Vec2{600, 1000}));
    ASSERT_EQ(root.childCount(), 17);
    // Children follow the drawing order while listDecoreObjects follows slot numbers, so the two
    // loops check different indexes over the same 17 layers.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(root.GetChild(i)->name(), layout->drawingOrder[static_cast<std::size_t>(i)]);
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        EXPECT_EQ(Layer(s).gameObject()->name(), DollItemTypeName(s));
        EXPECT_FALSE(Layer(s).enabled());  // nothing shows before the first draw
    }

    DollPrefab::Register();
    engine::GameObject* second =
        engine::Resources::Instantiate(DollPrefab::PATH, canvas->gameObject());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<DollImage>()->listDecoreObjects.size(), 17u);
}

TEST_F(DollTest, EveryWearEffectAnchorSitsAtItsLayoutPoint) {
    auto layout = engine::Resources::Load<DollLayoutScriptable>(DollPrefab::LAYOUT);
    ASSERT_TRUE(layout);
    // The doll is centred on the 1080 x 1920 canvas.
    engine::Vec2 topLeft{(1080 - 600) / 2.0f, (1920 - 1000) / 2.0f};
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        engine::GameObject& layer = *Layer(s).gameObject();
        auto wanted = GetPosFlyEffect::IdChild(s, 0);
        // There must be as many children as wanted anchors; the ids in wanted serve both as child
        // index and as index into the layout's points.
        EXPECT_EQ(layer.childCount(), static_cast<int>(wanted.size())) << DollItemTypeName(s);
        const DollLayoutAnchors* anchors = nullptr;
        for (const auto& a : layout->anchors) {
            if (a.partName == DollItemTypeName(s)) anchors = &a;
        }
        for (int a : wanted) {
            // A slot without wanted anchors skips this loop and may have no layout entry.
            ASSERT_TRUE(anchors) << DollItemTypeName(s);
            engine::GameObject* child = layer.GetChild(a);
            ASSERT_NE(child, nullptr) << DollItemTypeName(s);
            engine::Vec2 at = CanvasPoint(*child);
            const auto& p = anchors->points[static_cast<std::size_t>(a)];
            EXPECT_NEAR(at.x, topLeft.x + static_cast<float>(p[0]), 0.01f) << DollItemTypeName(s);
            EXPECT_NEAR(at.y, topLeft.y + static_cast<float>(p[1]), 0.01f) << DollItemTypeName(s);
        }
    }
    // The ears are told apart: left ear first.
    engine::GameObject& earring = *Layer(S(DollItemType::earring)).gameObject();
    EXPECT_LT(CanvasPoint(*earring.GetChild(0)).x, CanvasPoint(*earring.GetChild(1)).x);
}

TEST(DollPrefabOrder, LayoutOrderIsCompletedAndCleaned) {
    struct Row {
        std::vector<std::string> layout;
        std::vector<int> firstSlots;
    };
    // In the second row hat and skin lead as slots 10 and 1, the unknown name and the repeats drop
    // out, and the slots not named follow in ascending order: 0, 2, 3.
    const Row rows[] = {
        {{}, {0, 1, 2}},
        {{"hat", "skin", "bogus", "hat", "skin"}, {10, 1, 0, 2, 3}},
        {{"earring"}, {11, 0, 1}},
    };
    for (const Row& r : rows) {
        std::vector<int> order = DollPrefab::DrawingOrder(r.layout);
        ASSERT_EQ(order.size(), 17u);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int s = 0; s < 17; ++s)
            EXPECT_EQ(sorted[static_cast<std::size_t>(s)], s);  // each slot once
        // firstSlots is just the start of the order; the sorted comparison above covers the rest.
        EXPECT_TRUE(std::equal(r.firstSlots.begin(), r.firstSlots.end(), order.begin()));
    }
}
