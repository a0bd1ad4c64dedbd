// The include order and lines are what the check's test reads.
// clang-format off
#include "core/Profile.h"
#include "services/Hub.h"
#include <SDL.h>
#include <sqlite3.h>
#include "firebase/Analytics.h"
#include <vector>
