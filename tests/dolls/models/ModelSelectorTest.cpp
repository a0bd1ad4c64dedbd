/*
 * These tests build the model scene headlessly and check which model is selected, stored and
 * drawn. The stored index is written to UserData first, because the selector takes its starting
 * model from there when the scene loads. Taps are then made by calling OnItemTapped directly, and
 * the results are read back from UserData, the mark on each button, the doll's item list and the
 * renderer's draw commands.
 */
#include <gtest/gtest.h>

#include "core/GameScenes.h"
#include "core/UserData.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/models/ModelSelector.h"
#include "dolls/premium/ScreenFixture.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"
#include "ui/Button.h"
#include "ui/UiRenderer.h"

namespace {

class ModelSelectorTest : public ScreenFixture {
protected:
    // Must run after the test has stored its model. The selector may sit below a root object, so
    // each root is searched with its children. A void return is needed for ASSERT_NE.
    void OpenScene() {
        engine.scenes().Register(GameScenes::MODEL_SCENE, "model_scene",
                                 &ModelSelector::BuildScene);
        engine.scenes().LoadScene(GameScenes::MODEL_SCENE);
        engine.StepFrames(2);
        for (auto* root : engine.scenes().GetActiveScene().GetRootGameObjects()) {
            if (auto* s = root->GetComponentInChildren<ModelSelector>()) selector = s;
        }
        ASSERT_NE(selector, nullptr);
    }
    // The mark is the button's first child, so the order of a button's children matters here.
    bool Marked(int i) {
        return selector->listButtonItems[static_cast<std::size_t>(i)]
            ->gameObject()
            ->GetChild(0)
            ->activeSelf();
    }

    ModelSelector* selector = nullptr;
};

TEST_F(ModelSelectorTest, OpensOnTheStoredModelAndATapStoresAndDrawsTheNewOne) {
    UserData::selectedModel(2);
    OpenScene();
    ASSERT_GE(selector->modelCount(), 3);
    EXPECT_EQ(selector->lastIndex, 2);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(0));
    selector->OnItemTapped(1);
    EXPECT_EQ(UserData::selectedModel(), 1);
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_EQ((*selector->dollImage->listItemId)[static_cast<std::size_t>(DollItemType::skin)], 1);
    // The model's default look now carries its skin: what a new match starts from.
    EXPECT_EQ(selector->defaultModelDecore->listDefaultModelDecore[1].listSelectedItems[1], 1);
}

TEST_F(ModelSelectorTest, TappingTheSelectedModelDoesNothingAndBadIndicesAreIgnored) {
    OpenScene();
    EXPECT_EQ(selector->lastIndex, 0);
    UserData::selectedModel(4);  // behind its back: a reload would write 0 again
    selector->OnItemTapped(0);
    EXPECT_EQ(UserData::selectedModel(), 4);
    selector->OnItemTapped(-1);
    // modelCount() is one past the last valid index, the nearest index that must be ignored.
    selector->OnItemTapped(selector->modelCount());
    EXPECT_EQ(selector->lastIndex, 0);
}

TEST_F(ModelSelectorTest, AStoredModelThisBuildLacksShowsTheFirst) {
    UserData::selectedModel(40);
    OpenScene();
    EXPECT_EQ(selector->lastIndex, 0);
    EXPECT_TRUE(Marked(0));
}

TEST_F(ModelSelectorTest, TheSelectedCheckIsDrawnOverTheModelsPortrait) {
    UserData::selectedModel(2);
    OpenScene();
    const auto commands = engine::UiRenderer::Get().Build().commands;
    int check = -1;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        if (commands[static_cast<std::size_t>(i)].sprite == "Models/selected_mark") check = i;
    }
    ASSERT_GE(check, 0) << "the check of the selected model is drawn";
    const engine::CanvasRect mark = commands[static_cast<std::size_t>(check)].rect;
    // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
    // mark from x 0 to 10, a sprite starting at x 10 fails 10 < 10.
    auto overlaps = [&](const engine::CanvasRect& r) {
        return r.x < mark.x + mark.w && mark.x < r.x + r.w && r.y < mark.y + mark.h &&
               mark.y < r.y + r.h;
    };
    int portraitLayers = 0;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        const auto& c = commands[static_cast<std::size_t>(i)];
        // rfind with position 0 matches only at the start of the name, which makes it a prefix
        // test.
        if (c.sprite.rfind("Dolls/", 0) != 0 || !overlaps(c.rect)) continue;
        ++portraitLayers;
        EXPECT_LT(i, check) << c.sprite << " covers the check";
    }
    EXPECT_GT(portraitLayers, 0) << "the check sits on the portrait, not beside it";
}

}  // namespace
