// IPointerDownHandler: told when a press lands on its object or a child of it.
#pragma once

namespace engine {

struct PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

}  // namespace engine
