/*
 * Keeps one view per engine in a module slot and fills an empty slot with the silent view on first
 * use.
 */
#include "services/MRecAdView.h"

#include "runtime/Engine.h"

namespace {

class NoNetworkMRecView : public MRecAdView {
public:
    void Create(const std::string&) override {}
    void Show() override {}
    void Hide() override {}
};

struct MRecAdViewSlot {
    explicit MRecAdViewSlot(engine::Engine&) {}
    std::unique_ptr<MRecAdView> view;
};

}  // namespace

MRecAdView& MRecAdView::Get() {
    auto& slot = engine::Engine::Get().Module<MRecAdViewSlot>();
    if (!slot.view) slot.view = std::make_unique<NoNetworkMRecView>();
    return *slot.view;
}

// Destroys the old view and its signals, so install before subscribing or keeping a reference from
// Get.
void MRecAdView::Install(std::unique_ptr<MRecAdView> view) {
    engine::Engine::Get().Module<MRecAdViewSlot>().view = std::move(view);
}
