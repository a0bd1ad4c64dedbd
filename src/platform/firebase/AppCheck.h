// AppCheck: the services' app, as far as the game needs it — the dependency
// check that must report Available before analytics, remote configuration or
// messaging are used. The answer always arrives on the main thread.
#pragma once

#include <functional>

#include "firebase/DependencyStatus.h"

namespace engine::firebase {

class AppCheck {
public:
    virtual ~AppCheck() = default;

    // Asynchronous; `done` runs on the main thread at a later frame.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace engine::firebase
