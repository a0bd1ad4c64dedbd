// IPointerClickHandler: told of a tap: down and up on it without a drag.
#pragma once

namespace engine {

struct PointerEventData;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

}  // namespace engine
