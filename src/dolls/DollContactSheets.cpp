/*
 * Lays dolls and item pictures out in captioned grids and hands each grid to the caller's saver
 * under a .png name. WriteAll loads the configs, gathers the cells or sprite paths of one sheet
 * after another and passes them to the grid functions; those open a Sheet, fill it cell by cell,
 * save it and let its destructor take it down. A Sheet changes the shared screen settings while it
 * lives, so sheets are made one at a time. A failed save ends the work early, while a missing
 * topic catalogue or kit list just marks the result as not ok.
 */
#include "dolls/DollContactSheets.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "core/AvatarSpriteConfig.h"
#include "core/FashionEventConfig.h"
#include "core/StartUpSettings.h"
#include "core/ui/kit/UiLabel.h"
#include "core/ui/kit/UiPlace.h"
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
using engine::Vec2;

constexpr float DOLL_W = 600.0f;
constexpr float DOLL_H = 1000.0f;
constexpr float LABEL_H = 36.0f;

// The interface kit's sprite list, written with the art.
struct UiKitList {
    std::vector<std::string> sprites;
    template <class V>
    void Fields(V& v) {
        v("sprites", sprites);
    }
};

// Replaces each character that isn't a letter or digit, so "Beach Day" gives "Beach_Day". The
// unsigned char matters: isalnum is undefined for negative values, which plain char can yield for
// non-ASCII bytes.
std::string FileSafe(const std::string& name) {
    std::string out;
    for (unsigned char c : name) out += std::isalnum(c) ? static_cast<char>(c) : '_';
    return out;
}

// One sheet: a canvas of its own size, cells laid out in rows, taken down
// again once saved.
class Sheet {
public:
    Sheet(float width, float height, engine::Color background) : size_{width, height} {
        auto* canvas = engine::RectTransform::Create("ContactSheet");
        canvas->gameObject()->AddComponent<engine::Canvas>();
        root_ = canvas;
        auto* bg = engine::RectTransform::Create("Background", canvas->gameObject());
        bg->Stretch();
        auto* image = bg->gameObject()->AddComponent<engine::Image>();
        image->raycastTarget = false;
        image->color = background;
        auto& screen = engine::UiScreen::Get();
        // Read before the setters below, because the destructor puts these values back.
        savedReference_ = screen.referenceResolution();
        savedMode_ = screen.scaleMode();
        savedMatch_ = screen.matchWidthOrHeight();
        // With the sheet's own size as reference resolution, one layout unit is one sheet pixel.
        screen.SetReferenceResolution(size_);
        screen.SetScaleMode(engine::CanvasScaleMode::Letterbox);
    }
    // The canvas is destroyed at once instead of later, so none of its cells are left when the
    // next sheet is rendered.
    ~Sheet() {
        auto& screen = engine::UiScreen::Get();
        screen.SetReferenceResolution(savedReference_);
        screen.SetScaleMode(savedMode_, savedMatch_);
        engine::Engine::Get().DestroyImmediate(root_->gameObject());
    }
    // A copy would restore the screen and destroy the same canvas a second time.
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // A cell given by its top-left corner and size in sheet pixels (y down).
    UiPlace Cell(float left, float top, float w, float h) const {
        // Converts to the cell's centre, measured from the middle of the sheet with y up. On a
        // 1000 by 800 sheet, a 200 by 100 cell at left 0, top 0 comes out at (-400, 350).
        return UiPlace::At({left + w / 2.0f - size_.x / 2.0f, size_.y / 2.0f - (top + h / 2.0f)},
                           {w, h});
    }

    void Doll(float left, float top, float scale,
              const std::shared_ptr<DollConfigScriptable>& catalogue,
              const std::vector<int>& look) {
        engine::GameObject* object = DollPrefab::Build(root_->gameObject());
        auto& rt = engine::RectTransform::Of(*object);
        rt.SetAnchoredPosition(Cell(left, top, DOLL_W * scale, DOLL_H * scale).pos);
        // The doll is built at full size and shrunk by its transform, so its layers keep their own
        // layout; the cell above uses the scaled size to centre it.
        object->transform().SetLocalScale({scale, scale, 1.0f});
        auto* doll = object->GetComponent<DollImage>();
        // Entry 1 of a look is the model. It picks the hair list too, since hair item 0 shows the
        // model's own hair; a look without that entry counts as model 0.
        int skin = look.size() > 1 ? look[1] : 0;
        // Both lists are set before the look is applied, as a look holds just item numbers that
        // need a catalogue to mean anything.
        doll->decoreConfig = catalogue;
        doll->listDefaultHairsForSkin = DollPrefab::HairsForModel(skin);
        doll->UpdateSkinWithData(look);
    }

