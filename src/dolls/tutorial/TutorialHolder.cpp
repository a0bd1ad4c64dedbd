/*
 * Switches a set of panels so that Show leaves at most one active, keeping no index of its own:
 * the panels' active flags are the state.
 */
#include "dolls/tutorial/TutorialHolder.h"

#include "dolls/tutorial/TutorialBlur.h"
#include "dolls/tutorial/TutorialPanel.h"
#include "runtime/GameObject.h"

void TutorialHolder::HideAll() {
    for (auto& panel : listTutorials)
        if (panel) panel->gameObject()->SetActive(false);
    if (blur) blur->HideBlur();
}

bool TutorialHolder::Show(int index) {
    // Hiding comes before the lookup, so a bad index, such as 14 with fourteen panels, still
    // clears the screen.
    HideAll();
    TutorialPanel* panel = Panel(index);
    if (!panel) return false;
    panel->gameObject()->SetActive(true);
    return true;
}

int TutorialHolder::ShowingIndex() const {
    for (std::size_t i = 0; i < listTutorials.size(); ++i) {
        const TutorialPanel* panel = listTutorials[i].get();
        if (panel && panel->gameObject()->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

TutorialPanel* TutorialHolder::Panel(int index) const {
    if (index < 0 || index >= static_cast<int>(listTutorials.size())) return nullptr;
    return listTutorials[static_cast<std::size_t>(index)].get();
}
