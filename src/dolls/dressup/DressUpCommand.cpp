/*
 * Answers a driver request with a JSON snapshot of the open dress-up screen. The handler starts at
 * the live DollSkinController, reads the look and the paint progress from it, then goes through
 * its tab controller to the grid page and that page's cells. It keeps no state and changes no
 * selection, though it does bring layout up to date before it measures anything.
 */
#include "dolls/dressup/DressUpCommand.h"

#include <nlohmann/json.hpp>

#include "automation/Driver.h"
#include "dolls/dressup/DollDecorePage.h"
#include "dolls/dressup/DollSkinController.h"
#include "dolls/dressup/ItemButton.h"
#include "dolls/dressup/ScrollListItemBase.h"
#include "dolls/makeup/MakeupToolType.h"
#include "dolls/makeup/PaintCard.h"
#include "runtime/GameObject.h"
#include "ui/RectTransform.h"

void DressUpCommand::Register(engine::Driver& driver) {
    // The handler captures nothing and looks the controller up on each request, so the command can
    // be registered before a screen exists and goes on working after one is rebuilt.
    driver.Register(
        "dressup", [](const engine::Driver::Json&, engine::Driver::Json& answer) -> std::string {
            DollSkinController* skin = DollSkinController::Instance();
            if (!skin || !skin->decoreController) return "the dress-up screen is not open";
            ScrollListItemBase& tabs = *skin->decoreController;
            answer["tab"] = tabs.lastDecoreIndex;
            answer["timestamp"] = skin->currentTimestamp;
            // Without a selection list the answer still holds an empty array, so a script finds
            // the key either way.
            answer["look"] =
                skin->listItemIdSelected ? *skin->listItemIdSelected : std::vector<int>{};
            auto cards = engine::Driver::Json::array();
            for (int i = 0; i < MAKEUP_TOOL_COUNT; ++i) {
                // The array index is the tool number. A tool without a card reports 0, which keeps
                // the later entries in their places.
                PaintCard* card = skin->GetScratch(i);
                cards.push_back(card ? card->Progress() : 0.0f);
            }
            answer["cards"] = cards;
            auto cells = engine::Driver::Json::array();
            if (tabs.decorePage) {
                engine::CanvasRect view{};
                if (engine::GameObject* panel = tabs.decorePage->gameObject()) {
                    auto& rt = engine::RectTransform::Of(*panel);
                    // Positions depend on the parents, so the chain is synced before the bounds
                    // are read, here and for each cell below.
                    rt.SyncChain();
                    view = rt.CanvasBounds();
                }
                for (ItemButton* cell : tabs.decorePage->CellsInOrder()) {
                    // The grid pools its cells; the ones switched off show no item and are left
                    // out.
                    if (!cell->gameObject()->activeSelf()) continue;
                    auto& rt = engine::RectTransform::Of(*cell->gameObject());
                    rt.SyncChain();
                    engine::CanvasRect r = rt.CanvasBounds();
                    // Wholly inside the grid's view: a tap at its middle reaches it.
                    bool onScreen = r.x >= view.x && r.y >= view.y &&
                                    r.x + r.w <= view.x + view.w && r.y + r.h <= view.y + view.h;
                    cells.push_back(
                        {{"path", cell->gameObject()->Path()},
                         {"slot", cell->decoreId},
                         {"item", cell->decoreItemIndex},
                         {"id", cell->id},
                         {"locked", !cell->isAvailable},
                         {"worn", skin->Selected(cell->decoreId) == cell->decoreItemIndex},
                         {"onScreen", onScreen}});
                }
            }
            answer["cells"] = cells;
            // An empty string means success; the text returned near the top is the error case.
            return {};
        });
}
