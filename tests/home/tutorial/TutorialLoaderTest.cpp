// The paint tutorial's loader on the model scene: its content comes while
// the first play is young (the counter at 3 or below), one at a time, and
// its own button takes it away.
#include <gtest/gtest.h>

#include "../StartUpFixture.h"
#include "core/GameScenes.h"
#include "core/UserData.h"
#include "dolls/tutorial/TutorialContainer.h"
#include "dolls/tutorial/TutorialLoader.h"
#include "runtime/GameObject.h"
#include "ui/UiAutomation.h"

namespace {

class TutorialLoaderTest : public StartUpFixture {
protected:
    void OpenModelsAt(int counter) {
        ASSERT_TRUE(LaunchToHome());
        UserData::currentTutorial(counter);
        manager().LoadToScene(GameScenes::MODEL_SCENE, 0.2f);
        Advance(1.0f);
        ASSERT_EQ(activeScene(), GameScenes::MODEL_SCENE);
    }
    engine::GameObject* Content() {
        engine::GameObject* go = engine::UiAutomation::FindByName(engine(), "TutorialContentPaint");
        return go && go->activeInHierarchy() ? go : nullptr;
    }
};

TEST_F(TutorialLoaderTest, ThePaintContentComesUpToCounterThreeAndItsButtonTakesItAway) {
    struct Case {
        int counter;
        bool shown;
    };
    for (const Case& c : {Case{2, true}, Case{3, true}, Case{4, false}, Case{16, false}}) {
        SCOPED_TRACE("counter " + std::to_string(c.counter));
        reinstall = true;
        OpenModelsAt(c.counter);
        EXPECT_EQ(Content() != nullptr, c.shown);
        if (!c.shown) continue;
        // A second check while it shows adds nothing.
        auto* loader = engine::UiAutomation::FindByName(engine(), "TutorialLoader")
                           ->GetComponent<TutorialLoader>();
        loader->CheckTutorial();
        engine().StepFrames(1);
        EXPECT_EQ(loader->gameObject()->childCount(), 1);
        engine::GameObject* ok = Content()->FindInChildren("buttonNextTutorial");
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(engine::UiAutomation::Tap(*ok));
        engine().StepFrames(2);
        EXPECT_EQ(Content(), nullptr);
        EXPECT_EQ(TutorialContainer::Current(), nullptr);
        EXPECT_EQ(UserData::currentTutorial(), c.counter);  // the counter is not the content's
    }
}

// A plain loader (not the paint one) waits below 3, and shows nothing at 3.
TEST(TutorialLoaderRuleTest, PlainLoadersStopAtThreePaintOnesShowAtThree) {
    TutorialLoader plain, paint;
    paint.isPaintTutorial = true;
    for (int counter : {-1, 0, 1, 2}) {
        EXPECT_TRUE(plain.IsDue(counter)) << counter;
        EXPECT_TRUE(paint.IsDue(counter)) << counter;
    }
    EXPECT_FALSE(plain.IsDue(3));
    EXPECT_TRUE(paint.IsDue(3));
    EXPECT_FALSE(paint.IsDue(4));
    EXPECT_FALSE(plain.IsDue(15));
}

}  // namespace
