/*
 * Loads the catalogue, the item cells and the room config, and adds a finding to the run for each
 * rule they break. The cells are measured against the catalogue, so they are skipped when it does
 * not load; the room and the control pictures are checked regardless.
 */
#include "decor/DecorContentCheck.h"

#include <string>

#include "decor/DecoreItemCellsScriptable.h"
#include "decor/DecoreItemConfigScriptable.h"
#include "decor/room/RoomDecorData.h"

// The null at the end stops the loop in Run, so new paths go in before it.
const char* const DecorContentCheck::CONTROLS[] = {
    "Decor/UI/handle_scale",    "Decor/UI/handle_rotate",
    "Decor/UI/button_flip",     "Decor/UI/button_delete",
    "Decor/UI/button_layer_up", "Decor/UI/button_layer_down",
    "Decor/UI/selection",       "Decor/UI/slot_frame",
    "Decor/UI/tab_doll",        "Decor/UI/tab_background",
    "Decor/UI/tab_sticker",     "Decor/UI/tab_bubble_chat",
    "Decor/UI/tab_furniture",   "Decor/UI/tab_decorate",
    "Decor/UI/tab_events",      nullptr};

namespace {

std::string File(const char* path) {
    return std::string("content/") + path + ".json";
}

std::string Indexed(const std::string& name, std::size_t i) {
    return name + "[" + std::to_string(i) + "]";
}

void CheckCatalogue(engine::ContentCheckRun& run) {
    auto catalogue =
        run.Load<DecoreItemConfigScriptable>(DecoreItemConfigScriptable::RESOURCE_PATH);
    if (!catalogue) return;
    std::string file = File(DecoreItemConfigScriptable::RESOURCE_PATH);
    // Names used in the findings, in the order of the category index. There must be CATEGORY_COUNT
    // of them, or the loop reads past the end.
    static const char* fields[] = {"backgrounds", "stickers", "bubbleChats",
                                   "furniture",   "decorate", "events"};
    for (int c = 0; c < DecoreItemConfigScriptable::CATEGORY_COUNT; ++c) {
        const auto& list = catalogue->Category(c);
        if (list.empty()) run.Add(file, fields[c], "empty");
        for (std::size_t i = 0; i < list.size(); ++i)
            run.Sprite(list[i], file, Indexed(fields[c], i));
    }
    auto cells = run.Load<DecoreItemCellsScriptable>(DecoreItemCellsScriptable::RESOURCE_PATH);
    if (!cells) return;
    std::string cellsFile = File(DecoreItemCellsScriptable::RESOURCE_PATH);
    // The loop below indexes listCategories by category, so a wrong count ends the check here
    // instead of reading out of bounds.
    if (static_cast<int>(cells->listCategories.size()) !=
        DecoreItemConfigScriptable::CATEGORY_COUNT) {
        run.Add(cellsFile, "listCategories", "needs one list per category");
        return;
    }
    for (int c = 0; c < DecoreItemConfigScriptable::CATEGORY_COUNT; ++c) {
        const auto& conditions =
            cells->listCategories[static_cast<std::size_t>(c)].unlockConditions;
        std::string field =
            Indexed("listCategories", static_cast<std::size_t>(c)) + ".unlockConditions";
        // Conditions belong to items by position. With 12 items and 11 conditions this adds one
        // finding, and the 11 values are still checked below.
        if (static_cast<int>(conditions.size()) != catalogue->Count(c))
            run.Add(cellsFile, field, "not one per item");
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            if (conditions[i] < 0 || conditions[i] > 2)
                run.Add(cellsFile, Indexed(field, i), "is 0, 1 or 2");
        }
    }
}

void CheckRoom(engine::ContentCheckRun& run) {
    auto room = run.Load<RoomDecorConfig>(RoomDecorConfig::RESOURCE_PATH);
    if (!room) return;
    std::string file = File(RoomDecorConfig::RESOURCE_PATH);
    // A wrong count does not stop the check: the loop runs over the parts that are there, so their
    // own faults show up in the same run.
    if (static_cast<int>(room->listParts.size()) != RoomDecorData::PART_COUNT) {
        run.Add(file, "listParts", "needs the nine parts");
    }
    for (std::size_t p = 0; p < room->listParts.size(); ++p) {
        const RoomPartConfig& part = room->listParts[p];
        std::string field = Indexed("listParts", p);
        if (part.variants.empty()) run.Add(file, field + ".variants", "empty");
        // An icon belongs to the variant at the same index, so the two lists must be equally long.
        if (part.icons.size() != part.variants.size())
            run.Add(file, field + ".icons", "not one per variant");
        if (part.width <= 0 || part.height <= 0) run.Add(file, field, "has no size");
        for (std::size_t v = 0; v < part.variants.size(); ++v)
            run.Sprite(part.variants[v], file, Indexed(field + ".variants", v));
        for (std::size_t v = 0; v < part.icons.size(); ++v)
            run.Sprite(part.icons[v], file, Indexed(field + ".icons", v));
    }
}

}  // namespace

void DecorContentCheck::Run(engine::ContentCheckRun& run) {
    CheckCatalogue(run);
    CheckRoom(run);
    for (const char* const* c = CONTROLS; *c; ++c) run.Sprite(*c, "decor controls", *c);
}
