/*
 * Photographs dolls one look at a time: a Stage holds one background and one doll, and each shot
 * redraws that doll, builds a display list and hands it to the saver. WriteAll first shoots the
 * default look of each model, then seeds the random generator and shoots one random look per
 * topic. Run wraps this in an engine of its own and turns the result into an exit code. The stage
 * changes the shared UiScreen settings while it lives and puts them back when destroyed.
 */
#include "dolls/DollScreenshots.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "core/FashionEventConfig.h"
#include "dolls/DollImage.h"
#include "dolls/DollItemType.h"
#include "dolls/DollPrefab.h"
#include "log/Debug.h"
#include "resources/Resources.h"
#include "runtime/Engine.h"
#include "runtime/GameObject.h"
#include "runtime/Random.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/UiRenderer.h"
#include "ui/UiScreen.h"

namespace {

using engine::Resources;

const char* TOPICS = "Config/FashionEventConfig";
const char* DEFAULT_LOOKS = "Config/DefaultModelDecore";
const char* AVAILABLE_ITEMS = "Config/ListItemScriptable";
const char* CATALOGUE_PREFIX = "ListSpriteTopics/DecoreConfig";

// Soft backgrounds, one after another, so neighbouring pictures differ.
const engine::Color BACKGROUNDS[] = {
    {0.99f, 0.90f, 0.92f, 1.0f},  // blush
    {0.88f, 0.96f, 0.92f, 1.0f},  // mint
    {0.91f, 0.90f, 0.99f, 1.0f},  // lavender
    {0.99f, 0.95f, 0.86f, 1.0f},  // cream
    {0.88f, 0.94f, 0.99f, 1.0f},  // sky
};

// Accessories a random look leaves off now and then, so looks vary. The
// skirt is no accessory: it goes with the dress (see RandomLook).
bool IsAccessory(int slot) {
    // The range leans on the enum order: slots 8 to 13, plus the bag at 15. The dress at 14 lies
    // between them and is left out on purpose, since RandomLook decides the skirt from it.
    return (slot >= static_cast<int>(DollItemType::bracelet) &&
            slot <= static_cast<int>(DollItemType::shoe)) ||
           slot == static_cast<int>(DollItemType::bag);
}

// Replaces each byte that is not alphanumeric, so "Tea & Toast" becomes "Tea___Toast". Two names
// can end up the same; the topic number in the file name keeps the files apart. The unsigned char
// matters because isalnum is undefined for negative values.
std::string FileSafe(const std::string& name) {
    std::string out;
    for (unsigned char c : name) out += std::isalnum(c) ? static_cast<char>(c) : '_';
    return out;
}

// The doll on its background, taken down again when the run is over.
class Stage {
public:
    Stage() {
        auto* canvas = engine::RectTransform::Create("DollScreenshots");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        root_ = canvas->gameObject();
        // Created before the doll, so as the earlier sibling it is drawn behind it.
        auto* bg = engine::RectTransform::Create("Background", root_);
        bg->Stretch();
        background_ = bg->gameObject()->AddComponent<engine::Image>();
        background_->raycastTarget = false;
        engine::GameObject* dollObject = DollPrefab::Build(root_);
        doll_ = dollObject->GetComponent<DollImage>();
        // The picture is the doll canvas itself, one pixel per canvas unit.
        auto& screen = engine::UiScreen::Get();
        // UiScreen is shared by the whole engine, so its settings are remembered here for the
        // destructor to restore.
        savedReference_ = screen.referenceResolution();
        savedMode_ = screen.scaleMode();
        savedMatch_ = screen.matchWidthOrHeight();
        screen.SetReferenceResolution(engine::RectTransform::Of(*dollObject).sizeDelta());
        screen.SetScaleMode(engine::CanvasScaleMode::Letterbox);
    }
    ~Stage() {
        auto& screen = engine::UiScreen::Get();
        screen.SetReferenceResolution(savedReference_);
        screen.SetScaleMode(savedMode_, savedMatch_);
        engine::Engine::Get().DestroyImmediate(root_);
    }
    // A copy would destroy the same root a second time and restore the screen twice.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    bool Shoot(const std::shared_ptr<DollConfigScriptable>& catalogue, const std::vector<int>& look,
               const std::filesystem::path& file, const DollScreenshots::Saver& save) {
        // Entry 1 is the skin slot, whose value is the model index; a look too short to have one
        // counts as model 0.
        int skin = look.size() > 1 ? look[1] : 0;
        doll_->decoreConfig = catalogue;
        // Has to be set before the draw, which copies this hair into item 0 of the catalogue's
        // hair list.
        doll_->listDefaultHairsForSkin = DollPrefab::HairsForModel(skin);
        doll_->UpdateSkinWithData(look);
        // The counter moves on even if saving fails. With five colours, the sixth shot is blush
        // again.
        background_->color = BACKGROUNDS[shots_++ % std::size(BACKGROUNDS)];
        return save(engine::UiRenderer::Get().Build(), file);
    }

private:
    engine::GameObject* root_ = nullptr;
    engine::Image* background_ = nullptr;
    DollImage* doll_ = nullptr;
    std::size_t shots_ = 0;
    engine::Vec2 savedReference_;
    engine::CanvasScaleMode savedMode_ = engine::CanvasScaleMode::Letterbox;
    float savedMatch_ = 0.0f;
};

}  // namespace

