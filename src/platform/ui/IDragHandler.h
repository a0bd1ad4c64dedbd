// IDragHandler: told of every move while its drag lasts.
#pragma once

namespace engine {

struct PointerEventData;

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

}  // namespace engine
