/*
 * Checks the content that the start-up and scene code refers to: the settings load, each picture
 * named by an image exists, and sliced pictures have a middle left to stretch. After a launch the
 * test loads four scenes one after another, walks the object trees of the active and the kept
 * scene in each, and collects offenders by object path. At the end it goes through the captured
 * log for warnings raised along the way.
 */
#include "StartUpFixture.h"

#include "core/StartUpSettings.h"
#include "runtime/GameObject.h"
#include "services/GameConfigScriptable.h"
#include "ui/Image.h"

namespace {

class StartUpContentTest : public StartUpFixture {
protected:
    // Every picture the objects of the active and kept scenes ask for.
    std::vector<std::string> MissingSprites() {
        std::vector<std::string> missing;
        auto visit = [&missing](engine::GameObject& go) {
            for (auto* image : go.GetComponentsInChildren<engine::Image>(true)) {
                // An image with no sprite name asks for no picture and is passed over; a name that
                // the resources cannot find is reported.
                if (!image->sprite.empty() && !engine::Resources::FindSprite(image->sprite)) {
                    missing.push_back(image->gameObject()->Path() + ": " + image->sprite);
                }
            }
        };
        for (auto* root : engine().scenes().GetActiveScene().GetRootGameObjects()) visit(*root);
        // Objects in the kept scene are not among the active scene's roots, so they need a walk of
        // their own.
        for (auto* root : engine().scenes().keptScene().GetRootGameObjects()) visit(*root);
        return missing;
    }
    // Sliced pictures whose border leaves no middle of the picture to stretch.
    std::vector<std::string> BadBorders() {
        std::vector<std::string> bad;
        auto visit = [&bad](engine::GameObject& go) {
            for (auto* image : go.GetComponentsInChildren<engine::Image>(true)) {
                // The border matters just for sliced images, so the other types are left out.
                if (image->type != engine::ImageType::Sliced) continue;
                engine::Vec2 size = image->NativeSize();
                // Equality counts as bad: a picture 40 wide with borders of 20 and 20 has no
                // column left to stretch, while 19 and 20 leave one.
                if (image->border.horizontal() >= size.x || image->border.vertical() >= size.y) {
                    bad.push_back(image->gameObject()->Path() + ": " + image->sprite);
                }
            }
        };
        for (auto* root : engine().scenes().GetActiveScene().GetRootGameObjects()) visit(*root);
        for (auto* root : engine().scenes().keptScene().GetRootGameObjects()) visit(*root);
        return bad;
    }
};

}  // namespace

TEST_F(StartUpContentTest, TheStartUpSettingsAndEveryPictureOfTheScenesAreThere) {
    Launch();
    auto settings = engine::Resources::Load<StartUpSettings>(StartUpSettings::RESOURCE_PATH);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MRecAdUnitId.size(), 16u);
    for (const auto& sprite : settings->loadingSprites)
        EXPECT_TRUE(engine::Resources::FindSprite(sprite)) << sprite;
    ASSERT_NE(engine::Resources::Load<GameConfigScriptable>(GameConfigScriptable::RESOURCE_PATH),
              nullptr);

    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the path and sprite of each offender.
    EXPECT_EQ(MissingSprites(), std::vector<std::string>{});
    for (int scene : {GameScenes::CHARACTER_SCENE, GameScenes::HOME_SCENE, GameScenes::MODEL_SCENE,
                      GameScenes::ROOM_DECOR_SCENE}) {
        SCOPED_TRACE(scene);
        // Loads the scene directly, without waiting for the loading bar. The frame stepped next
        // lets the load take effect, and the assertion after it makes sure the walk does not look
        // at the previous scene.
        engine().scenes().LoadScene(scene);
        engine().StepFrames(1);
        ASSERT_EQ(activeScene(), scene);
        EXPECT_EQ(MissingSprites(), std::vector<std::string>{});
        EXPECT_EQ(BadBorders(), std::vector<std::string>{});
    }
    std::vector<std::string> warnings;
    // The capture covers the launch and all four scene loads, so a warning from any of them fails
    // the test. Lines of other levels are not judged here.
    for (const auto& line : log.lines()) {
        // The home card's first load comes before any native network was picked.
        if (line.text == "[Error] Current Native Advertiser NULL") continue;
        if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    }
    EXPECT_EQ(warnings, std::vector<std::string>{});
}
