// IInitializePotentialDragHandler: told at the press that a drag may follow (scroll views stop
// their glide).
#pragma once

namespace engine {

struct PointerEventData;

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

}  // namespace engine
