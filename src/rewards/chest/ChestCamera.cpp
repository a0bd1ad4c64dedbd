/*
 * Builds the chest preview as two separate object trees: an image under the given parent, and a
 * root stage holding the camera, its canvas and the chest pictures. Handles on the preview
 * component link the two. Since the stage is not a child of the preview, destroying the preview
 * would leave it behind, so OnDestroy takes it down explicitly.
 */
#include "rewards/chest/ChestCamera.h"

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "ui/Camera.h"
#include "ui/CameraImage.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

engine::GameObject* ChestCamera::Build(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create("ChestHolder", parent, UiPlace::Fill());
    auto* image = root->gameObject()->AddComponent<engine::CameraImage>();
    auto* preview = root->gameObject()->AddComponent<ChestCamera>();

    // The stage is a root canvas of its own, so the screens never lay it out
    // or tap it; only its camera draws it.
    engine::RectTransform* stage = engine::RectTransform::Create("ChestStage");
    auto* camera = stage->gameObject()->AddComponent<engine::Camera>();
    // This also keeps UiRenderer from choosing the camera to clear the frame, so its transparent
    // white never becomes the screen's background.
    camera->rendersToTarget = true;
    camera->viewSize = {VIEW_WIDTH, VIEW_HEIGHT};
    camera->backgroundColor = {1.0f, 1.0f, 1.0f, 0.0f};
    auto* canvas = stage->gameObject()->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::Camera;
    canvas->worldCamera = camera;
    UiImage::Add(UiRect::Create("Stage", stage, UiPlace::At({0, 0}, {VIEW_WIDTH, VIEW_HEIGHT})),
                 "UI/Chest/preview_stage", false);
    engine::RectTransform* glow =
        UiRect::Create("glow", stage, UiPlace::At({0.0f, 10.0f}, {420.0f, 420.0f}));
    UiImage::Add(glow, "UI/Chest/glow", false);
    // The glow starts hidden. Glow() finds it by name, so the name given here and the one searched
    // for there must stay equal.
    glow->gameObject()->SetActive(false);
    UiImage::Add(UiRect::Create("Chest", stage, UiPlace::At({0.0f, -10.0f}, {300.0f, 300.0f})),
                 "UI/Chest/chest", false);

    image->camera = camera;
    preview->camera = camera;
    preview->targetImage = image;
    preview->stage = stage->gameObject();
    return root->gameObject();
}

engine::GameObject* ChestCamera::Glow() const {
    return stage ? stage->FindInChildren("glow") : nullptr;
}

void ChestCamera::OnDestroy() {
    // The image may outlive the preview, so it is unlinked before the stage, which carries the
    // camera, is destroyed. Either handle may already be empty.
    if (engine::CameraImage* image = targetImage.get()) image->camera = nullptr;
    if (engine::GameObject* go = stage.get()) engine::Engine::Get().Destroy(go);
}
