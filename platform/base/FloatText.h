#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal text of floats, written without the floating-point forms of <charconv>, which the
// C++ libraries of the browser build and of clang 14 on Linux do not offer. Results are those
// of std::to_chars and std::from_chars in the "C" locale, character for character.

// The shortest text that reads back as `value`: plain notation ("640", "0.5", "-3.25") or,
// where that is shorter, scientific ("1e-07", "1.5e+20"); plain wins a tie. "inf", "-inf"
// and "nan" for those values.
[[nodiscard]] std::string shortestFloatText(float value);

// A float read from the start of `text`: an optional '-', digits with an optional '.' and
// fraction, an optional exponent ("e-3"); the nearest float. No sign '+', no leading space,
// no hexadecimal, infinity or nan; nothing for a number beyond the float's range or too small
// for its normal range. The value and how many characters it took.
struct ParsedFloat {
    float value = 0;
    std::size_t length = 0;
};
[[nodiscard]] std::optional<ParsedFloat> parseDecimalFloat(std::string_view text);

} // namespace engine
