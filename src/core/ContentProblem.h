// ContentProblem: one fault a content check found — the file, the field (may
// be empty) and what is wrong. Every feature's content checks report these.
#pragma once

#include "resources/ContentProblem.h"

using ContentProblem = engine::ContentProblem;
