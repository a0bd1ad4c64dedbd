// IBeginDragHandler: told when the pointer has moved past the drag threshold.
#pragma once

namespace engine {

struct PointerEventData;

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

}  // namespace engine
