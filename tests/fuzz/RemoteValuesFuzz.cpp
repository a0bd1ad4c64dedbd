// Remote values: the text of a remote values file or of an HTTP answer body
// (both go through the same reader), and then every value as the game's
// consumers read it: the level-event list and the numbers and flags.
#include <string>

#include "FuzzTarget.h"
#include "firebase/ConfigValue.h"
#include "firebase/RemoteValuesSource.h"
#include "services/RandomEventConfigData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MuteLog();
    auto result =
        engine::firebase::RemoteValuesSource::Parse(fuzz::Text(data, size), "the fuzz answer");
    for (const auto& [key, value] : result.values) {
        std::string why;
        (void)RandomEventConfigData::Parse(value, &why);
        engine::firebase::ConfigValue config(value, engine::firebase::ValueSource::RemoteValue);
        (void)config.TryLong();
        (void)config.TryBoolean();
    }
    // A value given on its own, as the consumers see the text.
    std::string why;
    (void)RandomEventConfigData::Parse(fuzz::Text(data, size), &why);
    return 0;
}
