// Stored documents: the JSON texts the profile store keeps (the save game,
// the saved dolls and photos, the remote values the last fetch left, the
// level-event list), as a later launch reads them back.
#include <string>

#include "FuzzTarget.h"
#include "core/SaveGameData.h"
#include "core/SavedCollections.h"
#include "firebase/SandboxRemoteConfig.h"
#include "json/RecordJson.h"
#include "runtime/Engine.h"
#include "services/RandomEventConfigData.h"
#include "services/UserActiveData.h"
#include "storage/PlayerPrefs.h"

namespace {

template <class R>
void Read(std::string_view text) {
    R record;
    (void)engine::FromJson(text, record, "fuzz");
    (void)engine::ToJson(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MuteLog();
    const std::string_view text = fuzz::Text(data, size);
    Read<SaveGameData>(text);
    Read<UserDollData>(text);
    Read<UserItemManager>(text);
    Read<UserDecoreData>(text);
    Read<UserBackgroundDecoreData>(text);
    Read<UserActiveData>(text);
    std::string why;
    (void)RandomEventConfigData::Parse(text, &why);

    engine::Engine engine;
    engine::PlayerPrefs::SetString(engine::firebase::SandboxRemoteConfig::STORE_KEY,
                                   std::string(text));
    engine::firebase::SandboxRemoteConfig restored("", engine::firebase::FetchOutcome::Success,
                                                   0.0f, 60);
    (void)restored.AllValues();
    return 0;
}
