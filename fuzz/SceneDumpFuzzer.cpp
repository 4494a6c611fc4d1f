// Gives the scene dump odd texts - label texts, picture and frame names of any bytes, valid
// UTF-8 or not - and checks that what it writes is JSON a host can read: printable ASCII, one
// well-formed value, and every label text that was valid UTF-8 read back unchanged.
#include "entry/SceneDump.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/render/View.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Prints the reason and the whole dump, then aborts, which the fuzzing engine takes as a crash on
// the current input.
[[noreturn]] void fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "scene_dump_fuzzer: %s\n%s\n", what, text.c_str());
    std::abort();
}

// A small strict JSON reader: enough to show the text is one well-formed value, and to read
// its strings back as UTF-8.
class JsonReader {
  public:
    // Keeps only a view, so the text must outlive the reader.
    explicit JsonReader(std::string_view text) : text_(text) {}

    // True only when one value takes up the whole text: bytes left over after it fail. No
    // whitespace is skipped between tokens, so the dump has to be compact. Good for one call per
    // reader, since the position is not set back.
    bool document() {
        if (!value()) {
            return false;
        }
        return at_ == text_.size();
    }
    [[nodiscard]] const std::vector<std::string>& strings() const { return strings_; }

  private:
    // Picks the kind of value by its first byte and leaves the position just past it. Arrays and
    // objects come back here through members(), so nesting uses the call stack.
    bool value() {
        if (at_ >= text_.size()) {
            return false;
        }
        switch (text_[at_]) {
        case '{':
            return members('}', true);
        case '[':
            return members(']', false);
        case '"': {
            std::string read;
            if (!string(read)) {
                return false;
            }
            // Strings that stand as values are kept for the caller; the keys read in members() are
            // dropped.
            strings_.push_back(std::move(read));
            return true;
        }
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }
    // Reads an array or, when named, an object, starting on its opening bracket. The empty form is
    // accepted here, before the loop, because after a comma the loop insists on another member:
    // "[]" passes, "[1,]" fails.
    bool members(char close, bool named) {
        ++at_;
        if (at_ < text_.size() && text_[at_] == close) {
            ++at_;
            return true;
        }
        while (true) {
            if (named) {
                std::string key;
                // string() moves the position past the key, so the end has to be tested again
                // before the colon is read and consumed.
                if (at_ >= text_.size() || text_[at_] != '"' || !string(key) ||
                    at_ >= text_.size() || text_[at_++] != ':') {
                    return false;
                }
            }
            if (!value() || at_ >= text_.size()) {
                return false;
            }
            const char next = text_[at_++];
            if (next == close) {
                return true;
            }
            if (next != ',') {
                return false;
            }
        }
    }
    // Near the end substr gives a shorter piece, which simply fails to match.
    bool word(std::string_view expected) {
        if (text_.substr(at_, expected.size()) != expected) {
            return false;
        }
        at_ += expected.size();
        return true;
    }
    // Also the fallback for a byte that starts no other value: the run is then empty and the
    // result false.
    bool number() {
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               std::string_view("-+.eE0123456789").find(text_[at_]) != std::string_view::npos) {
            ++at_;
        }
        return at_ > start;
    }
    // Exactly four digits, in either case: "00e9" gives 0xe9, or 233. An empty result marks
    // failure, since 0 is a valid code.
    std::optional<unsigned> hex4() {
        if (at_ + 4 > text_.size()) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<unsigned>(digit);
        }
        return value;
    }
    // Writes one code point in one to four bytes, the lead byte first and six bits in each byte
    // after it: 0xe9 becomes 0xc3 0xa9. string() passes no surrogates.
    static void appendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xc0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xe0 | code >> 12);
            out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | code >> 18);
            out += static_cast<char>(0x80 | (code >> 12 & 0x3f));
            out += static_cast<char>(0x80 | (code >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    // Starts on the opening quote and ends past the closing one; a text that stops before it
    // fails. On failure the output may hold a part of the string, which the callers discard.
    bool string(std::string& out) {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') {
                return true;
            }
            // JSON wants control characters escaped. Without the cast, bytes from 0x80 up would be
            // negative where char is signed and be refused here too.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) {
                return false;
            }
            const char escape = text_[at_++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                auto code = hex4();
                if (!code) {
                    return false;
                }
                // Code points above 0xffff come as two escapes, a high half and then a low one:
                // d83d and de00 give 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. A half without its
                // partner, or a low half first, fails.
                if (*code >= 0xd800 && *code < 0xdc00) {
                    if (text_.substr(at_, 2) != "\\u") {
                        return false;
                    }
                    at_ += 2;
                    const auto low = hex4();
                    if (!low || *low < 0xdc00 || *low >= 0xe000) {
                        return false;
                    }
                    *code = 0x10000 + ((*code - 0xd800) << 10) + (*low - 0xdc00);
                } else if (*code >= 0xdc00 && *code < 0xe000) {
                    return false;
                }
                appendUtf8(out, *code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::vector<std::string> strings_;
};

// Decides which label texts have to come back unchanged, so it must be as strict as the standard.
// An empty text counts as valid.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Lead bytes 0x80 to 0xc1 get length 0, being continuation bytes or the start of a
        // needlessly long form of ASCII; from 0xf5 up the code would pass 0x10ffff.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xc2 && lead < 0xe0 ? 2
                           : lead >= 0xe0 && lead < 0xf0 ? 3
                           : lead >= 0xf0 && lead < 0xf5 ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shift leaves just the lead's payload bits: mask 0x1f for two bytes, 0x0f for three,
        // 0x07 for four.
        unsigned code = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            code = code << 6 | (next & 0x3f);
        }
        // The smallest code that needs each length, indexed by length. It refuses overlong forms
        // the lead byte cannot show: e0 80 80 decodes to 0, below 0x800.
        const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) {
            return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

// A headless engine with the log silenced (every missing picture logs a line).
class DumpScene {
  public:
    DumpScene() : silence_([](const std::string&, const std::string&) {}) {
        engine::EngineConfig config;
        config.headless = true;
        config.assetRoot = "/nonexistent-assets";
        engine::Engine& engine = engine::Engine::start(config);
        engine.sharedView().setFrameSize({64, 40});
    }
    DumpScene(const DumpScene&) = delete;
    DumpScene& operator=(const DumpScene&) = delete;
    // The engine stops in the destructor's body, before the log capture is destroyed, so its
    // shutdown is silenced as well.
    ~DumpScene() { engine::Engine::shutdown(); }

    // Splits the input at its first two line breaks; later ones stay in the frame name, so
    // "a\nb\nc\nd" ends with the name "c\nd". Without a break the whole input is the label and
    // both names are empty.
    void check(std::string_view data) {
        // Three texts: a label's, a picture file's name and a frame's name.
        const auto first = data.find('\n');
        const std::string labelText(data.substr(0, first));
        const std::string_view rest = first == std::string_view::npos ? "" : data.substr(first + 1);
        const auto second = rest.find('\n');
        const std::string fileName(rest.substr(0, second));
        const std::string frameName(second == std::string_view::npos ? ""
                                                                     : rest.substr(second + 1));

        engine::Engine& engine = engine::Engine::current();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Label::create(labelText, "fonts/none.ttf", 12));
        scene->addChild(engine::Sprite::create(fileName));
        scene->addChild(engine::Sprite::createWithSpriteFrameName(frameName));
        // Only the first input finds no running scene; later ones replace the scene the input
        // before them left, as they share one engine.
        if (engine.director().runningScene() == nullptr) {
            engine.director().runWithScene(scene);
        } else {
            engine.director().replaceScene(scene);
        }
        // The replacement takes effect at the start of the next frame.
        engine.director().drawFrame();
        const std::string dump = dumpScene(engine);
        for (const char c : dump) {
            // Bytes from 0x80 up are caught whether char is signed or not: as negative values by
            // the first test, otherwise by the second. Line breaks in the dump are refused too.
            if (c < 0x20 || c > 0x7e) {
                fail("the dump holds a byte that is not printable ASCII", dump);
            }
        }
        JsonReader reader(dump);
        if (!reader.document()) {
            fail("the dump is not one well-formed JSON value", dump);
        }
        // A label that is not valid UTF-8 has no exact form in JSON, so for it the checks above
        // are enough.
        if (isUtf8(labelText)) {
            bool found = false;
            for (const std::string& text : reader.strings()) {
                found = found || text == labelText;
            }
            if (!found) {
                fail("a label text of valid UTF-8 does not read back unchanged", dump);
            }
        }
        // Releases what this input left in the pool, so that objects do not pile up over a long
        // run.
        engine.autoreleasePool().drain();
    }

  private:
    engine::LogCapture silence_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept until the process exits, which spares starting an engine
    // for each one.
    static DumpScene scene;
    scene.check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
