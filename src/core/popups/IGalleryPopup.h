// IGalleryPopup: what MainPopupBridge asks of the gallery popup's screen once
// it has opened or closed. The decor view's gallery implements it on a
// component of its popup.
#pragma once

class IGalleryPopup {
public:
    virtual ~IGalleryPopup() = default;
    // Shows the list of photo previews; refreshData reloads every record
    // first, otherwise only the previews are drawn again.
    virtual void ShowPreviewList(bool refreshData) = 0;
    virtual void HidePreviewList() = 0;
};