std::vector<int> DollScreenshots::RandomLook(const ListItemScriptable& available,
                                             const std::vector<int>& tops) {
    // One entry more than there are slots, as in DollImage::EmptyDoll; the last one stays -1.
    std::vector<int> look(static_cast<std::size_t>(DOLL_SLOT_COUNT) + 1, -1);
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        if (s >= static_cast<int>(available.listItemsInfo.size())) break;
        const auto& items = available.listItemsInfo[static_cast<std::size_t>(s)].listItemsInfo;
        if (items.empty()) continue;
        // The sequence of random calls is part of the result: the pick is drawn first, even if the
        // accessory is then left off, and only accessories draw a second number. Adding, removing
        // or swapping a call changes the later looks for the same seed.
        int pick = engine::Random::Range(0, static_cast<int>(items.size()));
        bool leaveOff = IsAccessory(s) && engine::Random::value() < 0.25f;
        if (!leaveOff)
            look[static_cast<std::size_t>(s)] = items[static_cast<std::size_t>(pick)].itemId;
    }
    // A full dress hides the legs and a skirt under it would show at its
    // sides; a top leaves them to the skirt drawn above.
    const auto dress = static_cast<std::size_t>(DollItemType::dress);
    const auto skirt = static_cast<std::size_t>(DollItemType::skirtbikini);
    // No dress counts as a top, so the skirt stays. With tops {3, 7}, dress 7 keeps its skirt and
    // dress 5 loses it; with an empty list any dress drawn loses it.
    bool isTop = look[dress] < 0 || std::find(tops.begin(), tops.end(), look[dress]) != tops.end();
    if (!isTop) look[skirt] = -1;
    return look;
}

DollScreenshots::Result DollScreenshots::WriteAll(const std::filesystem::path& dir,
                                                  const Saver& save) {
    Result result;
    auto topics = Resources::Load<FashionEventConfigScriptable>(TOPICS);
    auto looks = Resources::Load<DefaultModelDecoreScriptable>(DEFAULT_LOOKS);
    auto available = Resources::Load<ListItemScriptable>(AVAILABLE_ITEMS);
    auto dressTops = Resources::Load<DressTopsScriptable>(DressTopsScriptable::PATH);
    const std::vector<int> NO_TOPS;
    // The list of tops is not required here: without it each dress is treated as a full one.
    if (!topics || topics->listFashionEvents.empty() || !looks || !available || !save) {
        engine::Debug::LogWarning(
            "DollScreenshots: the topics, default looks or free items are missing");
        return result;
    }
    Stage stage;
    bool ok = true;
    // Returns whether to go on, not whether the picture was made. A missing catalogue marks the
    // run as failed but lets the other pictures be tried; a failed save ends the run.
    auto shoot = [&](const std::string& catalogueName, const std::vector<int>& look,
                     const std::string& name) {
        auto catalogue = Resources::Load<DollConfigScriptable>(CATALOGUE_PREFIX + catalogueName);
        if (!catalogue) {
            ok = false;
            return true;  // reported by the loader; go on with the others
        }
        std::filesystem::path file = dir / (name + ".png");
        if (!stage.Shoot(catalogue, look, file, save)) {
            engine::Debug::LogWarning("DollScreenshots: could not save " + file.string());
            ok = false;
            return false;
        }
        result.files.push_back(file);
        return true;
    };

    // Default looks are shared items only, so any topic's catalogue shows them.
    const std::string& firstTopic = topics->listFashionEvents.front().eventName;
    for (std::size_t m = 0; m < looks->listDefaultModelDecore.size(); ++m) {
        // A copy, because the model index is written into it and the loaded configuration is
        // shared.
        std::vector<int> look = looks->listDefaultModelDecore[m].listSelectedItems;
        if (look.size() > 1) look[1] = static_cast<int>(m);  // as the dress-up screen loads a model
        if (!shoot(firstTopic, look, "model_" + std::to_string(m) + "_default")) return result;
    }
    // Seeded right before the first random look, so random numbers used earlier, for instance
    // while loading, cannot shift the looks.
    engine::Random::InitState(SEED);
    for (std::size_t t = 0; t < topics->listFashionEvents.size(); ++t) {
        const std::string& topic = topics->listFashionEvents[t].eventName;
        std::string name = "topic_" + std::to_string(t) + "_" + FileSafe(topic) + "_random";
        const std::vector<int>& tops =
            dressTops ? dressTops->TopsOf(CATALOGUE_PREFIX + topic) : NO_TOPS;
        // An early return leaves result.ok false but keeps the files saved so far.
        if (!shoot(topic, RandomLook(*available, tops), name)) return result;
    }
    // A run that saved nothing does not count as a success, even if no single step failed.
    result.ok = ok && !result.files.empty();
    return result;
}

int DollScreenshots::Run(const std::filesystem::path& dir, const Saver& save) {
    engine::EngineOptions options;
    options.seed = SEED;
    engine::Engine engine(std::move(options));
    // An empty scene gives Boot something to start; WriteAll creates its objects itself.
    engine.scenes().Register(0, "doll_screenshots", [] {});
    engine.Boot(0);
    Result result = WriteAll(dir, save);
    for (const auto& file : result.files) std::cout << file.string() << "\n";
    std::cout << result.files.size() << " doll pictures" << (result.ok ? "" : ", some missing")
              << "\n";
    return result.ok ? 0 : 1;
}
