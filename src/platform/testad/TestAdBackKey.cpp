/*
 * Keeps one guard object for the engine, holding weak links to the ad sources. Installing finds or
 * makes that object, adds the sources and refreshes at once, so an ad already up takes the back
 * key without waiting for a frame. Each refresh compares the sources' answer with captured_.
 */
#include "testad/TestAdBackKey.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/EventSystem.h"

namespace engine {

TestAdBackKey* TestAdBackKey::Install(const std::vector<std::weak_ptr<TestAdScreen>>& sources) {
    SceneManager& scenes = Engine::Get().scenes();
    TestAdBackKey* guard = nullptr;
    if (GameObject* existing = scenes.keptScene().FindRoot(OBJECT_NAME))
        guard = existing->GetComponent<TestAdBackKey>();
    if (!guard) {
        GameObject* root = GameObject::Create(OBJECT_NAME);
        DontDestroyOnLoad(root);
        guard = root->AddComponent<TestAdBackKey>();
    }
    guard->sources_.insert(guard->sources_.end(), sources.begin(), sources.end());
    guard->Refresh();
    return guard;
}

void TestAdBackKey::Refresh() {
    std::erase_if(sources_, [](const auto& s) { return s.expired(); });
    bool showing = false;
    for (const auto& weak : sources_) {
        if (auto source = weak.lock(); source && source->Showing()) showing = true;
    }
    // Only changes are passed on: the window's overlay says the same thing
    // and must not be undone between its refreshes.
    if (showing != captured_) {
        captured_ = showing;
        EventSystem::Get().SetBackKeyCaptured(showing);
    }
}

// Gives the key back only if this guard holds it, and only while an engine still exists to own the
// event system.
void TestAdBackKey::OnDestroy() {
    if (captured_ && Engine::Exists()) EventSystem::Get().SetBackKeyCaptured(false);
}

}  // namespace engine