    // The aspect is preserved, so a picture that isn't square leaves part of its cell free, where
    // the box behind it shows.
    void Picture(float left, float top, float w, float h, const std::string& sprite) {
        auto* rt = UiRect::Create("Picture", root_, Cell(left, top, w, h));
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->sprite = sprite;
        image->preserveAspect = true;
        image->raycastTarget = false;
    }

    // A faint box behind a picture, so that a picture's own edges show.
    void Box(float left, float top, float w, float h) {
        auto* rt = UiRect::Create("Box", root_, Cell(left, top, w, h));
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->color = {1.0f, 1.0f, 1.0f, 0.55f};
        image->raycastTarget = false;
    }

    void Label(float left, float top, float w, const std::string& text, int fontSize = 22) {
        UiLabel::Add(root_, "Label", text, Cell(left, top, w, LABEL_H),
                     {.fontSize = fontSize, .wrap = false});
    }

    // Renders the interface as it stands at this moment, so call it after the last cell is added
    // and while the sheet is alive.
    bool Save(const std::filesystem::path& file, const DollScreenshots::Saver& save) {
        return save(engine::UiRenderer::Get().Build(), file);
    }

private:
    Vec2 size_;
    // The engine holds the object; the destructor asks it to destroy it.
    engine::RectTransform* root_ = nullptr;
    Vec2 savedReference_;
    engine::CanvasScaleMode savedMode_ = engine::CanvasScaleMode::Letterbox;
    float savedMatch_ = 0.0f;
};

const engine::Color PAPER{0.97f, 0.94f, 0.95f, 1.0f};
const engine::Color PAPER_DARK{0.78f, 0.74f, 0.80f, 1.0f};  // shows white and pale pictures

// A grid of pictures with their names under them.
struct PictureGrid {
    // Callers fill these members by position, so their order matters: {10, 180.0f, 16.0f} sets the
    // first three and leaves the other two at their defaults.
    int columns = 8;
    float cell = 200.0f;
    float gap = 16.0f;
    int fontSize = 22;
    // Item names read "<slot>_<group>_<nn>": show "<slot> <nn>", the group is the sheet's.
    bool slotAndNumber = false;
};

// Drops what lies between the first and last underscore: "hat_beach_03" becomes "hat 03". A name
// with one underscore or none comes back unchanged.
std::string ShortItemName(const std::string& name) {
    auto first = name.find('_'), last = name.rfind('_');
    if (first == std::string::npos || first == last) return name;
    return name.substr(0, first) + " " + name.substr(last + 1);
}

bool SavePictureGrid(const std::vector<std::string>& sprites, const PictureGrid& grid,
                     engine::Color paper, const std::filesystem::path& file,
                     const DollScreenshots::Saver& save) {
    if (sprites.empty()) return true;
    // Rounds up so that a partly filled last row counts: 25 sprites in 12 columns give (25 + 11) /
    // 12 = 3 rows.
    int rows = (static_cast<int>(sprites.size()) + grid.columns - 1) / grid.columns;
    float pitchX = grid.cell + grid.gap, pitchY = grid.cell + LABEL_H + grid.gap;
    // Each pitch ends in a gap and one more gap leads, which gives equal margins: 8 columns of 200
    // with gaps of 16 make 16 + 8 * 216 = 1744 across.
    Sheet sheet(grid.gap + pitchX * static_cast<float>(grid.columns),
                grid.gap + pitchY * static_cast<float>(rows), paper);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // Fills row by row: with 8 columns, i = 10 lands in column 2 of row 1, both counted from
        // 0.
        float left = grid.gap + pitchX * static_cast<float>(static_cast<int>(i) % grid.columns);
        float top = grid.gap + pitchY * static_cast<float>(static_cast<int>(i) / grid.columns);
        // Added before the picture so that it lies behind it.
        sheet.Box(left, top, grid.cell, grid.cell);
        sheet.Picture(left, top, grid.cell, grid.cell, sprites[i]);
        // Keeps what follows the last slash. Without a slash, rfind returns npos and adding 1
        // wraps to 0, which keeps the whole string.
        std::string name = sprites[i].substr(sprites[i].rfind('/') + 1);
        if (grid.slotAndNumber) name = ShortItemName(name);
        // The caption reaches half a gap past the cell on both sides, so neighbouring captions
        // meet but their boxes don't overlap.
        sheet.Label(left - grid.gap / 2.0f, top + grid.cell, grid.cell + grid.gap, name,
                    grid.fontSize);
    }
    return sheet.Save(file, save);
}

