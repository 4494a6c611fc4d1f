#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds compact JSON text. Strings are escaped so that the output is plain ASCII (every
// character outside it as \u escapes), which any receiving side, a Java string included,
// takes unchanged. Numbers are written in the shortest form that reads back as the same value.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    // The key of the next member of the enclosing object.
    JsonWriter& key(std::string_view name);

    JsonWriter& string(std::string_view text);
    // A number; NaN and infinities, which JSON cannot hold, are written as null.
    JsonWriter& number(float value);
    JsonWriter& integer(long long value);
    JsonWriter& boolean(bool value);
    JsonWriter& null();

    // The text written so far.
    [[nodiscard]] const std::string& text() const { return text_; }

  private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::string text_;
    // Per open object or array: whether it has a member yet (a comma goes before the next).
    std::vector<bool> hasMember_;
    bool afterKey_ = false;
};

// The shortest decimal text that reads back as the same float ("876.12", "0.1", "1e+20").
[[nodiscard]] std::string shortestNumberText(float value);
