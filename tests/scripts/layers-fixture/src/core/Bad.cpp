#include "core/Profile.h"
#include "services/Hub.h"
#include <SDL.h>
#include <sqlite3.h>
#include "firebase/Analytics.h"
#include <vector>
