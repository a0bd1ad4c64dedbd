// ScreenLayout: the two screen facts the layout pieces that keep clear of the
// banner and the notch read: where the banner sits (GameManagerData's
// setting), and whether the screen has a notch (a safe area shorter than
// the screen).
#pragma once

class ScreenLayout {
public:
    // False (banner at the top) while there is no GameManagerData.
    static bool isBannerBottom();
    static bool HasNotch();
};
