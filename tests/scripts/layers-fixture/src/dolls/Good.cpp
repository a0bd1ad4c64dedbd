#include "services/Hub.h"
#include "dolls/Allowed.h"
