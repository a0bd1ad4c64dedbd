#include "dolls/dressup/DressUpFeature.h"

#include "dolls/DollPrefab.h"
#include "dolls/dressup/DressUpScreen.h"
#include "runtime/SceneManager.h"

void DressUpFeature::Register(engine::SceneManager& scenes) {
    DollPrefab::Register();
    scenes.Register(CHARACTER_SCENE, CHARACTER_SCENE_NAME, &DressUpScreen::BuildScene);
}
