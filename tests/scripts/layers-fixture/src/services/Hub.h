#pragma once
#include "core/Profile.h"
#include "firebase/Analytics.h"
