// IDeselectHandler: told when its object stops being the selected one.
#pragma once

namespace engine {

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
