/*
 * Checks scene switching, objects that outlive a switch, the two singleton bases, and the random
 * generator. The scene tests boot scene 0 of three small registered scenes, request a load and
 * step frames, because a switch takes effect during a frame and not in the request. Refs taken
 * beforehand show which objects were deleted. The random tests need no engine and use fixed seeds,
 * so each run draws the same numbers.
 */
#include <gtest/gtest.h>

#include "log/Debug.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "runtime/Singleton.h"

using namespace engine;

namespace {

class Manager : public SingleInstance<Manager> {
public:
    // Keeps the result of the claim so a test can tell the accepted copy from the rejected one.
    bool claimed = false;
    void Awake() override { claimed = ClaimInstance(true); }
};

class Service : public PluginSingleton<Service> {};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        for (int i = 0; i < 3; ++i) {
            // Each scene builds one root named after its index, so finding "root0" identifies
            // scene 0. The index is captured by value because the loader can run after the loop
            // variable is gone.
            engine.scenes().Register(i, "scene" + std::to_string(i),
                                     [i] { GameObject::Create("root" + std::to_string(i)); });
        }
        engine.Boot(0);
    }
    Engine engine;
};

}  // namespace

TEST_F(SceneTest, LoadSwitchesAtFrameEndAndKeptObjectsSurvive) {
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> root0(engine.scenes().GetActiveScene().FindRoot("root0"));
    // Without this check, a failed lookup would make the later "root0 is gone" expectation pass
    // for the wrong reason.
    ASSERT_TRUE(root0);
    engine.scenes().LoadScene(1);
    // LoadScene only records the request; the old scene stays active until the frame is stepped.
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), 0);
    engine.StepFrames(1);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "scene1");
    EXPECT_FALSE(root0);
    EXPECT_NE(engine.scenes().keptScene().FindRoot("kept"), nullptr);
}

TEST_F(SceneTest, BackgroundLoadHoldsActivationUntilAllowed) {
    auto op = engine.scenes().LoadSceneAsync(2);
    op->allowSceneActivation = false;
    engine.StepFrames(5);
    // With activation held back, progress stops at 0.9 however many frames pass, and the old scene
    // stays active. Code waiting for isDone() before allowing activation would wait forever.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), 0);
    op->allowSceneActivation = true;
    engine.StepFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), 2);
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    // Must exist before the load so that it sees the error. Only indices 0 to 2 are registered.
    LogCapture logs;
    engine.scenes().LoadScene(7);
    engine.StepFrames(1);
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), 0);
    EXPECT_TRUE(logs.Contains("not registered"));
}

TEST_F(SceneTest, SecondManagerCopyDestroysItself) {
    auto* first = GameObject::Create("m1")->AddComponent<Manager>();
    GameObject* second = GameObject::Create("m2");
    Ref<GameObject> secondRef(second);
    auto* copy = second->AddComponent<Manager>();
    EXPECT_TRUE(first->claimed);
    // Read before the frame is stepped: the rejected copy's whole game object is deleted during
    // that frame, after which this pointer dangles.
    EXPECT_FALSE(copy->claimed);
    engine.StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SceneTest, PluginSingletonIsCreatedOnceAndNullAfterQuitTeardown) {
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Service::Instance(), s);
    engine.scenes().LoadScene(1);
    engine.StepFrames(1);
    EXPECT_EQ(Service::Instance(), s);  // kept across scenes

    engine.Quit();
    engine.scenes().UnloadAll();
    // Created after the teardown, so the message it catches comes from the Instance() call below.
    // That call must return null and not create a new service while quitting.
    LogCapture logs;
    EXPECT_EQ(Service::Instance(), nullptr);
    EXPECT_TRUE(logs.Contains(
        "[Singleton] Singleton was already destroyed by quiting game. Returning null"));
}

TEST(RandomTest, RangesHonourTheirBounds) {
    RandomGenerator g(42);
    bool sawLow = false, sawHighMinusOne = false;
    for (int i = 0; i < 20000; ++i) {
        // The integer upper bound is exclusive, so 0 to 3 can come up, and both ends must be seen.
        // The float range may return its upper bound.
        int v = g.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        sawLow |= v == 0;
        sawHighMinusOne |= v == 3;
        float f = g.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHighMinusOne);
    // An empty range returns its bound.
    EXPECT_EQ(g.Range(5, 5), 5);
    // The width of this range, 2^32 - 1, does not fit in an int, so computing it in int would
    // overflow.
    int big = g.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(big, std::numeric_limits<int>::max());
}

TEST(RandomTest, SameSeedSameSequence) {
    RandomGenerator a(7), b(7);
    // Drawing alternately from both also shows that the generators share no state.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
