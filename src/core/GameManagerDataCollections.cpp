// The saved-collection half of GameManagerData: loading and saving the four
// documents and the selections that point into them.
#include <algorithm>
#include <iterator>

#include "core/GameManagerData.h"
#include "core/UserData.h"
#include "json/RecordJson.h"
#include "log/Debug.h"

namespace {

// Replaces `collection` with the stored document when it reads as one;
// otherwise the collection keeps what it had.
template <class R>
void LoadDocument(const std::string& text, R& collection, const char* key) {
    if (text.empty()) return;
    // Parsing fills a separate object, so a text that fails partway cannot leave the collection
    // half replaced.
    R loaded;
    if (engine::FromJson(text, loaded, key)) collection = std::move(loaded);
}

// The position of `record` among the records of `list`, or -1 when it is
// not one of them (a copy, or a record of its own).
template <class List>
int IndexOf(const typename List::value_type* record, const List& list) {
    int i = 0;
    for (const auto& r : list) {
        if (&r == record) return i;
        ++i;
    }
    return -1;
}

}  // namespace

// Turns a selection back into a live reference: the record at the stored position, or else the
// selection's own detached copy. While the index is valid, writes through the result edit the
// collection in place.
template <class T, class List>
T& GameManagerData::Resolve(Selection<T>& s, List& list) {
    // With two records, indexes 0 and 1 pass; an index of 2 left over from a longer list falls
    // through to the detached copy.
    if (s.index >= 0 && s.index < static_cast<int>(list.size()))
        return *std::next(list.begin(), s.index);
    s.index = -1;  // the record it pointed at is gone
    return s.detached;
}

template <class T, class List>
void GameManagerData::Select(Selection<T>& s, List& list, const T& data) {
    s.index = IndexOf(&data, list);
    // Data from outside the list is copied, so later changes to the caller's object do not show
    // here. For a listed record the older detached copy stays as it was, and Resolve returns that
    // copy if the index goes stale.
    if (s.index < 0) s.detached = data;
}

void GameManagerData::LoadData() {
    LoadDocument(UserData::userDollDataJson(), m_userData, "keyUserData");
}

void GameManagerData::LoadImageDecoreData() {
    LoadDocument(UserData::userDecoreDataJson(), m_userDecoreData, "keyUserDecoreImageData");
    LoadUserItemData();
    LoadBackgroundDecoreData();
}

void GameManagerData::LoadUserItemData() {
    LoadDocument(UserData::userItemDataJson(), m_userItemManager, "keyUserItemData");
}

void GameManagerData::LoadBackgroundDecoreData() {
    LoadDocument(UserData::userBackgroundDataJson(), m_userBackgroundData, "keyUserBackgroundData");
}

void GameManagerData::SaveData() {
    UserData::hasNewImageData(true);
    UserData::userDollDataJson(engine::ToJson(m_userData));
}

// Adds the character only when it is not already a record of the list, but saves either way, so
// edits made in place to a listed one are stored too.
void GameManagerData::SaveNewCharacter(DollDecoreData& character) {
    auto& list = m_userData.listCharacters;
    if (IndexOf(&character, list) < 0) {
        bool wasSelected =
            m_selectedCharacter.index < 0 && &character == &m_selectedCharacter.detached;
        list.push_back(character);
        UserData::currentCharacterIdCount(UserData::currentCharacterIdCount() + 1);
        // The saved copy is now the record being edited.
        if (wasSelected) m_selectedCharacter.index = static_cast<int>(list.size()) - 1;
    }
    SaveData();
}

// Matches by address, so passing a copy removes nothing. The removal stays in memory until
// SaveData runs.
void GameManagerData::RemoveCharacter(const DollDecoreData& character) {
    auto& list = m_userData.listCharacters;
    const int removed = IndexOf(&character, list);
    if (removed < 0) return;
    auto at = std::next(list.begin(), removed);
    // Keep the selection on the same record when an earlier one goes.
    if (m_selectedCharacter.index == removed) {
        // Copied before the erase, so selectedCharacter() still returns this character's data
        // afterwards.
        m_selectedCharacter.detached = *at;
        m_selectedCharacter.index = -1;
    } else if (m_selectedCharacter.index > removed) {
        // With index 3 selected and index 1 removed, the same record now sits at 2.
        --m_selectedCharacter.index;
    }
    // `character` is this very record, so the reference must not be used from here on.
    list.erase(at);
}

