#pragma once
#include "render/Painter.h"
#include "Local.h"
