// ContentProblem: one fault a content check found — the file, the field (may
// be empty) and what is wrong. Every feature's content checks report these.
#pragma once

#include <string>

struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;
};
