/*
 * Keeps one game-wide list of active covers: enabling a cover adds it, disabling removes it, and
 * AnyUp asks those left whether one is up.
 */
#include "dolls/gift/GiftCover.h"

#include <algorithm>
#include <vector>

#include "runtime/Object.h"

namespace {

// The active covers; a reference reads as none once its cover is gone.
std::vector<engine::Ref<GiftCover>>& Active() {
    static std::vector<engine::Ref<GiftCover>> covers;
    return covers;
}

}  // namespace

bool GiftCover::AnyUp() {
    std::vector<engine::Ref<GiftCover>>& covers = Active();
    // Must come before the scan below, which dereferences each reference without checking it.
    std::erase_if(covers, [](const engine::Ref<GiftCover>& c) { return !c; });
    return std::any_of(covers.begin(), covers.end(),
                       [](const engine::Ref<GiftCover>& c) { return !c->upWhile || c->upWhile(); });
}

void GiftCover::OnEnable() {
    Active().emplace_back(this);
}

void GiftCover::OnDisable() {
    std::erase_if(Active(),
                  [this](const engine::Ref<GiftCover>& c) { return !c || c.get() == this; });
}