// A row-major grid of dolls at `scale`, with a caption under each.
struct DollCell {
    std::shared_ptr<DollConfigScriptable> catalogue;
    std::vector<int> look;
    std::string caption;
};

bool SaveDollGrid(const std::vector<DollCell>& cells, int columns, float scale,
                  const std::filesystem::path& file, const DollScreenshots::Saver& save) {
    if (cells.empty()) return true;
    const float gap = 12.0f, w = DOLL_W * scale, h = DOLL_H * scale;
    int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    // At scale 0.5 a doll is 300 by 500, so cells repeat every 312 across and every 500 + 36 + 12
    // = 548 down.
    float pitchX = w + gap, pitchY = h + LABEL_H + gap;
    Sheet sheet(gap + pitchX * static_cast<float>(columns), gap + pitchY * static_cast<float>(rows),
                PAPER);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        float left = gap + pitchX * static_cast<float>(static_cast<int>(i) % columns);
        float top = gap + pitchY * static_cast<float>(static_cast<int>(i) / columns);
        sheet.Box(left, top, w, h);
        sheet.Doll(left, top, scale, cells[i].catalogue, cells[i].look);
        sheet.Label(left, top + h, w, cells[i].caption);
    }
    return sheet.Save(file, save);
}

// Works on its own copy, so a look shared between several cells stays as it was; a look too short
// to have entry 1 is returned unchanged.
std::vector<int> WithModel(std::vector<int> look, int model) {
    if (look.size() > 1) look[1] = model;
    return look;
}

}  // namespace

