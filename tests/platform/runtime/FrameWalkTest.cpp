// Which components the frame calls: a type with no Update (or LateUpdate) of
// its own leaves that walk after its first frame, a start waits for the
// component to be awake, enabled and active however it gets there, and the
// ones left keep the order they came in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Hooks only what its subclasses ask for.
class Tagged : public Component {
public:
    Tagged(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Start() override { Add("Start"); }

protected:
    void Add(const std::string& what) { log_->push_back(tag_ + ":" + what); }

private:
    Log* log_;
    std::string tag_;
};

class Plain : public Tagged {
public:
    using Tagged::Tagged;
};

class Updates : public Tagged {
public:
    using Tagged::Tagged;
    void Update() override { Add("U"); }
};

class LateOnly : public Tagged {
public:
    using Tagged::Tagged;
    void LateUpdate() override { Add("L"); }
};

// Inherits its parent's Update without one of its own.
class InheritsUpdate : public Updates {
public:
    using Updates::Updates;
};

// A plain middle class, the hook only in the leaf.
class LeafUpdate : public Plain {
public:
    using Plain::Plain;
    void Update() override { Add("U"); }
};

class FrameWalkTest : public ::testing::Test {
protected:
    FrameWalkTest() {
        engine.scenes().Register(0, "walk", [] {});
        engine.Boot(0);
    }
    Log FrameLog() {
        log.clear();
        engine.StepFrames(1);
        return log;
    }
    Log log;
    Engine engine;
};

}  // namespace

TEST_F(FrameWalkTest, SubclassHooksRunEveryFrameInOrderWhilePlainOnesDropOut) {
    // Came first, shown last: it still updates first.
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Updates>(&log, "first");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Plain>(&log, "plain");
    a->AddComponent<Updates>(&log, "up");
    b->AddComponent<LateOnly>(&log, "late");
    b->AddComponent<Plain>(&log, "plain2");
    a->AddComponent<InheritsUpdate>(&log, "inherits");
    b->AddComponent<LeafUpdate>(&log, "leaf");
    EXPECT_EQ(FrameLog(),
              (Log{"plain:Start", "up:Start", "late:Start", "plain2:Start", "inherits:Start",
                   "leaf:Start", "up:U", "inherits:U", "leaf:U", "late:L"}));
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(FrameLog(), (Log{"up:U", "inherits:U", "leaf:U", "late:L"}));
    }
    // Switched off and on again, the ones left are still called, in order.
    a->SetActive(false);
    EXPECT_EQ(FrameLog(), (Log{"leaf:U", "late:L"}));
    a->SetActive(true);
    EXPECT_EQ(FrameLog(), (Log{"up:U", "inherits:U", "leaf:U", "late:L"}));
    hidden->SetActive(true);
    EXPECT_EQ(FrameLog(),
              (Log{"first:Start", "first:U", "up:U", "inherits:U", "leaf:U", "late:L"}));
}

TEST_F(FrameWalkTest, AComponentDestroyedByAnEarlierOneIsNeverCalledAgain) {
    struct Killer : Component {
        Component* victim = nullptr;
        void Update() override {
            if (victim) Destroy(victim);
            victim = nullptr;
        }
    };
    GameObject* go = GameObject::Create("go");
    auto* killer = go->AddComponent<Killer>();
    auto* victim = go->AddComponent<Updates>(&log, "victim");
    auto* after = go->AddComponent<Updates>(&log, "after");
    engine.StepFrames(1);
    killer->victim = victim;
    EXPECT_EQ(FrameLog(), (Log{"after:U"}));
    EXPECT_EQ(go->GetComponent<Updates>(), after);
    EXPECT_EQ(FrameLog(), (Log{"after:U"}));
}

TEST_F(FrameWalkTest, StartsWaitForEnabledAwakeAndActiveHoweverThatComes) {
    // Disabled before its first frame, enabled frames later.
    GameObject* go = GameObject::Create("go");
    auto* disabled = go->AddComponent<Updates>(&log, "disabled");
    disabled->SetEnabled(false);
    // On a hidden popup, shown later by another component's Start.
    GameObject* popup = GameObject::Create("popup");
    popup->SetActive(false);
    popup->AddComponent<Updates>(&log, "popup");
    struct Opener : Component {
        GameObject* popup = nullptr;
        void Start() override { popup->SetActive(true); }
    };
    EXPECT_EQ(FrameLog(), Log{});
    EXPECT_EQ(FrameLog(), Log{});
    disabled->SetEnabled(true);
    EXPECT_EQ(FrameLog(), (Log{"disabled:Start", "disabled:U"}));
    // Added after the popup, so the popup's turn in this frame's starts has
    // passed when it is shown: it starts on the next frame.
    GameObject::Create("opener")->AddComponent<Opener>()->popup = popup;
    EXPECT_EQ(FrameLog(), (Log{"disabled:U"}));
    EXPECT_EQ(FrameLog(), (Log{"popup:Start", "disabled:U", "popup:U"}));
    // Off and on between two frames: the state is as before, nothing new starts.
    disabled->SetEnabled(false);
    disabled->SetEnabled(true);
    EXPECT_EQ(FrameLog(), (Log{"disabled:U", "popup:U"}));
}
