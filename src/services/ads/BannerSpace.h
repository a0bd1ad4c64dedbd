// BannerSpace: how much of the screen's bottom edge the bottom banner takes,
// so a screen can keep its own buttons clear of it. The banner is sized in
// points: an anchored adaptive banner across the screen's width (AdMob,
// whose collapsible banner collapses to that height too) or a standard one
// (AppLovin MAX, 50 points, 90 on a tablet); the space is the taller.
#pragma once

class BannerSpace {
public:
    static constexpr float STANDARD_HEIGHT_POINTS = 50.0f;

    // The banner's height in points on this device.
    static float HeightPoints();
    // The same height on a canvas `canvasWidth` units wide spanning the screen.
    static float HeightOnCanvas(float canvasWidth);
};