// Sheets are written in a fixed order, and the first failed save returns with the files listed so
// far. The ok flag of the result is assigned at the very end, so an early return leaves it at its
// default.
DollScreenshots::Result DollContactSheets::WriteAll(const std::filesystem::path& dir,
                                                    const DollScreenshots::Saver& save) {
    DollScreenshots::Result result;
    auto topics = Resources::Load<FashionEventConfigScriptable>("Config/FashionEventConfig");
    auto looks = Resources::Load<DefaultModelDecoreScriptable>("Config/DefaultModelDecore");
    auto available = Resources::Load<ListItemScriptable>("Config/ListItemScriptable");
    auto dressTops = Resources::Load<DressTopsScriptable>(DressTopsScriptable::PATH);
    // Used when the dress tops config is absent, which isn't treated as an error. Being a named
    // const vector, it lets the conditional in the loop bind a reference instead of copying.
    const std::vector<int> NO_TOPS;
    if (!topics || topics->listFashionEvents.empty() || !looks || !available || !save) {
        engine::Debug::LogWarning(
            "DollContactSheets: the topics, default looks or free items are missing");
        return result;
    }
    bool ok = true;
    // Shared by all the sheets: draw receives the full path, and returning true puts that path on
    // the result's list. False is logged and makes WriteAll return.
    auto write = [&](const std::string& name, auto&& draw) {
        std::filesystem::path file = dir / (name + ".png");
        if (!draw(file)) {
            engine::Debug::LogWarning("DollContactSheets: could not save " + file.string());
            ok = false;
            return false;
        }
        result.files.push_back(file);
        return true;
    };
    // A catalogue that doesn't load clears ok without stopping the work; the topic loop skips that
    // topic and goes on with the next.
    auto catalogueOf = [&](const std::string& topic) {
        auto catalogue =
            Resources::Load<DollConfigScriptable>("ListSpriteTopics/DecoreConfig" + topic);
        if (!catalogue) ok = false;
        return catalogue;
    };
    const int models = static_cast<int>(looks->listDefaultModelDecore.size());

    // Default looks are shared items, so the first topic's catalogue shows them.
    std::vector<DollCell> defaults;
    auto first = catalogueOf(topics->listFashionEvents.front().eventName);
    for (int m = 0; first && m < models; ++m) {
        // Entry 1 is overwritten with m, so each default look appears on the model it is listed
        // for, whatever model number it carries itself.
        defaults.push_back(
            {first,
             WithModel(looks->listDefaultModelDecore[static_cast<std::size_t>(m)].listSelectedItems,
                       m),
             "model " + std::to_string(m)});
    }
    if (!write("models", [&](const auto& f) { return SaveDollGrid(defaults, 5, 0.5f, f, save); }))
        return result;

    // Seeded once ahead of all topics, so the same content gives the same looks on each run. One
    // more random draw, or a change in topic order, alters the looks that come after it.
    engine::Random::InitState(DollScreenshots::SEED);
    for (std::size_t t = 0; t < topics->listFashionEvents.size(); ++t) {
        const std::string& topic = topics->listFashionEvents[t].eventName;
        auto catalogue = catalogueOf(topic);
        if (!catalogue) continue;
        // The index keeps file names apart when topics reduce to the same text, as "A-B" and "A B"
        // both do.
        std::string suffix = std::to_string(t) + "_" + FileSafe(topic);

        std::vector<DollCell> cells;
        const std::vector<int>& tops =
            dressTops ? dressTops->TopsOf("ListSpriteTopics/DecoreConfig" + topic) : NO_TOPS;
        // One look is drawn once and put on each model in the first row, which makes differences
        // between the bodies easy to see. The second row gives each model a look of its own; with
        // models as the column count, the same model stands in the same column in both.
        std::vector<int> shared = DollScreenshots::RandomLook(*available, tops);
        for (int m = 0; m < models; ++m)
            cells.push_back(
                {catalogue, WithModel(shared, m), topic + ", model " + std::to_string(m)});
        for (int m = 0; m < models; ++m) {
            cells.push_back({catalogue, WithModel(DollScreenshots::RandomLook(*available, tops), m),
                             "own look, model " + std::to_string(m)});
        }
        if (!write("topic_" + suffix,
                   [&](const auto& f) { return SaveDollGrid(cells, models, 0.5f, f, save); }))
            return result;

        // Each hair style under one of the topic's hats, so a hat that floats
        // over a style or sinks into it shows.
        std::vector<DollCell> heads;
        // Counts the slot's sprites, giving 0 when the catalogue has fewer slots, so a short
        // catalogue isn't read past its end.
        const auto slot = [&](DollItemType type) -> std::size_t {
            std::size_t s = static_cast<std::size_t>(type);
            return s < catalogue->listDecoreSprites.size()
                       ? catalogue->listDecoreSprites[s].sprites.size()
                       : 0u;
        };
        std::size_t hairs = slot(DollItemType::hair), hats = slot(DollItemType::hat);
        // Without hats there are no cells. Otherwise models and hats are cycled as the hair
        // advances: with 5 models and 3 hats, hair 7 goes on model 2 with hat 1.
        for (std::size_t h = 0; h < hairs && hats > 0; ++h) {
            std::vector<int> look =
                WithModel(looks->listDefaultModelDecore.front().listSelectedItems,
                          static_cast<int>(h) % models);
            // Makes sure the hair and hat entries written below exist; added entries get -1, which
            // is no item's index.
            look.resize(static_cast<std::size_t>(DOLL_SLOT_COUNT) + 1, -1);
            look[static_cast<std::size_t>(DollItemType::hair)] = static_cast<int>(h);
            look[static_cast<std::size_t>(DollItemType::hat)] = static_cast<int>(h % hats);
            heads.push_back({catalogue, look,
                             "hair " + std::to_string(h) + ", hat " + std::to_string(h % hats)});
        }
        if (!write("headwear_" + suffix,
                   [&](const auto& f) { return SaveDollGrid(heads, 6, 0.4f, f, save); }))
            return result;

        std::vector<std::string> icons;
        // The first topic contributes the icons of all its slots, later ones those of hair and of
        // the slots from bracelet onwards.
        for (std::size_t s = 0; s < catalogue->listDecoreIcons.size(); ++s) {
            // Makeup and skins are shared: they are shown once, with the first topic.
            if (t > 0 && (s != static_cast<std::size_t>(DollItemType::hair) &&
                          s < static_cast<std::size_t>(DollItemType::bracelet)))
                continue;
            const auto& list = catalogue->listDecoreIcons[s].sprites;
            icons.insert(icons.end(), list.begin(), list.end());
        }
        if (!write("items_" + suffix, [&](const auto& f) {
                return SavePictureGrid(icons, {12, 150.0f, 12.0f, 18, true}, PAPER, f, save);
            }))
            return result;
    }

    std::vector<std::string> kit;
    // A missing kit list counts against the result, unlike the avatar config and start-up settings
    // below, which are passed over.
    if (auto list = Resources::Load<UiKitList>("UI/UiKit"))
        kit = list->sprites;
    else
        ok = false;
    if (!write("icons_ui", [&](const auto& f) {
            return SavePictureGrid(kit, {10, 180.0f, 16.0f}, PAPER_DARK, f, save);
        }))
        return result;

    std::vector<std::string> portraits;
    if (auto avatars = Resources::Load<AvatarSpriteConfigScriptable>("Config/AvatarSpriteConfig")) {
        portraits = avatars->avatarIcons;
        portraits.insert(portraits.end(), avatars->avatarBackgrounds.begin(),
                         avatars->avatarBackgrounds.end());
    }
    if (auto startUp = Resources::Load<StartUpSettings>(StartUpSettings::RESOURCE_PATH)) {
        for (const auto& sprite : startUp->loadingSprites) {
            // Searches the list as it grows, so a loading sprite that is also an avatar picture,
            // or repeats an earlier loading sprite, is shown once.
            if (std::find(portraits.begin(), portraits.end(), sprite) == portraits.end())
                portraits.push_back(sprite);
        }
    }
    if (!write("icons_avatars", [&](const auto& f) {
            return SavePictureGrid(portraits, {8, 200.0f, 16.0f}, PAPER, f, save);
        }))
        return result;

    std::vector<std::string> scenery;
    for (const auto& topic : topics->listFashionEvents) {
        // The banner comes first and its backgrounds follow, keeping a topic's pictures together;
        // a background that doesn't load is left out without clearing ok.
        scenery.push_back(topic.eventBannerSprite);
        for (const auto& path : topic.eventBackgroundPaths) {
            if (auto background = Resources::Load<SpriteScriptable>(path))
                scenery.push_back(background->sprite);
        }
    }
    if (!write("topics", [&](const auto& f) {
            return SavePictureGrid(scenery, {6, 300.0f, 16.0f}, PAPER, f, save);
        }))
        return result;

    result.ok = ok && !result.files.empty();
    return result;
}

// Returns a process-style status: 0 when the result is ok, 1 otherwise. Files listed before an
// early stop are still printed.
int DollContactSheets::Run(const std::filesystem::path& dir, const DollScreenshots::Saver& save) {
    engine::EngineOptions options;
    options.seed = DollScreenshots::SEED;
    // Has to outlive WriteAll, since sheets create and destroy their objects through the running
    // engine.
    engine::Engine engine(std::move(options));
    // The scene does nothing on loading, because each sheet brings its own canvas; it gives Boot a
    // scene to start with.
    engine.scenes().Register(0, "doll_contact_sheets", [] {});
    engine.Boot(0);
    DollScreenshots::Result result = WriteAll(dir, save);
    for (const auto& file : result.files) std::cout << file.string() << "\n";
    std::cout << result.files.size() << " contact sheets" << (result.ok ? "" : ", some missing")
              << "\n";
    return result.ok ? 0 : 1;
}
