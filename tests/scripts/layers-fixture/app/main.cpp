// The include order and lines are what the check's test reads.
// clang-format off
#include "dolls/Good.h"
#include <SDL.h>
#include "firebase/Analytics.h"
