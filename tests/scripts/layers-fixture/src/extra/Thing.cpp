#include "core/Local.h"
