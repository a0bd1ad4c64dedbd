// IPointerUpHandler: told when the press it took ends (or turns into a drag of another object).
#pragma once

namespace engine {

struct PointerEventData;

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

}  // namespace engine
