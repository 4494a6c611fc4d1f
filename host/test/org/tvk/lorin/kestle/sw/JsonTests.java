package org.tvk.lorin.kestle.sw;

final class JsonTests {
    private JsonTests() {}

    static void run(Check check) {
        check.group("JSON forms", () -> forms(check));
        check.group("malformed JSON", () -> malformed(check));
    }

    private static void forms(Check check) {
        String text = "{\"a\":[1,-2.5e3,true],"
                + "\"b\":{\"c\":null,\"d\":[{\"e\":\"x\\\"\\\\\\n\\u00e9\"}]},"
                + "\"f\":{},\"g\":[]}";
        Object value = Json.parse(text);
        check.equal("{\"a\": [1, -2.5e3, true],"
                        + " \"b\": {\"c\": null, \"d\": [{\"e\": \"x\\\"\\\\\\n\u00e9\"}]},"
                        + " \"f\": {}, \"g\": []}",
                Json.compact(value), "compact form keeps numbers as written");
        check.equal(String.join("\n", "{", "  \"a\": [1, -2.5e3, true],", "  \"b\": {",
                            "    \"c\": null,", "    \"d\": [", "      {",
                            "        \"e\": \"x\\\"\\\\\\n\u00e9\"", "      }", "    ]", "  },",
                            "  \"f\": {},", "  \"g\": []", "}", ""),
                Json.pretty(value), "pretty form: plain arrays on one line");
        check.equal(value, Json.parse(Json.pretty(value)), "the pretty form reads back the same");
    }

    private static void malformed(Check check) {
        String[] cases = {"", "{", "{\"a\" 1}", "{\"a\":}", "[1,]", "[1 2]", "\"open", "01x", "-",
            "1.", "1e", "tru", "{} {}", "{a:1}", "\"\\q\"", "\"\\u12\"", "\"tab\there\""};
        for (String text : cases) {
            try {
                Json.parse(text);
                check.that(false, "\"" + text + "\" is rejected");
            } catch (IllegalArgumentException e) {
                check.that(e.getMessage().startsWith("not JSON at character "),
                        "\"" + text + "\" is rejected with a place: " + e.getMessage());
            }
        }
    }
}