// The first match wins if an id occurs twice. The pointer leads into the list itself, so it must
// not be kept past the removal of that record; an unknown id gives null.
DollDecoreData* GameManagerData::GetCharacterDataWithId(int id) {
    for (auto& c : m_userData.listCharacters) {
        if (c.characterId == id) return &c;
    }
    return nullptr;
}

void GameManagerData::SetSelectedCharacter(const DollDecoreData& data) {
    Select(m_selectedCharacter, m_userData.listCharacters, data);
}

DollDecoreData& GameManagerData::selectedCharacter() {
    return Resolve(m_selectedCharacter, m_userData.listCharacters);
}

void GameManagerData::SetSelectedPhoto(const ImageDecoreData& data) {
    Select(m_selectedPhoto, m_userDecoreData.listImageDatas, data);
}

ImageDecoreData& GameManagerData::selectedPhoto() {
    return Resolve(m_selectedPhoto, m_userDecoreData.listImageDatas);
}

void GameManagerData::SetSelectedBackground(const ImageDecoreData& data) {
    Select(m_selectedBackground, m_userBackgroundData.listBackgroundDatas, data);
}

ImageDecoreData& GameManagerData::selectedBackground() {
    return Resolve(m_selectedBackground, m_userBackgroundData.listBackgroundDatas);
}

// Changes the selected record in memory only; the callers write the document.
void GameManagerData::SaveAllDecoreImageItems(bool saveBackgroundOnly) {
    // Without a decor view there is nothing to collect: the record stays as
    // it is rather than being emptied.
    if (!decorView_.placedObjects) {
        engine::Debug::LogWarning(
            "Saved collections: no decor view to collect from; the record is left unchanged");
        return;
    }
    std::vector<ImageDecoreItemData> collected;
    auto placed = decorView_.placedObjects();
    // Walked backwards: objects placed as A, B, C are stored as C, B, A.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (saveBackgroundOnly && it->isDoll) continue;
        collected.push_back(it->data);
    }
    ImageDecoreData& target = saveBackgroundOnly ? selectedBackground() : selectedPhoto();
    target.listImageDecoreItems = std::move(collected);
    // Without this hook the record keeps its earlier background id.
    if (decorView_.selectedBackgroundId) target.idBackground = decorView_.selectedBackgroundId();
}

void GameManagerData::SaveDataWithImageDecore() {
    // Collecting comes first, because the save tests the item list for emptiness and writes it
    // out.
    SaveAllDecoreImageItems(false);
    SaveImageDecoreData(true);
}

void GameManagerData::SaveImageDecoreData(bool isAddNew) {
    auto& list = m_userDecoreData.listImageDatas;
    ImageDecoreData& photo = selectedPhoto();
    // Copied out now, since `photo` may no longer be a valid reference after the append below.
    int id = photo.imageId;
    bool found = std::any_of(list.begin(), list.end(),
                             [id](const ImageDecoreData& d) { return d.imageId == id; });
    auto notify = [](const engine::Signal<>& notice) { notice.Invoke(); };
    if (!found && isAddNew) {
        if (photo.listImageDecoreItems.empty()) {
            notify(decorView_.showSaveFailedNoti);
        } else {
            bool detached = m_selectedPhoto.index < 0;
            list.push_back(photo);
            // With four records before the append, the index becomes 4, and later edits reach the
            // saved copy instead of the detached one.
            if (detached) m_selectedPhoto.index = static_cast<int>(list.size()) - 1;
            UserData::currentPhotoCount(UserData::currentPhotoCount() + 1);
            notify(decorView_.showSavedNoti);
        }
    } else {
        notify(decorView_.showSavedNoti);
    }
    UserData::userDecoreDataJson(engine::ToJson(m_userDecoreData));
    UserData::selectedPhoto(id);
    notify(decorView_.clearUnsavedChanges);
}

void GameManagerData::SaveBackgroundDecoreData() {
    SaveAllDecoreImageItems(true);
    UserData::userBackgroundDataJson(engine::ToJson(m_userBackgroundData));
}

// Edits the selected photo in memory; nothing is stored until the photo document is next written.
void GameManagerData::ChangeDataBackgroundColor(float r, float g, float b, float a) {
    selectedPhoto().bgColor = DecoreColor{r, g, b, a};
}
