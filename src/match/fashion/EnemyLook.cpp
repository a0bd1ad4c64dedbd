/*
 * Dresses the opponent from three inputs: the slots the player filled, the number of pictures the
 * catalogue has for each slot, and which side scored higher. Draw walks the slots in order and
 * settles each in up to two steps: a first pick that copies the player's filled or empty state,
 * then, for the slots in listDecoreExpanded, a second draw that replaces the first when the
 * outcome calls for it.
 */
#include "match/fashion/EnemyLook.h"

#include <algorithm>

#include "core/DollConst.h"
#include "dolls/DollCatalogue.h"
#include "runtime/Random.h"

namespace {

int SpriteCount(const DollConfigScriptable& catalogue, int slot) {
    // A negative slot turns into a huge unsigned number here, so the one size test rejects it
    // along with slots past the end.
    auto s = static_cast<std::size_t>(slot);
    return s < catalogue.listDecoreSprites.size()
               ? static_cast<int>(catalogue.listDecoreSprites[s].sprites.size())
               : 0;
}

int PlayerSlot(const std::vector<int>& player, int slot) {
    auto s = static_cast<std::size_t>(slot);
    return s < player.size() ? player[s] : -1;
}

}  // namespace

const std::vector<DollItemType>& EnemyLook::listDecoreExpanded() {
    static const std::vector<DollItemType> list{DollItemType::bracelet, DollItemType::cushion,
                                                DollItemType::mascara,  DollItemType::eyeshadow,
                                                DollItemType::earring,  DollItemType::hat,
                                                DollItemType::glass};
    return list;
}

std::vector<int> EnemyLook::Draw(const std::vector<int>& player,
                                 const DollConfigScriptable& catalogue, int myScore,
                                 int enemyScore) {
    std::vector<int> look(DollConst::CATEGORY_COUNT, 0);
    const int skin = static_cast<int>(DollItemType::skin);
    look[static_cast<std::size_t>(skin)] = PlayerSlot(player, skin);
    const auto& expanded = listDecoreExpanded();
    for (int s = 0; s < DOLL_SLOT_COUNT; ++s) {
        int count = SpriteCount(catalogue, s);
        int mine = PlayerSlot(player, s);
        int& entry = look[static_cast<std::size_t>(s)];
        if (s == static_cast<int>(DollItemType::shoe) || mine != -1) {
            // Range leaves its upper bound out, so 5 pictures give 1 to 4. With fewer than two
            // pictures the entry keeps the value it had before the loop.
            if (count > 1) entry = engine::Random::Range(1, count);
        } else {
            entry = -1;
        }
        bool follows = std::find(expanded.begin(), expanded.end(), static_cast<DollItemType>(s)) !=
                       expanded.end();
        // Equal scores count as an opponent's win.
        if (follows &&
            ((mine == -1 && enemyScore >= myScore) || (mine != -1 && enemyScore < myScore))) {
            // Numbers from count upwards stand for an empty slot. With 5 pictures r is 1 to 9: 1
            // to 4 are worn and 5 to 9 give -1, so the slot is filled 4 times in 9.
            int r = engine::Random::Range(1, 2 * count);
            entry = r < count ? r : -1;
        }
    }
    return look;
}
