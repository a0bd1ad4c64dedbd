// RoomDecorBuilder: scene 4's object tree — the nine room parts at their
// places, the unlock button of each, the variant selector, the coin count,
// the not-enough-coins notice and the back button.
#pragma once

class RoomDecor;

class RoomDecorBuilder {
public:
    static constexpr int VARIANT_BUTTONS = 4;
    static RoomDecor* Build();
};
