/*
 * Tracks the current main UI layer and switches its canvas between camera and overlay drawing.
 * Awake finds the canvas if none was set and makes this layer the current one, replacing any
 * earlier one; Start then applies the sorting order and enters camera mode. Without a canvas the
 * switches do nothing and IsCameraMode reports false.
 */
#include "core/ui/MainCanvas.h"

#include <vector>

#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/Canvas.h"

namespace {

// Created on first use, so it does not depend on the order in which static objects are set up.
engine::Ref<MainCanvas>& CurrentRef() {
    static engine::Ref<MainCanvas> current;
    return current;
}

}  // namespace

MainCanvas* MainCanvas::Current() {
    return CurrentRef().get();
}

// Searches the active scene before the kept one and stops at the first camera with the exact name.
// Cameras "Fx" and then "Main Camera" give the second; "Fx" alone is returned as the fallback. The
// result is null when both scenes hold only cameras that render to a target, or none.
engine::Camera* MainCanvas::FindMainCamera() {
    engine::SceneManager& scenes = engine::Scenes();
    engine::Camera* first = nullptr;
    for (engine::Scene* scene : {&scenes.GetActiveScene(), &scenes.keptScene()}) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (engine::Camera* camera : root->GetComponentsInChildren<engine::Camera>()) {
                if (camera->rendersToTarget) continue;  // a preview's camera, never the main one
                if (camera->gameObject()->name() == MAIN_CAMERA_NAME) return camera;
                if (!first) first = camera;
            }
        }
    }
    return first;
}

void MainCanvas::Awake() {
    if (!canvas) canvas = gameObject()->GetComponent<engine::Canvas>();
    CurrentRef() = this;
}

void MainCanvas::Start() {
    if (engine::Canvas* c = canvas.get()) c->sortingOrder = cameraSortingOrder;
    ChangeToCameraRenderMode();
}

void MainCanvas::OnDestroy() {
    // When a newer layer has already taken over, destroying the older one must leave it in place.
    if (CurrentRef().get() == this) CurrentRef().reset();
}

void MainCanvas::ChangeToCameraRenderMode() {
    engine::Canvas* c = canvas.get();
    if (!c) return;
    // The camera found is remembered, so the search is repeated only once the reference reads as
    // empty.
    if (!mainCamera) mainCamera = FindMainCamera();
    c->renderMode = engine::RenderMode::Camera;
    c->worldCamera = mainCamera;
}

void MainCanvas::ChangeToOverlay() {
    if (engine::Canvas* c = canvas.get()) c->renderMode = engine::RenderMode::Overlay;
}

bool MainCanvas::IsCameraMode() const {
    engine::Canvas* c = canvas.get();
    return c && c->renderMode == engine::RenderMode::Camera;
}
