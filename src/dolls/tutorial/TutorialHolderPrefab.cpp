#include "dolls/tutorial/TutorialHolderPrefab.h"

#include <string>
#include <utility>

#include "core/ui/kit/UiImage.h"
#include "core/ui/kit/UiPlace.h"
#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialHolder.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

namespace {

const std::string TABS = "DressUpScreen/TabBar/decoreBarButtons/";
const std::string SWITCH = "MatchLayer/buttonSwitch";
const std::string SUBMIT = "MatchLayer/buttonSubmit";
const std::string TOOL = "DressUpScreen/makeupToolHolder";
// The lipstick's paint card: where the lips take the colour.
const std::string LIPS = "*/scratchCardContainer/0";

std::string Tab(int slot) {
    return TABS + std::to_string(slot);
}

// A panel that only talks, with its own button.
TutorialHolderPrefab::Step Talk(std::string text, std::string label) {
    TutorialHolderPrefab::Step step;
    step.text = std::move(text);
    step.nextLabel = std::move(label);
    return step;
}

// A panel that points at objects of the screen.
TutorialHolderPrefab::Step Point(std::string text, std::vector<std::string> paths, int tab = -1) {
    TutorialHolderPrefab::Step step;
    step.text = std::move(text);
    step.targetPaths = std::move(paths);
    step.tab = tab;
    return step;
}

// The paint panel: the screen's own makeup hint does the pointing.
TutorialHolderPrefab::Step Paint(std::string text, std::vector<std::string> paths, int tab) {
    TutorialHolderPrefab::Step step = Point(std::move(text), std::move(paths), tab);
    step.showHand = false;
    return step;
}

// A panel that points at an item of the grid, on its tab.
TutorialHolderPrefab::Step Pick(std::string text, int tab) {
    TutorialHolderPrefab::Step step;
    step.text = std::move(text);
    step.gridItem = true;
    step.tab = tab;
    return step;
}

}  // namespace

const std::vector<TutorialHolderPrefab::Step>& TutorialHolderPrefab::Steps() {
    // Dress-up part (1-9), makeup part (10-14), then the look is submitted.
    static const std::vector<Step> steps = {
        Talk("Your first fashion match! Dress your doll for the party. The best look wins!",
             "Let's go!"),
        Pick("Tap a dress to put it on", 14),
        Point("Now the shoes: tap this tab", {Tab(13)}),
        Pick("Pick a pair of shoes", 13),
        Point("Every star needs a bag: tap here", {Tab(15)}),
        Pick("Choose a bag", 15),
        Point("Glasses finish the look: tap here", {Tab(12)}),
        Pick("Pick a pair of glasses", 12),
        Point("Time for makeup! Tap MAKE UP", {SWITCH}),
        Pick("Give her a new hairstyle", 2),
        Point("Tap the lipstick tab", {Tab(7)}),
        Pick("Pick a lipstick colour", 7),
        Paint("Drag the lipstick onto her lips", {TOOL, LIPS}, 7),
        Point("Beautiful! Tap SUBMIT to show your look", {SUBMIT}),
    };
    return steps;
}

engine::GameObject* TutorialHolderPrefab::Build(engine::GameObject* parent) {
    engine::RectTransform* root = UiRect::Create("TutorialHolder", parent, UiPlace::Fill());
    auto* holder = root->gameObject()->AddComponent<TutorialHolder>();
    // The spotlight first: every panel draws over it.
    holder->blur = engine::Ref<TutorialBlur>(TutorialBlur::Build(root->gameObject()));
    const auto& steps = Steps();
    for (std::size_t i = 0; i < steps.size(); ++i)
        holder->listTutorials.emplace_back(TutorialPanelBuilder::Add(
            root->gameObject(), "Tutorial" + std::to_string(i), steps[i], holder->blur.get()));
    return root->gameObject();
}
