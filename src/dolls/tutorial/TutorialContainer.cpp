#include "dolls/tutorial/TutorialContainer.h"

#include "runtime/Engine.h"
#include "runtime/GameObject.h"

namespace {

engine::Ref<TutorialContainer>& Slot() {
    static engine::Ref<TutorialContainer> current;
    return current;
}

}  // namespace

TutorialContainer* TutorialContainer::Current() {
    return Slot().get();
}

void TutorialContainer::Awake() {
    if (!Slot()) Slot() = engine::Ref<TutorialContainer>(this);
}

void TutorialContainer::OnDestroy() {
    if (Slot().get() == this) Slot() = nullptr;
}

void TutorialContainer::ForceDestroy() {
    // Forgotten at once: a loader asked in this frame may spawn again.
    if (Slot().get() == this) Slot() = nullptr;
    engine::Destroy(gameObject());
}
