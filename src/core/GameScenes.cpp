#include "core/GameScenes.h"

#include "runtime/GameObject.h"
#include "runtime/SceneManager.h"

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    // The screens of each scene are added by their own builders as they are
    // written; until then a scene is a named root that the loop can run.
    scenes.Register(START_SCENE, "start_scene", [] { engine::GameObject::Create("StartUp"); });
    scenes.Register(CHARACTER_SCENE, "character_scene", [] { engine::GameObject::Create("CharacterScene"); });
    scenes.Register(HOME_SCENE, "home_scene", [] { engine::GameObject::Create("HomeScene"); });
    scenes.Register(MODEL_SCENE, "model_scene", [] { engine::GameObject::Create("ModelScene"); });
    scenes.Register(ROOM_DECOR_SCENE, "room_decor_scene", [] { engine::GameObject::Create("RoomDecorScene"); });
}
