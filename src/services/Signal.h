// Signal: the services' events use the engine's multicast signal (handlers
// in subscription order; Connect(owner, fn) drops a handler with its owner).
#pragma once

#include "runtime/Signal.h"

using engine::Signal;
