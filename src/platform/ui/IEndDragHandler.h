// IEndDragHandler: told when its drag ends with the release.
#pragma once

namespace engine {

struct PointerEventData;

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
