// Graphic: the base of everything a canvas draws (images, texts, particle
// bursts). It has a colour, can be a raycast target for taps, and turns
// itself into draw commands when the UI renderer walks the canvas.
#pragma once

#include <vector>

#include "runtime/Component.h"
#include "runtime/Math.h"
#include "ui/DisplayList.h"
#include "ui/DisplayListWriter.h"
#include "ui/Rect.h"
#include "ui/UiDrawState.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    // Public like the other plain settings; read at draw time.
    Color color;
    bool raycastTarget = true;

    void Awake() override;
    RectTransform& rectTransform() const;

    // The tint a selectable applies for its pressed or disabled look; kept
    // apart from color so that colour tweens and the tint do not fight.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    // color x tint, with the canvas-group alpha multiplied in.
    Color DrawColor(const UiDrawState& state) const;

    // Appends this graphic's draw commands.
    virtual void Draw(DisplayListWriter& out, const UiDrawState& state) = 0;
    // Whether a tap at a local point (origin at the pivot) hits this graphic;
    // the rect is already known to contain it.
    virtual bool HitTest(Vec2 /*localPoint*/) const { return true; }

protected:
    // A command added to `out`, placed over localRect of this object, with
    // its world scale, rotation and mirroring, the colour and the clip filled in.
    DrawCommand& PlaceCommand(DisplayListWriter& out, DrawCommand::Kind kind, const Rect& localRect,
                              const UiDrawState& state) const;

private:
    Color stateTint_;
};

}  // namespace engine
