// IWardrobePopup: what MainPopupBridge asks of the wardrobe popup's screen.
// The wardrobe implements it on a component of its popup.
#pragma once

class IWardrobePopup {
public:
    virtual ~IWardrobePopup() = default;
    // Which set of dolls it shows; refreshes the title to match.
    virtual void SetHalloween(bool isHalloween) = 0;
    // The wardrobe and its cell list run only while the popup is fully open.
    virtual void SetWardrobeEnabled(bool enabled) = 0;
};
