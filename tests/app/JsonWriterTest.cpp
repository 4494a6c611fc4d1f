/*
 * Checks the JSON text that JsonWriter produces: escaping of strings, formatting of numbers, and
 * placing of commas and colons. Each case uses a writer of its own, so that its text holds that
 * one value.
 */
#include "entry/JsonWriter.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// The input is a std::string because one case contains a NUL, which a plain C string could not
// carry.
struct EscapeCase {
    std::string text;
    std::string json;
};

TEST(JsonWriter, EscapesStringsIntoPlainAscii) {
    const EscapeCase cases[] = {
        {"plain", R"("plain")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines\ttab\r", R"("two\nlines\ttab\r")"},
        {std::string("nul\0one\x01", 8), R"("nul\u0000one\u0001")"},
        {"caf\xc3\xa9", R"("caf\u00e9")"},
        {"\xe2\x82\xac", R"("\u20ac")"},
        // Outside the basic plane: a surrogate pair.
        {"\xf0\x9f\x90\xa7", R"("\ud83d\udc27")"},
        // Malformed UTF-8: a stray continuation byte, a cut sequence, an overlong form.
        {"a\x80z", R"("a\ufffdz")"},
        {"\xe2\x82", R"("\ufffd\ufffd")"},
        {"\xc0\xaf", R"("\ufffd\ufffd")"},
    };
    for (const EscapeCase& c : cases) {
        JsonWriter json;
        json.string(c.text);
        EXPECT_EQ(json.text(), c.json) << c.json;
    }
}

TEST(JsonWriter, WritesNumbersThatReadBackExactly) {
    // 876.12f is not exactly 876.12, yet the short form reads back as the same float. JSON has no
    // notation for NaN or infinity, hence null.
    const std::pair<float, const char*> cases[] = {
        {876.12f, "876.12"},
        {0.1f, "0.1"},
        {-40.5f, "-40.5"},
        {1280, "1280"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& [value, text] : cases) {
        JsonWriter json;
        json.number(value);
        EXPECT_EQ(json.text(), text);
    }
}

TEST(JsonWriter, SeparatesMembersAndElements) {
    // Commas must appear between siblings only: none after an opening bracket, after a key or
    // before a closing bracket, even around the empty object.
    JsonWriter json;
    json.beginObject()
        .key("a")
        .beginArray()
        .integer(1)
        .boolean(true)
        .null()
        .beginObject()
        .endObject()
        .endArray()
        .key("b")
        .string("x")
        .endObject();
    EXPECT_EQ(json.text(), R"({"a":[1,true,null,{}],"b":"x"})");
}

} // namespace
