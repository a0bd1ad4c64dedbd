// ContentSizeFitter: sizes its object to what it holds: a scroll list's
// content to its layout group, a speech bubble to its text. The layout pass
// applies it once the children have been laid out.
#pragma once

#include "runtime/Component.h"
#include "ui/Rect.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    // Sizes along one axis; the layout pass does widths before heights.
    void Apply(RectAxis axis);
};

}  // namespace engine
