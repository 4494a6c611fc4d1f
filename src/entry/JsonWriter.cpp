/*
 * Appends JSON to text_ as the calls come in and places the commas itself. hasMember_ holds one
 * flag per open container, telling whether the next member needs a comma; afterKey_ marks that a
 * key waits for its value. Values pass through beforeValue() first. Pairing each begin with its
 * end, and each key with a value, is up to the caller.
 */
#include "entry/JsonWriter.h"

#include "host/Utf8.h"
#include "platform/base/FloatText.h"

#include <cmath>
#include <cstdint>

namespace {

// A \u escape of one UTF-16 unit.
void appendEscape(std::string& out, std::uint16_t unit) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHexDigits[(unit >> shift) & 0xf];
    }
}

void appendCodePoint(std::string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        appendEscape(out, static_cast<std::uint16_t>(codePoint));
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    appendEscape(out, static_cast<std::uint16_t>(0xd800 + (offset >> 10)));
    appendEscape(out, static_cast<std::uint16_t>(0xdc00 + (offset & 0x3ff)));
}

} // namespace

std::string shortestNumberText(float value) {
    return engine::shortestFloatText(value);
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
    // Set only after the name is written; set earlier, it would suppress the comma before the key.
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
    beforeValue();
    text_ += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Unsigned, as a plain char may be negative and would then miss the test for non-ASCII
        // bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // decode() moves i past the sequence it reads. Escaping the result keeps the output
            // pure ASCII.
            appendCodePoint(text_, utf8::decode(text, i));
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
                appendEscape(text_, static_cast<std::uint16_t>(c));
            } else {
                text_ += static_cast<char>(c);
            }
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::number(float value) {
    // JSON has no NaN or infinity. null() calls beforeValue() itself, so this test comes before
    // the call below; otherwise an array would get a second comma.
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
    // At the top level there is no container and no comma. In an array of 1 and 2, the first value
    // finds false and sets it, the second finds true and writes the comma.
    if (!hasMember_.empty()) {
        if (hasMember_.back()) {
            text_ += ',';
        }
        hasMember_.back() = true;
    }
}

void JsonWriter::open(char bracket) {
    // Runs before the push, so that the comma and the flag belong to the enclosing container.
    beforeValue();
    text_ += bracket;
    hasMember_.push_back(false);
}

void JsonWriter::close(char bracket) {
    // Needs an open container. The enclosing one's flag is current again, already set by open(),
    // so its next member gets a comma.
    hasMember_.pop_back();
    text_ += bracket;
}
