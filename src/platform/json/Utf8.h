// UTF-8 checks for the record JSON reader and writer: the JSON library
// rejects ill-formed UTF-8 both when parsing and when writing, so text is
// repaired (each bad byte becomes U+FFFD) before it reaches the library.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// True when text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence
// replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

}  // namespace engine
