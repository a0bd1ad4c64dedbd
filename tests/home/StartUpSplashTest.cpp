// The start-up splash: the loading screen is in the very first frame the
// window draws, and gives way to the loading bar, never to linger over the
// home screen.
#include "StartUpFixture.h"
#include "core/StartUpSplash.h"
#include "runtime/GameObject.h"
#include "ui/UiRenderer.h"

namespace {

class StartUpSplashTest : public StartUpFixture {
protected:
    static bool Draws(const std::string& what) {
        for (const engine::DrawCommand& c : engine::UiRenderer::Get().Build().commands) {
            if (c.sprite == what || c.text == what) return true;
        }
        return false;
    }
    static bool SplashUp() {
        GameManagerData* manager = GameManagerData::Instance();
        engine::GameObject* splash =
            manager ? manager->gameObject()->Find(std::string("StartUpCanvas/") +
                                                  StartUpSplash::OBJECT_NAME)
                    : nullptr;
        return splash && splash->activeInHierarchy();
    }
};

}  // namespace

TEST_F(StartUpSplashTest, TheFirstFrameShowsTheLoadingScreenUntilTheBarTakesOver) {
    Launch();
    engine().StepFrames(1);
    EXPECT_TRUE(Draws("UI/bg_loading")) << "the first frame is blank";
    EXPECT_TRUE(Draws("Loading..."));
    ASSERT_TRUE(SplashUp());

    ASSERT_TRUE(RunToHome());
    EXPECT_FALSE(SplashUp()) << "the splash stays over the home screen";
}
