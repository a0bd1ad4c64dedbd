// FirebaseCommands: the automation driver's commands for the services'
// stand-ins:
//   {"cmd":"remoteconfig"}                          the stand-in's state
//   {"cmd":"remoteconfig","outcome":"throttled"}
//   success|error|throttled|invalid|pending|unavailable
//   {"cmd":"remoteconfig","set":{"key":"value"}}    what the server answers (null hides a key)
//   {"cmd":"events","since":K}                      analytics events from index K on
//   {"cmd":"message","from":"sender","data":{}}     a push message
#pragma once

namespace engine {
class Driver;
}

namespace engine::firebase {

void RegisterFirebaseCommands(Driver& driver);

}  // namespace engine::firebase
