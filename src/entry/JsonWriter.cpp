#include "entry/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

void appendEscape(std::string& out, std::uint32_t unit) {
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "\\u%04x", static_cast<unsigned>(unit));
    out += buffer.data();
}

void appendCodePoint(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000) {
        appendEscape(out, codePoint);
        return;
    }
    codePoint -= 0x10000;
    appendEscape(out, 0xd800 + (codePoint >> 10));
    appendEscape(out, 0xdc00 + (codePoint & 0x3ff));
}

// Decodes one UTF-8 sequence starting at `text[i]` (not ASCII); advances `i` past it. A
// malformed sequence yields U+FFFD for its first byte.
std::uint32_t decodeUtf8(std::string_view text, std::size_t& i) {
    constexpr std::uint32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        codePoint = lead & 0x1f;
        smallest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        codePoint = lead & 0x0f;
        smallest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xc0) != 0x80) {
            ++i;
            return kReplacement;
        }
        codePoint = (codePoint << 6) | (next & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (codePoint < smallest || codePoint > 0x10ffff || surrogate) {
        ++i;
        return kReplacement;
    }
    i += length;
    return codePoint;
}

} // namespace

std::string shortestNumberText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    string(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beforeValue();
    text_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            appendCodePoint(text_, decodeUtf8(text, i));
            continue;
        }
        ++i;
        switch (c) {
        case '"':
            text_ += "\\\"";
            break;
        case '\\':
            text_ += "\\\\";
            break;
        case '\n':
            text_ += "\\n";
            break;
        case '\r':
            text_ += "\\r";
            break;
        case '\t':
            text_ += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                appendEscape(text_, c);
            } else {
                text_ += static_cast<char>(c);
            }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::number(float value) {
    if (!std::isfinite(value)) {
        return null();
    }
    beforeValue();
    text_ += shortestNumberText(value);
    return *this;
}

JsonWriter& JsonWriter::integer(long long value) {
    beforeValue();
    text_ += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::boolean(bool value) {
    beforeValue();
    text_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    text_ += "null";
    return *this;
}

void JsonWriter::beforeValue() {
    if (afterKey_) {
        // The key already placed the comma.
        afterKey_ = false;
        return;
    }
    if (!hasMember_.empty()) {
        if (hasMember_.back()) {
            text_ += ',';
        }
        hasMember_.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    beforeValue();
    text_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::close(char bracket) {
    hasMember_.pop_back();
    text_ += bracket;
}
