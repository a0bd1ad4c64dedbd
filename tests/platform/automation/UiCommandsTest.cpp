/*
 * Tests the commands that let a script find, inspect and operate UI objects by name or path. The
 * fixture boots an empty scene, builds a small canvas in it and then registers the commands on a
 * Driver. Requests go in as JSON lines, and the effects are read from the answers and from the
 * objects themselves. Clicks arrive while the command runs, whereas code that looks once per frame
 * sees the input only when frames are stepped.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "automation/UiCommands.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using namespace engine;
using Json = nlohmann::json;

namespace {

// A canvas with a button, a name field and a popup that shows up later.
class UiCommandsTest : public ::testing::Test {
protected:
    UiCommandsTest() : driver(engine) {
        engine.scenes().Register(0, "ui", [] {});
        engine.Boot(0);
        // The first object in an empty scene, and so its first root; a later test fetches the
        // canvas by that position.
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Canvas>();
        RectTransform* button = RectTransform::Create("ButtonPlay", canvas->gameObject());
        button->SetSizeDelta({300, 120});
        button->gameObject()->AddComponent<Image>();
        button->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        RectTransform* field = RectTransform::Create("InputName", canvas->gameObject());
        field->SetSizeDelta({400, 80});
        // Moved 300 units from the button. Their half heights are 60 and 40, so they do not
        // overlap and a tap on one cannot hit the other.
        field->SetAnchoredPosition({0, 300});
        field->gameObject()->AddComponent<Image>();
        input = field->gameObject()->AddComponent<InputField>();
        popup = RectTransform::Create("PopupLater", canvas->gameObject())->gameObject();
        popup->SetActive(false);
        // The screenshot command is given this callback, which records the path and returns an
        // empty string for success. No image is made.
        RegisterUiCommands(driver, engine, [this](const std::string& path) -> std::string {
            shots.push_back(path);
            return {};
        });
    }
    Json Send(const std::string& line) { return Json::parse(driver.ExecuteLine(line)); }

    // Comes before driver, whose constructor takes it.
    Engine engine;
    Driver driver;
    int clicks = 0;
    InputField* input = nullptr;
    GameObject* popup = nullptr;
    std::vector<std::string> shots;
};

}  // namespace

TEST_F(UiCommandsTest, TapTypeTreeAndGetWorkByName) {
    EXPECT_TRUE(Send(R"({"cmd":"tap","name":"ButtonPlay"})")["ok"]);
    // No frame is stepped by the test in between, so the tap command delivers the click itself.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Send(R"({"cmd":"type","name":"InputName","text":"Mia"})")["ok"]);
    EXPECT_EQ(input->text(), "Mia");
    Json got = Send(R"({"cmd":"get","name":"ButtonPlay"})");
    EXPECT_EQ(got["object"]["path"], "Canvas/ButtonPlay");
    EXPECT_TRUE(got["object"]["visible"]);
    EXPECT_EQ(got["object"]["rect"]["w"], 300);
    Json tree = Send(R"({"cmd":"tree","visible":true})");
    bool listed = false;
    for (const auto& o : tree["objects"]) listed |= o["name"] == "InputName";
    EXPECT_TRUE(listed);
    EXPECT_TRUE(Send(R"({"cmd":"screenshot","path":"/tmp/x.png"})")["ok"]);
    EXPECT_EQ(shots, std::vector<std::string>{"/tmp/x.png"});
}

TEST_F(UiCommandsTest, UntilStepsFramesUntilTheObjectIsActiveOrTimesOut) {
    engine.scheduler().After(0.5f, [this] { popup->SetActive(true); });
    Json waited = Send(R"({"cmd":"until","name":"PopupLater","timeout":2})");
    EXPECT_TRUE(waited["ok"]);
    // Half a second is 30 frames of 1/60 s; asking for at least 29 leaves room for rounding.
    EXPECT_GE(waited["frames"].get<int>(), 29);
    Json timeout = Send(R"({"cmd":"until","name":"Nowhere","timeout":0.2})");
    EXPECT_FALSE(timeout["ok"]);
}

TEST_F(UiCommandsTest, BadTargetsAnswerErrors) {
    // In order: an unknown name, no target, a drag destination that is no position, typing into an
    // object without an InputField, an unknown path, and a screenshot without a path.
    for (const char* line : {R"({"cmd":"tap","name":"Missing"})", R"({"cmd":"tap"})",
                             R"({"cmd":"drag","name":"ButtonPlay","to":"left"})",
                             R"({"cmd":"type","name":"ButtonPlay","text":"x"})",
                             R"({"cmd":"get","path":"No/Such"})", R"({"cmd":"screenshot"})"}) {
        Json answer = Send(line);
        EXPECT_FALSE(answer["ok"]) << line;
    }
}

TEST_F(UiCommandsTest, BackIsSeenByTheFrame) {
    EXPECT_TRUE(Send(R"({"cmd":"back"})")["ok"]);
    EXPECT_TRUE(engine.Module<EventSystem>().WasBackPressedThisFrame());
}

TEST_F(UiCommandsTest, ATapThatAFingerCouldNotMakeAnswersWhyAndClicksNothing) {
    // Adds a button under the canvas, the scene's first root. All of them raise the same clicks
    // counter, so a click on the wrong button is noticed too.
    auto addButton = [this](const char* name, Vec2 at) {
        RectTransform* rt =
            RectTransform::Create(name, engine.scenes().GetActiveScene().GetRootGameObjects()[0]);
        rt->SetSizeDelta({200, 100});
        rt->SetAnchoredPosition(at);
        rt->gameObject()->AddComponent<Image>();
        rt->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        return rt->gameObject();
    };
    addButton("ButtonLocked", {0, -400})->GetComponent<Button>()->SetInteractable(false);
    // With its image fully transparent the button cannot be seen, though it is still active and
    // interactable.
    addButton("ButtonClear", {0, -600})->GetComponent<Image>()->color.a = 0.0f;
    addButton("ButtonOff", {0, -800})->SetActive(false);
    addButton("ButtonUnder", {300, -400});
    // Has the same size and position as ButtonUnder, so it covers it completely.
    addButton("Cover", {300, -400});  // drawn later, so on top
    struct Case {
        const char* name;
        const char* why;
    };
    const Case cases[] = {{"ButtonLocked", "is not interactable"},
                          {"ButtonClear", "is hidden"},
                          {"ButtonOff", "is inactive"},
                          {"ButtonUnder", "is covered by \"Cover\""}};
    // Each refusal must name its own reason; a plain failure would not tell the four cases apart.
    for (const Case& c : cases) {
        Json answer = Send(std::string(R"({"cmd":"tap","name":")") + c.name + "\"}");
        EXPECT_FALSE(answer["ok"]) << c.name;
        EXPECT_NE(answer.value("error", "").find(c.why), std::string::npos) << answer.dump();
    }
    // Counts Cover as well: the refused tap on ButtonUnder must not land on the object above it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiCommandsTest, TwoTapsOrBackKeysInOneFrameAreEachSeenByAFrame) {
    // Counts what game code that looks once a frame sees, as the back-key
    // watcher and the tap effect do.
    struct OncePerFrame : Component {
        int backs = 0;
        int presses = 0;
        void Update() override {
            backs += EventSystem::Get().WasBackPressedThisFrame() ? 1 : 0;
            presses += EventSystem::Get().WasPressedThisFrame() ? 1 : 0;
        }
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<OncePerFrame>();
    engine.StepFrames(1);
    // Sends tap, back, tap, back with no frame stepped by the test, so the second pair arrives
    // while the first may still be unseen.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Send(R"({"cmd":"tap","name":"ButtonPlay"})")["ok"]);
        EXPECT_TRUE(Send(R"({"cmd":"back"})")["ok"]);
    }
    EXPECT_EQ(clicks, 2) << "clicks are delivered at once";
    // Each repeated press needs a frame of its own. If both fell into one frame, the watcher would
    // count 1 instead of 2, because it adds at most one per Update.
    engine.StepFrames(3);
    EXPECT_EQ(watcher->backs, 2);
    EXPECT_EQ(watcher->presses, 2);
}
