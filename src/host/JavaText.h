#pragma once

#include <jni.h>
#include <optional>
#include <string>
#include <string_view>

// Text crossing into and out of Java. The library's text is UTF-8; the byte form JNI takes and
// gives for a Java string is modified UTF-8, which differs from it for U+0000 and for every
// character beyond U+FFFF (a surrogate pair, each half in three bytes). Text is therefore
// converted both ways, never passed through.
namespace JavaText {

// The modified UTF-8 form of UTF-8 `text`; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string toModifiedUtf8(std::string_view text);

// A new Java string with the characters of UTF-8 `text` (a local reference for the caller to
// delete); null for null text, or when the VM could not make it (its exception is left
// pending).
[[nodiscard]] jstring newString(JNIEnv* env, const char* text);

// The UTF-8 text of a Java string; nothing for null, or when the VM cannot give the characters
// (its exception is left pending). Unpaired surrogates, which UTF-8 cannot hold, and U+0000,
// which would cut a C string short, become U+FFFD.
[[nodiscard]] std::optional<std::string> toUtf8(JNIEnv* env, jstring string);

} // namespace JavaText
