// EnemyLook: the opponent's generated look. It wears something in every slot
// the player filled (never item 0) and always shoes; in the accessory and
// light makeup slots its look follows the outcome, so a losing opponent may
// lack what the player wore and a winning one may add what the player left
// out.
#pragma once

#include <vector>

#include "dolls/DollItemType.h"

struct DollConfigScriptable;

class EnemyLook {
public:
    // Slots whose presence on the opponent follows the outcome.
    static const std::vector<DollItemType>& listDecoreExpanded();

    // The opponent's item-id array (one entry per slot, 18 long like every
    // doll array) for the player's look and the drawn scores. Slots the
    // catalogue lacks count as having no pictures; a short player array
    // counts its missing slots as empty.
    static std::vector<int> Draw(const std::vector<int>& player,
                                 const DollConfigScriptable& catalogue, int myScore,
                                 int enemyScore);
};
