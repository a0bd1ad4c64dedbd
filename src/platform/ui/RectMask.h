// RectMask: clips everything drawn below its object to its rect, and stops
// taps outside that rect from reaching what it hides. A scroll view's
// viewport clips without one.
#pragma once

#include "runtime/Component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
