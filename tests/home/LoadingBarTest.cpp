/*
 * Times the loading bar and the scene change behind it, on the launched game. A test starts a load
 * through the manager, then steps the engine and compares the elapsed unscaled seconds, or the
 * fill, with the expected schedule. The later tests follow the scenes' own buttons there and back,
 * and load without a progress image.
 */
#include "StartUpFixture.h"

#include "core/StartUpSettings.h"
#include "runtime/GameObject.h"
#include "runtime/Time.h"
#include "ui/Image.h"
#include "ui/UiAutomation.h"

namespace {

class LoadingBarTest : public StartUpFixture {
protected:
    void SetUp() override { ASSERT_TRUE(LaunchToHome()); }

    bool BarShowing() {
        // A missing popup counts as a bar that is not showing.
        return manager().loadingPopup && manager().loadingPopup->activeInHierarchy();
    }
    // Steps frame by frame from now; returns the seconds until `done` holds.
    double SecondsUntil(const std::function<bool()>& done, double limit = 5.0) {
        const double start = engine().time().unscaledTime;
        while (!done()) {
            // Giving up with -1 makes the caller's EXPECT_NEAR fail instead of leaving the test in
            // an endless loop.
            if (engine().time().unscaledTime - start > limit) return -1.0;
            engine().StepFrames(1);
        }
        return engine().time().unscaledTime - start;
    }
};

constexpr double FRAME = 1.0 / 60.0;

}  // namespace

TEST_F(LoadingBarTest, LoadToSceneChangesTheSceneAt95PercentAndHidesTheBarAtItsEnd) {
    manager().LoadToScene(GameScenes::MODEL_SCENE, 1.0f);
    EXPECT_TRUE(BarShowing());
    const double changed =
        SecondsUntil([this] { return activeScene() == GameScenes::MODEL_SCENE; });
    // The change comes at 0.2 s plus 95% of the 1 s asked for, so 1.15 s. The condition is looked
    // at once per frame, hence a tolerance of one frame.
    EXPECT_NEAR(changed, 0.2 + 0.95, FRAME + 1e-6);
    EXPECT_TRUE(BarShowing()) << "the new scene appears behind the bar";
    // The second measurement starts where the first one stopped, so the two are added to get the
    // time since the load began.
    const double hidden = changed + SecondsUntil([this] { return !BarShowing(); });
    EXPECT_NEAR(hidden, 1.2, FRAME + 1e-6);
}

TEST_F(LoadingBarTest, TheBarRunsAtFullSpeedWhenTheGameIsFrozen) {
    // Scaled time stands still from here on, so only a bar that runs on unscaled time can finish.
    engine::Time::SetTimeScale(0.0f);
    manager().LoadSceneCharacterDecore();
    const double changed =
        SecondsUntil([this] { return activeScene() == GameScenes::CHARACTER_SCENE; });
    // The load lasts 0.8 s here: 0.2 + 0.76 = 0.96 s.
    EXPECT_NEAR(changed, 0.2 + 0.8 * 0.95, FRAME + 1e-6);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(LoadingBarTest, TheActionRunsOnceAndTheFillIsLinear) {
    int runs = 0;
    manager().ShowLoadingPopup(
        2.0f, [&runs] { ++runs; }, 0.0f);
    engine::Image* fill = manager().progressImage.get();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->fillAmount(), 0.0f);
    Advance(0.5f);
    EXPECT_NEAR(fill->fillAmount(), 0.25f, 0.01f);
    // This brings the bar to 1.8 s of 2 s, or 90%, where the action must still wait. The next 0.2
    // s reaches the full 2 s, and the second after that shows that it is not run again.
    Advance(1.3f);
    EXPECT_EQ(runs, 0);
    Advance(0.2f);
    EXPECT_EQ(runs, 1);
    Advance(1.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(BarShowing());
}

TEST_F(LoadingBarTest, TheLoadingPictureIsOneOfTheAuthoredOnes) {
    auto authored = engine::Resources::Load<StartUpSettings>(StartUpSettings::RESOURCE_PATH);
    ASSERT_TRUE(authored && !authored->loadingSprites.empty());
    for (int i = 0; i < 10; ++i) {
        manager().ShowLoadingPopup(0.1f, nullptr, 0.0f);
        const std::string& shown = manager().characterImage->sprite;
        EXPECT_NE(
            std::find(authored->loadingSprites.begin(), authored->loadingSprites.end(), shown),
            authored->loadingSprites.end())
            << shown;
        // Twice the bar's length, so each bar has ended before the next one picks its picture.
        Advance(0.2f);
    }
}

TEST_F(LoadingBarTest, EveryPlaceholderSceneLeadsBackHome) {
    // Decor opens at 15 trophies.
    engine().store().SetInt("keynameCurrentTropyCount", 20);
    engine().store().SetInt("keynameCurrentTutorialIndex", 16);  // no first-play guide
    // Launched again on top of SetUp's launch, so that the home screen comes up with the values
    // just stored.
    ASSERT_TRUE(LaunchToHome());
    struct Case {
        const char* open;
        int scene;
        const char* screen;
        const char* back;
    };
    const Case cases[] = {
        {"OpenModelSceneButton", GameScenes::MODEL_SCENE, "ModelScreen",
         "ButtonSave"},  // the model choice's own
        {"OpenRoomDecorSceneButton", GameScenes::ROOM_DECOR_SCENE, "RoomDecor", "buttonBack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        auto tap = [this](const char* name) {
            engine::GameObject* go = engine::UiAutomation::FindByName(engine(), name);
            // A button that is not found is a failed tap, which stops the test at its ASSERT_TRUE.
            return go && engine::UiAutomation::Tap(*go);
        };
        ASSERT_TRUE(tap(c.open));
        Advance(1.5f);
        EXPECT_EQ(activeScene(), c.scene);
        EXPECT_NE(engine::UiAutomation::FindByName(engine(), c.screen), nullptr);
        ASSERT_TRUE(tap(c.back));
        Advance(1.5f);
        EXPECT_EQ(activeScene(), GameScenes::HOME_SCENE);
    }
}

TEST_F(LoadingBarTest, WithoutALoadingScreenTheSceneStillChanges) {
    manager().progressImage = nullptr;
    manager().LoadToScene(GameScenes::MODEL_SCENE, 1.0f);
    // A little past the 1.15 s at which the scene changes when the bar has its image.
    Advance(1.3f);
    EXPECT_EQ(activeScene(), GameScenes::MODEL_SCENE);
}
