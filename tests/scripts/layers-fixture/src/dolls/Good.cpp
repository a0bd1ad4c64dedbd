// The include order and lines are what the check's test reads.
// clang-format off
#include "services/Hub.h"
#include "dolls/Allowed.h"
