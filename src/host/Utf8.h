#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 read strictly: the shortest form of each code point up to U+10FFFF, no surrogates.
// Text that breaks the rules reads as U+FFFD, once for each byte that starts no valid
// sequence, so a reader always moves on and never reads past the end.
namespace utf8 {

inline constexpr char32_t kReplacement = 0xfffd;

// The code point whose sequence starts at text[at] (which must lie inside text); moves `at`
// past that sequence, or one byte on when it is malformed.
[[nodiscard]] char32_t decode(std::string_view text, std::size_t& at);

// Appends the UTF-8 form of `codePoint`; a surrogate or a value beyond U+10FFFF, which UTF-8
// cannot hold, is written as U+FFFD.
void append(std::string& out, char32_t codePoint);

} // namespace utf8
