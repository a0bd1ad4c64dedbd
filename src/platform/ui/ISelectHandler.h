// ISelectHandler: told when the event system selects its object (a tap on an
// input field, or Select() from code).
#pragma once

namespace engine {

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace engine
