/*
 * Converts text between the library's UTF-8 and Java strings by walking it one code point or
 * UTF-16 unit at a time. Outbound, newString sends the bytes through toModifiedUtf8 before JNI
 * reads them; inbound, toUtf8 reads the UTF-16 units directly, so modified UTF-8 never has to be
 * parsed.
 */
#include "host/JavaText.h"

#include "host/Utf8.h"

namespace JavaText {

namespace {

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

// One UTF-16 unit, a surrogate half included, in the three-byte form.
void appendThreeByteUnit(std::string& out, char32_t unit) {
    out += static_cast<char>(0xe0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (unit & 0x3f));
}

} // namespace

std::string toModifiedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char32_t codePoint = utf8::decode(text, at);
        if (codePoint == 0) {
            // Zero takes two bytes, so the result holds no zero byte and c_str() in newString
            // passes it on whole.
            out += "\xc0\x80";
        } else if (codePoint < 0x10000) {
            utf8::append(out, codePoint);
        } else {
            // U+1F600 gives offset 0xF600: the high half is 0xD800 + 0x3D = 0xD83D, the low half
            // 0xDC00 + 0x200 = 0xDE00.
            const char32_t offset = codePoint - 0x10000;
            appendThreeByteUnit(out, 0xd800 + (offset >> 10));
            appendThreeByteUnit(out, 0xdc00 + (offset & 0x3ff));
        }
    }
    return out;
}

jstring newString(JNIEnv* env, const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    return env->NewStringUTF(toModifiedUtf8(text).c_str());
}

std::optional<std::string> toUtf8(JNIEnv* env, jstring string) {
    if (string == nullptr) {
        return std::nullopt;
    }
    const jsize length = env->GetStringLength(string);
    const jchar* units = env->GetStringChars(string, nullptr);
    if (units == nullptr) {
        return std::nullopt;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(length));
    // The units carry no guaranteed terminator, so length bounds the loop and the look at i + 1.
    for (jsize i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < length && isLowSurrogate(units[i + 1])) {
            // Reverses the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra step of i skips the low half just used.
            utf8::append(text, 0x10000 + ((unit - 0xd800) << 10) + (units[i + 1] - 0xdc00));
            ++i;
        } else if (unit == 0) {
            utf8::append(text, utf8::kReplacement);
        } else {
            // An unpaired surrogate comes out as U+FFFD.
            utf8::append(text, unit);
        }
    }
    env->ReleaseStringChars(string, units);
    return text;
}

} // namespace JavaText
