#include "core/DataManager.h"

#include "core/UserData.h"
#include "json/RecordJson.h"
#include "log/Debug.h"
#include "runtime/Engine.h"

namespace {

constexpr const char* EMPTY_PROFILE_DOCUMENT = "{}";

}  // namespace

DataManager& DataManager::Instance() {
    return engine::Engine::Get().Module<DataManager>();
}

DataManager::DataManager(engine::Engine&) {
    std::string profile = UserData::profileJson();
    // The facade has no fields, so its document only has to be an object; any
    // other JSON is warned about like every unreadable document, then replaced.
    if (!profile.empty() &&
        engine::ReadRecordJson(profile, "UserData", [](engine::FieldVisitor&) {}))
        engine::Debug::Log("User Data: " + profile);
    SaveUserData();

    std::string saved = UserData::saveGameDataJson();
    // An unreadable document leaves the default record (and says so).
    if (!saved.empty()) engine::FromJson(saved, SaveGameData_, "SaveGameData");
    SaveAllData();
}

void DataManager::SaveGame(const SaveGameData* record) {
    if (record) SaveGameData_ = *record;
    UserData::saveGameDataJson(engine::ToJson(SaveGameData_));
}

void DataManager::SaveUserData() {
    UserData::profileJson(EMPTY_PROFILE_DOCUMENT);
}
