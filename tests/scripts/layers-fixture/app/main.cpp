#include "dolls/Good.h"
#include <SDL.h>
#include "firebase/Analytics.h"
