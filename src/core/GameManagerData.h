// GameManagerData: the game-wide manager that lives for the whole run. It
// owns the state handed between scenes and the in-memory saved collections
// (dolls, photos, background slots, unlocked items), loads them once per
// launch and writes each one as a JSON document when a screen asks for a save.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/SavedCollections.h"
#include "runtime/Singleton.h"

// What the photo saves need from the decor view; the view fills it in while
// it exists. With no view up, nothing is collected and no notice shows.
struct DecorViewHooks {
    struct PlacedObject {
        ImageDecoreItemData data;
        bool isDoll = false;
    };
    // The placed objects in view order (first drawn first).
    std::function<std::vector<PlacedObject>()> placedObjects;
    std::function<int()> selectedBackgroundId;
    std::function<void()> showSavedNoti;
    std::function<void()> showSaveFailedNoti;
    std::function<void()> clearUnsavedChanges;
};

class GameManagerData : public engine::SingleInstance<GameManagerData> {
public:
    void Awake() override;

    // Collections: loading.
    void LoadData();
    void LoadImageDecoreData();
    void LoadUserItemData();
    void LoadBackgroundDecoreData();

    // Dolls.
    void SaveData();
    void SaveNewCharacter(DollDecoreData& character);
    void RemoveCharacter(const DollDecoreData& character);
    DollDecoreData* GetCharacterDataWithId(int id);
    void SetSelectedCharacter(const DollDecoreData& data);
    DollDecoreData& selectedCharacter();

    // Photos and backgrounds.
    void SaveDataWithImageDecore();
    void SaveImageDecoreData(bool isAddNew);
    void SaveBackgroundDecoreData();
    void SaveAllDecoreImageItems(bool saveBackgroundOnly);
    void ChangeDataBackgroundColor(float r, float g, float b, float a);
    void SetSelectedPhoto(const ImageDecoreData& data);
    void SetSelectedBackground(const ImageDecoreData& data);
    ImageDecoreData& selectedPhoto();
    ImageDecoreData& selectedBackground();

    UserDollData& userData() { return m_userData; }
    UserDecoreData& userDecoreData() { return m_userDecoreData; }
    UserBackgroundDecoreData& userBackgroundData() { return m_userBackgroundData; }
    UserItemManager& userItemManager() { return m_userItemManager; }

    DecorViewHooks& decorView() { return decorView_; }

private:
    // A selection is a record of its collection, or a record of its own that
    // is not saved yet (a new doll, a new photo).
    template <class T>
    struct Selection {
        int index = -1;  // into the collection; -1: the detached record
        T detached;
    };
    template <class T>
    static T& Resolve(Selection<T>& s, std::vector<T>& list);
    template <class T>
    static void Select(Selection<T>& s, std::vector<T>& list, const T& data);

    UserDollData m_userData;
    UserDecoreData m_userDecoreData;
    UserBackgroundDecoreData m_userBackgroundData;
    UserItemManager m_userItemManager;
    Selection<DollDecoreData> m_selectedCharacter;
    Selection<ImageDecoreData> m_selectedPhoto;
    Selection<ImageDecoreData> m_selectedBackground;
    DecorViewHooks decorView_;
};
