/*
 * Checks when a component's hooks run and how objects live, die and nest. Each test runs on a
 * fresh engine booted into an empty scene, and most attach a recorder that appends hook names to a
 * vector owned by the fixture. The test then steps frames or advances game time and compares the
 * vector with the exact order expected. Some hooks fire inside the call that causes them and
 * others wait for a frame, so where a test steps or clears the log is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;

namespace {

// Records every hook it receives, so tests can check the order.
class Recorder : public Component {
public:
    // With the default empty tag the entries are bare hook names; a tag such as "new:" gives
    // "new:Awake", which marks whose hook it was.
    explicit Recorder(std::vector<std::string>* log, std::string tag = "")
        : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool p) override { Add(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Add("Quit"); }

private:
    void Add(const std::string& what) { log_->push_back(tag_ + what); }
    std::vector<std::string>* log_;
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine engine;
};

}  // namespace

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndHooksKeepTheirOrder) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&log);
    // No frame has been stepped yet, so both hooks must have run inside AddComponent. Start is
    // still pending.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    engine.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate",
                                             "Update", "LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    // The child's own flag is never switched off; it is inactive only through its parent. Even
    // Awake is held back, and a whole frame passes without a hook.
    GameObject* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(&log);
    engine.StepFrames(1);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    engine.StepFrames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    log.clear();
    parent->SetActive(false);
    // No frame is stepped after SetActive(false), so OnDisable has to arrive during that call, and
    // through the parent.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndRefsThenReadNull) {
    GameObject* go = GameObject::Create("popup");
    GameObject* child = GameObject::Create("label", go);
    auto* rec = child->AddComponent<Recorder>(&log);
    Ref<GameObject> goRef(go);
    Ref<Recorder> recRef(rec);
    // Lets Start and the first updates happen before the log is cleared, so that only entries made
    // after Destroy remain to be compared.
    engine.StepFrames(1);
    log.clear();

    Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    EXPECT_TRUE(go->IsDestroying());
    // Lookup by name already misses the object while the Ref above still reads as live: a pending
    // destroy hides it from the scene before it is deleted.
    EXPECT_EQ(engine.scenes().GetActiveScene().FindRoot("popup"), nullptr);
    engine.StepFrames(1);
    EXPECT_FALSE(goRef);
    // The recorder sits on the child, so this also shows that destroying the parent takes its
    // children and their components with it.
    EXPECT_FALSE(recRef);
    EXPECT_TRUE(goRef.IsExpired());
    // No Update after Destroy was asked for, then the teardown hooks.
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable", "OnDestroy"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsInGameTime) {
    Ref<GameObject> go(GameObject::Create("toast"));
    Destroy(go.get(), 1.0f);
    // 0.9 s falls short of the 1.0 s delay; the next 0.2 s brings the total to 1.1 s and passes
    // it.
    engine.Advance(0.9f);
    EXPECT_TRUE(go);
    engine.Advance(0.2f);
    EXPECT_FALSE(go);
}

TEST_F(LifecycleTest, TasksOfADestroyedOwnerNeverRun) {
    GameObject* go = GameObject::Create("owner");
    auto* rec = go->AddComponent<Recorder>(&log);
    int ran = 0;
    // Two kinds of pending work are tied to the recorder, a 0.5 s delay and a next-frame task.
    // Advancing 1.0 s passes both due times, so a count of zero means they were dropped, not
    // merely late.
    rec->Invoke([&] { ++ran; }, 0.5f);
    engine.scheduler().NextFrame([&] { ++ran; }, rec);
    Destroy(go);
    engine.Advance(1.0f);
    EXPECT_EQ(ran, 0);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        // Has no initial value, so the test must set it before the first frame runs Update.
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            if (done) return;
            // Set before the add so that later frames do not spawn a second recorder, which would
            // add more "new:" entries.
            done = true;
            gameObject()->AddComponent<Recorder>(log, "new:");
        }
    };
    auto* spawner = GameObject::Create("s")->AddComponent<Spawner>();
    spawner->log = &log;
    engine.StepFrames(1);
    // The new component wakes inside AddComponent, in the middle of Update, but gets no Start and
    // no LateUpdate in that same frame.
    EXPECT_EQ(log, (std::vector<std::string>{"new:Awake", "new:OnEnable"}));
    engine.StepFrames(1);
    EXPECT_EQ(log[2], "new:Start");
}

TEST_F(LifecycleTest, PauseSkipsFramesAndResumeStartsWithZeroDelta) {
    GameObject::Create("a")->AddComponent<Recorder>(&log);
    engine.StepFrames(1);
    engine.SetPaused(true);
    double before = engine.time().time;
    // A paused step must leave game time exactly where it was, hence the exact comparison.
    engine.Step(0.5f);
    EXPECT_EQ(engine.time().time, before);
    engine.SetPaused(false);
    engine.Step(0.5f);
    // The first step after resuming reports a delta of zero despite the 0.5 passed in, so game
    // code sees no jump. The following step carries its full 0.25.
    EXPECT_EQ(engine.time().deltaTime, 0.0f);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(engine.time().deltaTime, 0.25f);
    EXPECT_NE(std::find(log.begin(), log.end(), "Pause"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "Resume"), log.end());
}

TEST_F(LifecycleTest, ReparentingKeepsOrderAndRefusesCycles) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", a);
    EXPECT_EQ(a->GetChild(1), c);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->GetChild(0), c);
    EXPECT_EQ(a->GetChild(5), nullptr);
    // b is a child of a, so this move would close a loop. It is refused by returning false, and
    // the tree stays usable for the moves below.
    EXPECT_FALSE(a->SetParent(b));
    EXPECT_TRUE(b->SetParent(c));
    // Find takes a path relative to the object it is called on, while Path starts at the root and
    // so includes "a".
    EXPECT_EQ(a->Find("c/b"), b);
    EXPECT_EQ(b->Path(), "a/c/b");
}

TEST_F(LifecycleTest, WorldPositionFollowsParentScaleAndRotation) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("c", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    // Scale applies first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns 90
    // degrees about z into (0,2,0), and shifts by the parent's position to (10,2,0).
    Vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10.0f, 1e-4);
    EXPECT_NEAR(p.y, 2.0f, 1e-4);
    // Setting a world position has to undo the parent's transform. The world origin corresponds to
    // local (0,5,0) here: doubled to (0,10,0), turned to (-10,0,0), then shifted by 10 back to
    // zero.
    child->transform().SetPosition({0, 0, 0});
    Vec3 back = child->transform().position();
    EXPECT_NEAR(back.x, 0.0f, 1e-4);
    EXPECT_NEAR(back.y, 0.0f, 1e-4);
}
