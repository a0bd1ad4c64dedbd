// LayoutElement: overrides the sizes a layout group or size fitter reads
// from an object, or takes it out of its parent's layout (a badge pinned on a
// grid cell). Negative sizes mean "not set".
#pragma once

#include "runtime/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

}  // namespace engine
