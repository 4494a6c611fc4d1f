/*
 * Converts floats to their shortest decimal text and back. Writing takes the sign off first, finds
 * the fewest digits that identify the value, lays them out in plain and scientific notation and
 * keeps the shorter. Reading first measures how much of the text is a number and hands just that
 * part to strtof.
 */
#include "platform/base/FloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

// The shortest significant digits that read back as `value` (positive, finite, not zero),
// with the decimal exponent of the first of them.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits shortestDigits(float value) {
    char buffer[48];
    // Nine significant digits identify any float, so the loop ends there at the latest. 0.1
    // already stops at one digit, with "1e-01".
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value || precision == 9) {
            break;
        }
    }
    // "d.ddde[+-]xx"
    Digits result;
    const char* c = buffer;
    for (; *c != 'e'; ++c) {
        if (*c != '.') {
            result.digits.push_back(*c);
        }
    }
    result.exponent = std::atoi(c + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

std::string plainNotation(const Digits& d, float value) {
    const int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0) {
        // For 0.05 the digits are "5" and the exponent is -2, which gives one zero after the
        // point.
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    }
    if (d.exponent + 1 >= count) {
        // A whole number in plain notation shows the float's exact value, as printf does.
        char whole[48];
        // The digits alone may be too few here: 1073741824 is identified by 10737418 with exponent
        // 9, and the missing places must come from the value itself.
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
        return whole;
    }
    const auto point = static_cast<std::size_t>(d.exponent + 1);
    return d.digits.substr(0, point) + '.' + d.digits.substr(point);
}

std::string scientificNotation(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += '.' + d.digits.substr(1);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text + exponent;
}

} // namespace

std::string shortestFloatText(float value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "inf";
    }
    // Zero has no first significant digit, so it is handled before shortestDigits; negative zero
    // becomes "-0".
    if (value == 0) {
        return sign + "0";
    }
    const Digits digits = shortestDigits(std::fabs(value));
    std::string plain = plainNotation(digits, std::fabs(value));
    std::string scientific = scientificNotation(digits);
    // 100000 becomes "1e+05", five characters against six, while 10000 stays plain because both
    // forms take five.
    return sign + (scientific.size() < plain.size() ? scientific : plain);
}

std::optional<ParsedFloat> parseDecimalFloat(std::string_view text) {
    std::size_t end = 0;
    const auto digitsAt = [&text](std::size_t at) {
        std::size_t count = 0;
        while (at + count < text.size() && text[at + count] >= '0' && text[at + count] <= '9') {
            ++count;
        }
        return count;
    };
    if (end < text.size() && text[end] == '-') {
        ++end;
    }
    std::size_t mantissaDigits = digitsAt(end);
    end += mantissaDigits;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = digitsAt(end + 1);
        // A point needs a digit on at least one side: "5." and ".5" are taken whole, but a lone
        // "." is not a number.
        if (mantissaDigits + fraction > 0) {
            end += 1 + fraction;
            mantissaDigits += fraction;
        }
    }
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t at = end + 1;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            ++at;
        }
        // An 'e' without digits after it is left unread, so "1.5em" yields 1.5 with length 3.
        if (const std::size_t exponent = digitsAt(at); exponent > 0) {
            end = at + exponent;
        }
    }
    // strtof rounds to nearest as from_chars does; it sees only the characters taken, so what
    // follows them (another number, a brace) cannot change the result.
    const std::string taken(text.substr(0, end));
    // strtof leaves errno alone on success, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const float value = std::strtof(taken.c_str(), nullptr);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return ParsedFloat{value, end};
}

} // namespace engine
