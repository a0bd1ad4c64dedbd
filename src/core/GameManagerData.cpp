/*
 * Fills the opponent names once this manager has claimed the instance.
 */
#include "core/GameManagerData.h"

void GameManagerData::Awake() {
    if (!ClaimInstance(true)) return;
    GetListEnemyName();
}
