// ItemButton: one cell of the dress-up item grid. The cells are a fixed pool
// reused for every tab: a fill gives a cell its slot, item and lock flag, and
// the cell works out from the stored unlock state whether the item is
// usable, lent (with the time left on its badge) or locked. A tap puts the
// item on, takes an optional item off again, or offers to unlock it.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Component.h"
#include "runtime/Object.h"
#include "runtime/Signal.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class DollDecorePage;
class DollSkinController;

enum class ItemConditionType { NONE = 0, AD = 1, BUY = 2 };

class ItemButton : public engine::Component {
public:
    // Twelve hours less one second: the length of a loan by video.
    static constexpr int MAX_LOAN_SECOND_RANGE = 43199;

    // Raised each time an item is really unlocked (by coins, or by a video
    // that rewarded). The daily tasks count it.
    static engine::Signal<>& onItemUnlocked();

    ItemConditionType unlockCondition = ItemConditionType::NONE;
    bool isNoneItem = false;  // authored: the first cell of a page
    int decoreId = 0;
    int decoreItemIndex = -1;
    int id = -1;
    bool isAvailable = true;
    bool isTabOther = false;
    std::string iconSprite;

    engine::Ref<engine::GameObject> objSelectedBG;
    engine::Ref<engine::GameObject> objSelectedChecked;
    engine::Ref<engine::GameObject> objAdIcon;
    engine::Ref<engine::GameObject> objNewTag;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> textLoanTimer;  // its parent is the timer badge
    engine::Ref<DollDecorePage> decorePage;

    // "{0:00}:{1:00}": whole hours, then the minutes left over.
    static std::string LoanText(std::int64_t secondsLeft);
    // True when a stored state is a loan still running at `now`. A loan
    // ending more than MAX_LOAN_SECOND_RANGE ahead cannot come from a video
    // (the device clock was set back): it counts as over.
    static bool IsLoanRunning(std::int64_t state, std::int64_t now);

    void OnClick();
    // Works out availability and the badges from the stored state.
    void UpdateData();
    void UpdateView();
    void UpdateSelected();
    // Everything a tap does once it is accepted.
    void UpdateClicked();
    // Takes an optional worn item off when its cell is tapped again; true
    // when it did.
    bool CheckDisableTap(DollSkinController& dollSkin);
    // Fills the paint card of a makeup slot.
    void CheckMakeups();
    // Opens the unlock offer for this locked cell.
    void OnAdTapped();
    void UnlockItem();
    void UpdateOthersTabSelectedButtons();
    void SetSelectedImage(bool selected);
    void ResetImageColor();

private:
    bool IsMarked(const DollSkinController& dollSkin) const;
};
