// Lookups by type and the active state are remembered on the object; these
// tests change the object after it answered and check the next answer.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"

using namespace engine;

namespace {

class Tag {
public:
    virtual ~Tag() = default;
};

class Base : public Component {};
class Derived : public Base, public Tag {};
class Other : public Component {};

class LookupTest : public ::testing::Test {
protected:
    LookupTest() {
        engine.scenes().Register(0, "lookups", [] {});
        engine.Boot(0);
    }
    Engine engine;
};

}  // namespace

TEST_F(LookupTest, AnswersFollowAddsAndRemovals) {
    GameObject* go = GameObject::Create("go");
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
    EXPECT_EQ(go->GetComponent<Tag>(), nullptr);

    // Added after a lookup found nothing: found now, by its own type, its
    // base and its other interface.
    auto* derived = go->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    EXPECT_EQ(go->GetComponent<Base>(), derived);
    EXPECT_EQ(go->GetComponent<Tag>(), static_cast<Tag*>(derived));
    EXPECT_EQ(go->GetComponent<Other>(), nullptr);

    auto* base = go->AddComponent<Base>();
    EXPECT_EQ(go->GetComponent<Base>(), derived) << "the first one in order still answers";

    // Being destroyed: skipped at once, and the later one stands in.
    engine.Destroy(derived);
    EXPECT_EQ(go->GetComponent<Base>(), base);
    EXPECT_EQ(go->GetComponent<Tag>(), nullptr);
    engine.StepFrames(1);
    EXPECT_EQ(go->componentCount(), 1);
    EXPECT_EQ(go->GetComponent<Base>(), base);
    EXPECT_EQ(go->GetComponent<Derived>(), nullptr);

    // Gone at once: the remembered answer must not outlive it.
    engine.DestroyImmediate(base);
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
    auto* other = go->AddComponent<Other>();
    EXPECT_EQ(go->GetComponent<Other>(), other);
    EXPECT_EQ(go->GetComponent<Base>(), nullptr);
}

TEST_F(LookupTest, ForEachComponentOfVisitsTheLiveOnesInOrder) {
    GameObject* go = GameObject::Create("go");
    auto* first = go->AddComponent<Base>();
    go->AddComponent<Other>();
    auto* second = go->AddComponent<Derived>();
    auto* third = go->AddComponent<Base>();
    auto visited = [go] {
        std::vector<Base*> out;
        go->ForEachComponentOf<Base>([&](Base& b) { out.push_back(&b); });
        return out;
    };
    EXPECT_EQ(visited(), (std::vector<Base*>{first, second, third}));
    engine.Destroy(second);
    EXPECT_EQ(visited(), (std::vector<Base*>{first, third}));
    engine.Destroy(first);
    engine.StepFrames(1);
    EXPECT_EQ(visited(), (std::vector<Base*>{third}));

    GameObject* child = GameObject::Create("child", go);
    auto* inChild = child->AddComponent<Derived>();
    EXPECT_EQ(go->GetComponentsInChildren<Base>(), (std::vector<Base*>{third, inChild}));
    EXPECT_EQ(child->GetComponentInParent<Other>(), go->GetComponent<Other>());
}

TEST_F(LookupTest, ActiveInHierarchyFollowsFlagsAndMoves) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    EXPECT_TRUE(c->activeInHierarchy());

    a->SetActive(false);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(c->activeInHierarchy());
    a->SetActive(true);
    EXPECT_TRUE(c->activeInHierarchy());

    // Moved under an inactive object, then out to the root.
    ASSERT_TRUE(b->SetParent(off));
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(a->activeInHierarchy());
    ASSERT_TRUE(b->SetParent(nullptr));
    EXPECT_TRUE(c->activeInHierarchy());

    // A new child of an inactive object starts inactive in the hierarchy.
    GameObject* late = GameObject::Create("late", off);
    EXPECT_FALSE(late->activeInHierarchy());
    off->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
}
