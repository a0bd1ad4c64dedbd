// DecorKeys: the decor screens' own store keys — the locks of the photo and
// background slots ("keynameDataLockedPhoto" + id, "keynameDataLockedBackground"
// + id; 1 locked, slot 0 never) — read and written at once.
#pragma once

class DecorKeys {
public:
    static bool IsPhotoLocked(int imageId);
    static void UnlockPhoto(int imageId);
    static bool IsBackgroundLocked(int imageId);
    static void UnlockBackground(int imageId);
};
