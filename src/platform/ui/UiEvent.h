// UiEvent: the listener list behind onClick, onValueChanged and onEndEdit —
// the engine's one multicast signal, so a screen can tie a listener to its
// own lifetime with Connect(owner, fn).
#pragma once

#include "runtime/Signal.h"

namespace engine {

template <class... Args>
using UiEvent = Signal<Args...>;

}  // namespace engine
