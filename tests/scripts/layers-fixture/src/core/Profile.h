// The include order and lines are what the check's test reads.
// clang-format off
#pragma once
#include "render/Painter.h"
#include "Local.h"
