#include "decor/DecorKeys.h"

#include <string>

#include "storage/PlayerPrefs.h"

namespace {

constexpr const char* PHOTO_LOCK = "keynameDataLockedPhoto";
constexpr const char* BACKGROUND_LOCK = "keynameDataLockedBackground";
constexpr int PHOTO_SLOTS = 10;

bool Locked(const char* prefix, int id) {
    return id != 0 && engine::PlayerPrefs::GetInt(prefix + std::to_string(id), 1) == 1;
}

}  // namespace

// Photos made with "new photo" get ids from 10 up: they are the player's
// own and never locked.
bool DecorKeys::IsPhotoLocked(int imageId) {
    return imageId < PHOTO_SLOTS && Locked(PHOTO_LOCK, imageId);
}
void DecorKeys::UnlockPhoto(int imageId) {
    engine::PlayerPrefs::SetInt(PHOTO_LOCK + std::to_string(imageId), 0);
}
bool DecorKeys::IsBackgroundLocked(int imageId) {
    return Locked(BACKGROUND_LOCK, imageId);
}
void DecorKeys::UnlockBackground(int imageId) {
    engine::PlayerPrefs::SetInt(BACKGROUND_LOCK + std::to_string(imageId), 0);
}
