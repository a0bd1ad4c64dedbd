// FuzzTarget: what every fuzz target in this folder defines, and a few helpers
// they share. Each target feeds one kind of outside input to the same game
// code that reads it at run time; libFuzzer calls it with generated inputs
// (scripts/fuzz), and the replay test runs it over the committed corpus in
// the ordinary test build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "log/Debug.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The game warns about every bad input; thousands of runs a second need no log.
inline void MuteLog() {
    static const bool muted = [] {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)muted;
}

}  // namespace fuzz
