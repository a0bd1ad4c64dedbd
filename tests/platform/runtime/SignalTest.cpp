// The multicast signal: handlers tied to an owner go with it (destroyed
// before a call, in the same frame, or by another handler during a call),
// scoped connections end with their scope, and a call survives handlers that
// change the list or destroy the signal itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Query.h"
#include "runtime/Signal.h"

using namespace engine;

namespace {

class SignalTest : public ::testing::Test {
protected:
    SignalTest() {
        engine.scenes().Register(0, "boot", [] {});
        engine.Boot(0);
    }
    Engine engine;
};

struct Owner : Component {};

}  // namespace

TEST_F(SignalTest, HandlersRunInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> log;
    signal.Subscribe(
        [&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    signal.Connect(
        owner, [&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    ScopedConnection c = signal.Connect(
        [&](int n, const std::string& s) { log.push_back("c" + std::to_string(n) + s); });
    signal.Invoke(1, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"a1x", "b1x", "c1x"}));
    EXPECT_EQ(signal.count(), 3u);
}

TEST_F(SignalTest, AHandlerWithAnOwnerDoesNotRunAfterTheOwnerIsDestroyed) {
    struct Case {
        const char* name;
        bool destroyGameObject;  // else the component alone
        bool sameFrame;          // Destroy asked, the frame not yet ended
    };
    const Case cases[] = {
        {"component, after the frame", false, false},
        {"component, same frame", false, true},
        {"game object, after the frame", true, false},
        {"game object, same frame", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        auto* go = GameObject::Create("screen");
        auto* owner = go->AddComponent<Owner>();
        // A heap capture shows a call into a dead closure under the sanitizer.
        auto calls = std::make_shared<int>(0);
        signal.Connect(owner, [calls] { ++*calls; });
        signal.Invoke();
        EXPECT_EQ(*calls, 1);

        if (c.destroyGameObject) {
            Destroy(go);
        } else {
            Destroy(owner);
        }
        if (!c.sameFrame) engine.StepFrames(1);
        signal.Invoke();
        EXPECT_EQ(*calls, 1);
        EXPECT_EQ(signal.count(), 0u);
    }
}

TEST_F(SignalTest, AnOwnerDestroyedByAnEarlierHandlerIsSkippedInTheSameCall) {
    Signal<> signal;
    auto* go = GameObject::Create("popup");
    auto* owner = go->AddComponent<Owner>();
    Ref<GameObject> target(go);
    std::vector<std::string> log;
    signal.Subscribe([&] {
        log.push_back("closer");
        if (target)
            engine.DestroyImmediate(target.get());  // the owner is deleted outright mid-call
    });
    signal.Connect(owner, [&] { log.push_back("popup"); });
    signal.Subscribe([&] { log.push_back("after"); });
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"closer", "after"}));
    signal.Invoke();
    EXPECT_EQ(log.size(), 4u);  // the closer and "after" again, never "popup"
}

TEST_F(SignalTest, ConnectionsMadeOrDroppedDuringACallCountFromTheNextCall) {
    Signal<> signal;
    std::vector<std::string> log;
    ConnectionId second = 0;
    signal.Subscribe([&] {
        log.push_back("first");
        signal.Unsubscribe(second);
        signal.Subscribe([&] { log.push_back("late"); });
    });
    second = signal.Subscribe([&] { log.push_back("second"); });
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    signal.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST_F(SignalTest, AHandlerMayDisconnectItselfOrDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    const std::string label = "kept alive while it runs";
    std::string seen;
    int after = 0;
    ConnectionId self = 0;
    self = signal->Subscribe([&, label] {
        signal->Disconnect(self);
        seen = label;  // the closure must outlive its own disconnection
    });
    signal->Invoke();
    EXPECT_EQ(seen, label);
    EXPECT_EQ(signal->count(), 0u);

    signal->Subscribe([&] { signal.reset(); });
    signal->Subscribe([&] { ++after; });  // its signal is gone: still called from the snapshot
    signal->Invoke();
    EXPECT_EQ(signal, nullptr);
    EXPECT_EQ(after, 1);
}

TEST_F(SignalTest, AScopedConnectionEndsWithItsScopeAndOutlivesTheSignal) {
    Signal<> signal;
    int calls = 0;
    {
        ScopedConnection c = signal.Connect([&] { ++calls; });
        ScopedConnection moved = std::move(c);
        EXPECT_FALSE(c.connected());
        EXPECT_TRUE(moved.connected());
        signal.Invoke();
    }
    signal.Invoke();
    EXPECT_EQ(calls, 1);

    ScopedConnection outlives;
    {
        Signal<> shortLived;
        outlives = shortLived.Connect([&] { ++calls; });
    }
    EXPECT_FALSE(outlives.connected());
    outlives.Disconnect();  // the signal is gone: nothing to touch
}

TEST_F(SignalTest, ConnectingToAnOwnerAlreadyBeingDestroyedIsRefused) {
    Signal<> signal;
    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    Destroy(owner);
    int calls = 0;
    EXPECT_EQ(signal.Connect(owner, [&] { ++calls; }), 0u);
    signal.Invoke();
    EXPECT_EQ(calls, 0);
}

TEST_F(SignalTest, AQueryAnswersUntilItsOwnerIsDestroyed) {
    Query<int(int)> query;
    EXPECT_FALSE(query);
    EXPECT_EQ(query(4), 0);  // unset reads as the type's default

    auto* owner = GameObject::Create("o")->AddComponent<Owner>();
    query.Set(owner, [](int n) { return n * 2; });
    EXPECT_EQ(query(4), 8);
    Destroy(owner);
    EXPECT_FALSE(query);
    EXPECT_EQ(query(4), 0);

    query = [](int n) { return n + 1; };
    EXPECT_EQ(query(4), 5);
    query = nullptr;
    EXPECT_FALSE(query);
}
