// TutorialStepConst: the step tutorial's steps, one tip per button.
#pragma once

struct TutorialStepConst {
    static constexpr int dressup = 1;
    static constexpr int gallery = 2;
    static constexpr int createPhoto = 3;
    static constexpr int addDoll = 4;
    static constexpr int spin = 5;
    static constexpr int dailySign = 6;
};
