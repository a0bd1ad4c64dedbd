/*
 * Spawns a tutorial content under the loader when the stored counter says so, reading that counter
 * but never moving it on. The TutorialContainer on the content is what blocks a second spawn while
 * the first exists.
 */
#include "dolls/tutorial/TutorialLoader.h"

#include "core/GameScenes.h"
#include "core/UserData.h"
#include "dolls/tutorial/TutorialContainer.h"
#include "dolls/tutorial/TutorialManager.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"

void TutorialLoader::Start() {
    if (isPaintTutorial) CheckTutorial();
}

bool TutorialLoader::IsDue(int counter) const {
    return counter < TutorialManager::PAINT ||
           (counter == TutorialManager::PAINT && isPaintTutorial);
}

void TutorialLoader::CheckTutorial() {
    if (IsDue(UserData::currentTutorial())) SpawnTutorial();
}

void TutorialLoader::SpawnTutorial() {
    if (TutorialContainer::Current()) return;
    const bool paintScene =
        engine::Engine::Get().scenes().GetActiveScene().buildIndex() == GameScenes::MODEL_SCENE;
    // The active scene picks the content, not isPaintTutorial, which only affects when it is due.
    const char* path = paintScene ? filenameTutorialContentPaint : filenameTutorialContent;
    engine::GameObject* content = engine::Resources::Instantiate(path, gameObject());
    // Without a container, Current would stay empty and the next check would spawn a duplicate.
    if (content && !content->GetComponent<TutorialContainer>())
        content->AddComponent<TutorialContainer>();
}
