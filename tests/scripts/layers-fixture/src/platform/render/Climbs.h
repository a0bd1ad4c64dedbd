#pragma once
#include "core/Profile.h"
