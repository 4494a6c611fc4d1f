/*
 * Reads line-based text files into a `Manifest` and checks the result as a whole. Each line is cut
 * into tokens, repeated if it ends in a `for` range, and matched against the key rules of its
 * entry type and, for pictures and frames, of its drawing kind. `FileParser` carries one thing
 * from line to line: the atlas that the following frames join. `loadManifest` parses the files in
 * sorted order and calls `checkManifest` last, because duplicates across files show only once
 * everything has been read. Faults in an entry are thrown as `ManifestError` with file and line.
 */
#include "Manifest.h"

#include "PictureKinds.h"
#include "Seed.h"
#include "Tunes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace assetgen {

namespace {

// The widest zero padding a "{name:0W}" may ask for: every value of a range fits in ten digits,
// and a wider padding would only fill memory.
constexpr int widestPadding = 10;

// The quotes are removed from `text`, so `quoted` has to remember them: a quoted token is never
// taken for an entry type, a key, a comment or `for`, which lets such words appear as values.
struct Token {
    std::string text;
    bool quoted = false;
};

// The keys an entry type takes besides those of its drawing kind.
const std::vector<KeyRule>& pictureKeys() {
    // Static because `keyList` takes the addresses of the elements, which must stay valid while an
    // entry is parsed. The size counts as a plain word here and gets its real check in
    // `parseSize`.
    static const std::vector<KeyRule> keys = {{"size", ValueType::Word, true},
                                              {"kind", ValueType::Word, true}};
    return keys;
}

const std::vector<KeyRule>& frameKeys() {
    static const std::vector<KeyRule> keys = {{"size", ValueType::Word, true},
                                              {"kind", ValueType::Word, true},
                                              {"trim", ValueType::Flag}};
    return keys;
}

const std::vector<KeyRule>& atlasKeys() {
    static const std::vector<KeyRule> keys = {{"sheet", ValueType::Text, true},
                                              {"max", ValueType::Word}};
    return keys;
}

// Serves twice: `soundKeys` takes the allowed words from it and `parseEntry` looks the chosen word
// up in it. A tune added here is therefore accepted and resolved without further changes.
constexpr std::pair<std::string_view, EffectTune> EFFECT_TUNES[] = {
    {"chime", EffectTune::Chime}, {"low", EffectTune::Low},       {"fanfare", EffectTune::Fanfare},
    {"pop", EffectTune::Pop},     {"whoosh", EffectTune::Whoosh}, {"growl", EffectTune::Growl},
    {"boing", EffectTune::Boing}, {"squawk", EffectTune::Squawk}, {"chomp", EffectTune::Chomp},
    {"hoot", EffectTune::Hoot}};

const std::vector<KeyRule>& soundKeys() {
    // Built once, on first use. The words are held as views, not copies, so the names behind them
    // must last as long as this list.
    static const std::vector<KeyRule> keys = [] {
        std::vector<std::string_view> effectTunes;
        for (const auto& [word, tune] : EFFECT_TUNES) {
            effectTunes.push_back(word);
        }
        std::vector<std::string_view> melodies;
        for (const Tune& tune : tunes()) {
            melodies.push_back(tune.name);
        }
        return std::vector<KeyRule>{
            {"kind", ValueType::Word, true, 0, 0, {"effect", "loop", "speech"}},
            {"seconds", ValueType::Number},
            {"tune", ValueType::Word, false, 0, 0, effectTunes},
            {"melody", ValueType::Word, false, 0, 0, melodies},
            {"say", ValueType::Text}};
    }();
    return keys;
}

// Keys that stand alone, without a value, wherever they appear.
bool isFlagName(const std::string& name) {
    if (name == "trim") {
        return true;
    }
    // The caller is still searching for the kind, so flags of all kinds are gathered. A key name
    // therefore has to be a flag in every kind that uses it or in none; otherwise the search in
    // `parseDrawing` would step by the wrong number of tokens.
    for (const PictureKind& kind : pictureKinds()) {
        for (const KeyRule& key : kind.keys) {
            if (key.type == ValueType::Flag && key.name == name) {
                return true;
            }
        }
    }
    return false;
}

// Splits at blanks, keeping quoted text together: sound a.mp3 say "Hi there" gives four tokens,
// the last one quoted. An empty pair of quotes still yields a token, which `parseValue` can then
// refuse by name.
std::vector<Token> tokenize(const std::string& line, const SourceLine& where) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        // The carriage return counts as a blank because getline strips only the newline, so files
        // with Windows line ends read the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                }
                token.text += line[i++];
            }
            if (i == line.size()) {
                throw ManifestError(where, "text without its closing quote");
            }
            ++i;
        } else {
            // A bare word runs to the next blank, so a quote in the middle of it is an ordinary
            // character.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x", " 5", "+5" and numbers too large for an int all give
    // nothing, while "-5" is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

Size parseSize(const std::string& text, const std::string& key, const SourceLine& where) {
    const std::size_t cross = text.find('x');
    const auto width = parseInt(std::string_view(text).substr(0, cross));
    // Without this test a missing 'x' would go unnoticed: npos + 1 wraps to 0, so "200" would be
    // read as 200 by 200.
    const auto height = cross == std::string::npos
                            ? std::nullopt
                            : parseInt(std::string_view(text).substr(cross + 1));
    // Both sides may run from 1 to 16384 inclusive. A second 'x' fails as well, because "90x5" is
    // not a whole number.
    if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
        throw ManifestError(where, "'" + key + "' needs a size such as 200x90, not '" + text + "'");
    }
    return {*width, *height};
}

// Turns one token into the type its rule asks for or throws an error naming the key. Whether the
// token was quoted matters only for a Word; the other types look at the text alone.
Value parseValue(const KeyRule& key, const Token& token, const SourceLine& where) {
    const std::string name(key.name);
    const std::string& text = token.text;
    switch (key.type) {
    case ValueType::Integer: {
        const auto value = parseInt(text);
        if (!value) {
            throw ManifestError(where, "'" + name + "' needs a whole number, not '" + text + "'");
        }
        // Equal bounds, such as the 0 and 0 of a rule that sets none, mean that any int is
        // allowed.
        if (key.min != key.max && (*value < key.min || *value > key.max)) {
            throw ManifestError(where, "'" + name + "' must lie between " +
                                           std::to_string(key.min) + " and " +
                                           std::to_string(key.max));
        }
        return *value;
    }
    case ValueType::Number: {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Written as !(value > 0) so that "nan", which from_chars accepts, is refused too: every
        // comparison with it is false.
        if (error != std::errc() || end != text.data() + text.size() || !(value > 0)) {
            throw ManifestError(where,
                                "'" + name + "' needs a positive number, not '" + text + "'");
        }
        return value;
    }
    case ValueType::Color: {
        std::vector<int> channels;
        std::stringstream parts(text);
        std::string part;
        while (std::getline(parts, part, ',')) {
            const auto value = parseInt(part);
            // A bad channel is stored as -1 instead of being thrown at once, so that a single
            // message below covers both a wrong count and a wrong value: "300,0,0" becomes -1, 0,
            // 0 and is refused.
            channels.push_back(value && *value >= 0 && *value <= 255 ? *value : -1);
        }
        if ((channels.size() != 3 && channels.size() != 4) ||
            std::count(channels.begin(), channels.end(), -1) != 0) {
            throw ManifestError(where, "'" + name + "' needs a colour r,g,b or r,g,b,a (0-255), " +
                                           "not '" + text + "'");
        }
        const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(channels[i]); };
        // Three channels mean full opacity: "255,0,0" gives an alpha of 255.
        return Color{byte(0), byte(1), byte(2), channels.size() == 4 ? byte(3) : std::uint8_t{255}};
    }
    case ValueType::Text:
        if (text.empty()) {
            throw ManifestError(where, "'" + name + "' needs a text that is not empty");
        }
        return text;
    case ValueType::Word:
        if (token.quoted || text.empty()) {
            throw ManifestError(where, "'" + name + "' needs a bare word");
        }
        // An empty word list means that any bare word will do; its meaning is then checked by the
        // caller, as with sizes and kinds.
        if (!key.words.empty() &&
            std::find(key.words.begin(), key.words.end(), text) == key.words.end()) {
            std::string allowed;
            for (std::string_view word : key.words) {
                allowed += (allowed.empty() ? "" : ", ") + std::string(word);
            }
            throw ManifestError(where, "'" + name + "' must be one of " + allowed + ", not '" +
                                           text + "'");
        }
        return text;
    case ValueType::Flag:
        return true;
    }
    return true;
}

// Reads "key value" pairs (flags alone) against the allowed keys; checks required keys are there.
Params parseKeys(const std::vector<Token>& tokens, std::size_t first,
                 const std::vector<const KeyRule*>& allowed, const std::string& owner,
                 const SourceLine& where) {
    Params params;
    // For "atlas ui.plist sheet ui.png max 512x512" and `first` = 2, the loop sees `sheet` at 2
    // and takes token 3 as its value, then sees `max` at 4 and takes token 5.
    for (std::size_t i = first; i < tokens.size(); ++i) {
        const Token& keyToken = tokens[i];
        const auto found = std::find_if(allowed.begin(), allowed.end(), [&](const KeyRule* key) {
            return key->name == keyToken.text;
        });
        if (keyToken.quoted || found == allowed.end()) {
            throw ManifestError(where, "unknown key '" + keyToken.text + "' for " + owner);
        }
        // A repeated key is an error rather than a silent override, so the order of the keys on a
        // line never changes the result.
        if (params.has(keyToken.text)) {
            throw ManifestError(where, "key '" + keyToken.text + "' given twice");
        }
        const KeyRule& key = **found;
        if (key.type == ValueType::Flag) {
            params.set(keyToken.text, true);
            continue;
        }
        if (i + 1 == tokens.size()) {
            throw ManifestError(where, "key '" + keyToken.text + "' needs a value");
        }
        // The increment consumes the value, so a value spelled like a key is not read as one.
        params.set(keyToken.text, parseValue(key, tokens[++i], where));
    }
    // Can only run after the loop, since keys may come in any order.
    for (const KeyRule* key : allowed) {
        if (key->required && !params.has(std::string(key->name))) {
            throw ManifestError(where,
                                "missing field '" + std::string(key->name) + "' for " + owner);
        }
    }
    return params;
}

// The result points into `keys` and copies nothing, so the list passed in must outlive it. That is
// why the key functions return static lists and not temporaries.
std::vector<const KeyRule*> keyList(const std::vector<KeyRule>& keys) {
    std::vector<const KeyRule*> out;
    for (const KeyRule& key : keys) {
        out.push_back(&key);
    }
    return out;
}

// A picture or frame: its own keys plus those of the kind it names.
Drawing parseDrawing(const std::vector<Token>& tokens, const std::vector<KeyRule>& ownKeys,
                     const std::string& owner, const SourceLine& where, bool& trim) {
    // Works in two passes, because the kind decides which other keys are allowed. The first only
    // looks for `kind`; the second, in `parseKeys`, reads and checks everything.
    const PictureKind* kind = nullptr;
    // Starts after the entry type and the name. In "picture a.png size 64x64 kind K" it sees
    // `size` at 2, skips its value and finds `kind` at 4. A `kind` that is the last token has no
    // value and ends up reported as missing.
    for (std::size_t i = 2; i + 1 < tokens.size(); ++i) {
        if (!tokens[i].quoted && tokens[i].text == "kind") {
            kind = findPictureKind(tokens[i + 1].text);
            if (kind == nullptr) {
                throw ManifestError(where, "unknown kind '" + tokens[i + 1].text + "'");
            }
            break;
        }
        // Skip the value of a key so that a value is never taken for a key.
        if (!tokens[i].quoted && !isFlagName(tokens[i].text)) {
            ++i;
        }
    }
    if (kind == nullptr) {
        throw ManifestError(where, "missing field 'kind' for " + owner);
    }
    // Own keys come first, and `parseKeys` takes the first match, so they win over a key of the
    // same name in the kind.
    std::vector<const KeyRule*> allowed = keyList(ownKeys);
    for (const KeyRule& key : kind->keys) {
        allowed.push_back(&key);
    }
    const Params params = parseKeys(tokens, 2, allowed, owner, where);
    Drawing drawing;
    drawing.size = parseSize(params.text("size"), "size", where);
    // Only a pointer is stored, so the kind it refers to has to outlive the manifest.
    drawing.kind = kind;
    drawing.params = params;
    trim = params.flag("trim");
    return drawing;
}

bool hasExtension(const std::string& path, std::initializer_list<std::string_view> extensions) {
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view ext) {
        // The path must be longer than the extension, so a bare ".png" does not count as a file
        // name. The comparison is case-sensitive: "a.PNG" does not match ".png".
        return path.size() > ext.size() && path.ends_with(ext);
    });
}

// Paths are written inside the asset tree: relative, without "." or ".." steps.
void checkPath(const std::string& path, std::initializer_list<std::string_view> extensions,
               const SourceLine& where) {
    // A backslash is refused outright because Windows treats it as a separator, which the split at
    // '/' below would not see.
    bool inside = !path.empty() && path.front() != '/' && path.find('\\') == std::string::npos;
    std::stringstream steps(path);
    std::string step;
    while (inside && std::getline(steps, step, '/')) {
        // An empty step comes from a doubled slash, as in "a//b".
        inside = !step.empty() && step != "." && step != "..";
    }
    // getline yields no empty last step for "a/", so a trailing slash needs its own test. `back`
    // is reached only when `inside` holds, and then the path is not empty.
    if (!inside || path.back() == '/') {
        throw ManifestError(where, "path '" + path + "' must be relative and stay inside the tree");
    }
    if (!hasExtension(path, extensions)) {
        std::string allowed;
        for (std::string_view ext : extensions) {
            allowed += (allowed.empty() ? "" : " or ") + std::string(ext);
        }
        throw ManifestError(where, "'" + path + "' must end in " + allowed);
    }
}

// The tune an effect's file name asks for: "correct_dot.mp3" chimes, "wrong_dot.mp3" sounds low.
EffectTune tuneFromName(const std::string& path) {
    // Only the last step counts, so folder names have no influence. Without a slash npos + 1 wraps
    // to 0 and the whole path is used.
    std::string name = path.substr(path.rfind('/') + 1);
    // The parameter is an unsigned char because tolower is undefined for negative values, which
    // bytes outside ASCII can have as plain char.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto says = [&name](std::initializer_list<std::string_view> words) {
        return std::any_of(words.begin(), words.end(), [&name](std::string_view word) {
            return name.find(word) != std::string::npos;
        });
    };
    // The lists are tried in order and the first hit wins, so "wrong_hit.mp3" sounds low although
    // it also contains "hit". Words match anywhere in the name: "window.mp3" contains "win" and
    // gets the fanfare. An explicit `tune` key overrides the guess.
    if (says({"wrong", "fail", "miss", "bad", "error"})) {
        return EffectTune::Low;
    }
    if (says({"correct", "right", "good", "yes", "hit"})) {
        return EffectTune::Chime;
    }
    if (says({"finish", "done", "complete", "win", "success", "level_end"})) {
        return EffectTune::Fanfare;
    }
    return EffectTune::Pop;
}

std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Keeps the slash so that a file name can be appended directly: "game/ui.plist" gives "game/",
    // and "ui.plist" gives an empty string.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Parses one file line by line, appending to a manifest that it only refers to and that must
// outlive it. With a new parser for each file, a frame cannot join an atlas opened in another
// file.
class FileParser {
  public:
    FileParser(const std::string& file, Manifest& into) : file(file), manifest(into) {}

    void parseLine(const std::string& line, int number) {
        const SourceLine where{file, number};
        std::vector<Token> tokens = tokenize(line, where);
        // Only an unquoted '#' at the start of the first token makes a comment; further along the
        // line it is ordinary text.
        if (tokens.empty() || (!tokens[0].quoted && tokens[0].text.starts_with('#'))) {
            return;
        }
        const std::size_t n = tokens.size();
        // A repetition is recognised from the end of the line. "sound s/{n:02}.mp3 kind effect for
        // n 1..3" has seven tokens with `for` at index 4; the four before it are parsed three
        // times, as s/01.mp3, s/02.mp3 and s/03.mp3.
        if (n >= 3 && !tokens[n - 3].quoted && tokens[n - 3].text == "for") {
            const std::string variable = tokens[n - 2].text;
            const std::string range = tokens[n - 1].text;
            if (variable.empty() || !std::all_of(variable.begin(), variable.end(), [](char c) {
                    return std::isalpha(static_cast<unsigned char>(c));
                })) {
                throw ManifestError(where,
                                    "'for' needs a name made of letters, not '" + variable + "'");
            }
            if (n == 3) {
                throw ManifestError(where, "'for' needs an entry before it to repeat");
            }
            tokens.resize(n - 3);
            for (const std::string& value : rangeValues(range, where)) {
                // `substitute` works on its own copy, so each value starts from the untouched
                // placeholders. All the copies carry the same line number in their errors.
                parseEntry(substitute(tokens, variable, value, where), where);
            }
            return;
        }
        parseEntry(tokens, where);
    }

  private:
    // "1..15" gives 1 to 15; "a..o" gives the letters a to o.
    static std::vector<std::string> rangeValues(const std::string& range, const SourceLine& where) {
        // Without ".." the whole text lands in `from` and `to` stays empty, so neither branch
        // below accepts it.
        const std::size_t dots = range.find("..");
        const std::string from = range.substr(0, dots);
        const std::string to = dots == std::string::npos ? "" : range.substr(dots + 2);
        std::vector<std::string> values;
        // Numbers are tried before letters, so "1..9" counts as numbers. At most 10000 values are
        // allowed: 1..10000 passes, 0..10000 does not.
        const auto first = parseInt(from), last = parseInt(to);
        // Counted in 64 bits: the ends may lie anywhere in the range of an int.
        if (first && last && *first <= *last && std::int64_t{*last} - *first < 10000) {
            for (std::int64_t v = *first; v <= *last; ++v) {
                // Plain digits without padding; leading zeros are added only where a placeholder
                // asks for them.
                values.push_back(std::to_string(v));
            }
        } else if (from.size() == 1 && to.size() == 1 && from[0] <= to[0] &&
                   ((from[0] >= 'a' && to[0] <= 'z') || (from[0] >= 'A' && to[0] <= 'Z'))) {
            // Both ends share one case here: "A..z" is refused, which keeps the signs between 'Z'
            // and 'a' out of the values.
            for (char c = from[0]; c <= to[0]; ++c) {
                values.emplace_back(1, c);
            }
        } else {
            throw ManifestError(where,
                                "'for' needs a range such as 1..15 or a..o, not '" + range + "'");
        }
        return values;
    }

    // Replaces {name} by the value and {name:0W} by the value padded with zeros to W digits.
    static std::vector<Token> substitute(std::vector<Token> tokens, const std::string& name,
                                         const std::string& value, const SourceLine& where) {
        for (Token& token : tokens) {
            std::string& text = token.text;
            // Searches for the brace and the name without the closing brace, so it also stops at
            // longer names that merely begin the same way; the text up to the brace then decides.
            for (std::size_t at = text.find('{' + name); at != std::string::npos;
                 at = text.find('{' + name, at)) {
                const std::size_t close = text.find('}', at);
                if (close == std::string::npos) {
                    break;
                }
                // With the name n, "{n:02}" leaves ":02", "{n}" leaves nothing and "{nail}" leaves
                // "ail". The last fits neither form and stays in the text as it is.
                const std::string inside =
                    text.substr(at + 1 + name.size(), close - at - 1 - name.size());
                std::string replacement;
                if (inside.empty()) {
                    replacement = value;
                } else if (inside.starts_with(":0") && parseInt(inside.substr(2))) {
                    const int width = *parseInt(inside.substr(2));
                    if (width > widestPadding) {
                        throw ManifestError(where, "'{" + name + inside + "}' pads to at most " +
                                                       std::to_string(widestPadding) + " digits");
                    }
                    // Pads but never shortens: with a width of 2, "7" becomes "07" and "123" stays
                    // as it is. Letters are padded in the same way.
                    replacement =
                        std::string(std::max(0, width - static_cast<int>(value.size())), '0') +
                        value;
                } else {
                    // Moves on to the closing brace before searching again; without this the loop
                    // would find the same placeholder forever.
                    at = close;
                    continue;
                }
                text.replace(at, close - at + 1, replacement);
                // Continues behind the inserted text, so a replacement is not itself searched for
                // placeholders.
                at += replacement.size();
            }
        }
        return tokens;
    }

    // Checks one entry, after any repetition has been expanded, and appends it to the manifest. An
    // entry is appended only once all its keys have been accepted, so a faulty line adds nothing
    // itself.
    void parseEntry(const std::vector<Token>& tokens, const SourceLine& where) {
        const std::string& type = tokens[0].text;
        if (tokens[0].quoted || (type != "picture" && type != "atlas" && type != "frame" &&
                                 type != "sound" && type != "font")) {
            throw ManifestError(where, "unknown entry '" + type +
                                           "' (expected picture, atlas, frame, sound or font)");
        }
        if (tokens.size() < 2) {
            throw ManifestError(where, "'" + type + "' needs a name");
        }
        const std::string& name = tokens[1].text;
        // Any other entry ends the current atlas, so frames must follow their atlas directly, with
        // only blank lines and comments between.
        if (type != "frame") {
            openAtlas.reset();
        }
        if (type == "picture") {
            checkPath(name, {".png", ".jpg"}, where);
            PictureEntry picture{where, name, {}};
            bool trim = false;
            picture.drawing = parseDrawing(tokens, pictureKeys(), "picture", where, trim);
            manifest.pictures.push_back(std::move(picture));
        } else if (type == "frame") {
            if (!openAtlas) {
                throw ManifestError(where, "frame '" + name + "' does not follow an atlas");
            }
            FrameEntry frame{where, name, {}, false};
            frame.drawing = parseDrawing(tokens, frameKeys(), "frame", where, frame.trim);
            manifest.atlases[*openAtlas].frames.push_back(std::move(frame));
        } else if (type == "atlas") {
            checkPath(name, {".plist"}, where);
            const Params params = parseKeys(tokens, 2, keyList(atlasKeys()), "atlas", where);
            AtlasEntry atlas;
            atlas.where = where;
            atlas.plistPath = name;
            // The sheet is named relative to the property list: "game/ui.plist" with sheet ui.png
            // gives "game/ui.png". The joined path is checked next, so a ".." in the sheet name is
            // caught as well.
            atlas.sheetPath = parentFolder(name) + params.text("sheet");
            checkPath(atlas.sheetPath, {".png"}, where);
            if (params.has("max")) {
                atlas.maxSheetSize = parseSize(params.text("max"), "max", where);
            }
            manifest.atlases.push_back(std::move(atlas));
            openAtlas = manifest.atlases.size() - 1;
        } else if (type == "sound") {
            checkPath(name, {".mp3", ".ogg"}, where);
            const Params params = parseKeys(tokens, 2, keyList(soundKeys()), "sound", where);
            const std::string& kind = params.text("kind");
            // A length of 0 stands for no `seconds` given. The tune set here is only a placeholder
            // that one of the two branches below replaces.
            SoundEntry sound{where,
                             name,
                             kind == "loop"     ? SoundKind::Loop
                             : kind == "speech" ? SoundKind::Speech
                                                : SoundKind::Effect,
                             params.has("seconds") ? params.number("seconds") : 0.0,
                             EffectTune::Pop,
                             {},
                             {}};
            if (params.has("tune")) {
                const std::string& tune = params.text("tune");
                // The result is used without an end test because `parseValue` has already matched
                // the word against this same table.
                sound.tune =
                    std::find_if(std::begin(EFFECT_TUNES), std::end(EFFECT_TUNES),
                                 [&tune](const auto& named) { return named.first == tune; })
                        ->second;
            } else {
                // Loops and speech get a tune from their name too; only an explicit `tune` key is
                // refused for them.
                sound.tune = tuneFromName(name);
            }
            if (params.has("tune") && sound.kind != SoundKind::Effect) {
                throw ManifestError(where, "'tune' is for effects only");
            }
            if (sound.kind == SoundKind::Loop && params.has("seconds")) {
                throw ManifestError(where, "a loop lasts as long as its melody: no 'seconds'");
            }
            if (params.has("melody")) {
                if (sound.kind != SoundKind::Loop) {
                    throw ManifestError(where, "'melody' is for loops only");
                }
                sound.melody = params.text("melody");
            } else if (sound.kind == SoundKind::Loop) {
                // The path picks the melody, so a loop keeps the same one from run to run.
                // Changing the number of tunes changes the remainder and may give existing loops
                // another melody.
                sound.melody = tunes()[seedFromName(name) % tunes().size()].name;
            }
            if (params.has("say")) {
                if (sound.kind != SoundKind::Speech) {
                    throw ManifestError(where, "'say' is for speech only");
                }
                sound.text = params.text("say");
            }
            manifest.sounds.push_back(std::move(sound));
        } else {
            checkPath(name, {".ttf"}, where);
            // The empty list allows no keys, so anything after the font's path is reported as
            // unknown.
            parseKeys(tokens, 2, {}, "font", where);
            manifest.fonts.push_back({where, name});
        }
    }

    std::string file;
    Manifest& manifest;
    // Index into `manifest.atlases` of the atlas that frames join; empty until an atlas has been
    // read and after any other entry. An index stays right even when the vector moves its
    // elements.
    std::optional<std::size_t> openAtlas;
};

} // namespace

// Appends to `into` without checking for duplicates, so a caller must run `checkManifest` after
// the last text. If a line throws, the entries of the lines before it remain in `into`.
void parseManifestText(const std::string& text, const std::string& file, Manifest& into) {
    FileParser parser(file, into);
    std::stringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        parser.parseLine(line, number);
    }
}

void checkManifest(const Manifest& manifest) {
    // One map for all entry types, so a picture that would overwrite an atlas sheet is caught as
    // well.
    std::map<std::string, SourceLine> files;
    const auto claim = [&files](const std::string& path, const SourceLine& where) {
        // emplace leaves an existing entry alone and returns it, which gives the message the place
        // where the path was first used.
        const auto [first, fresh] = files.emplace(path, where);
        if (!fresh) {
            throw ManifestError(where, "duplicate name '" + path + "' (first at " +
                                           first->second.file + ":" +
                                           std::to_string(first->second.line) + ")");
        }
    };
    for (const PictureEntry& picture : manifest.pictures) {
        claim(picture.path, picture.where);
    }
    // A game loads all the atlases of its folder into one frame cache, so frame names must differ
    // across the atlases of one top-level folder.
    std::map<std::string, SourceLine> frames;
    for (const AtlasEntry& atlas : manifest.atlases) {
        claim(atlas.plistPath, atlas.where);
        claim(atlas.sheetPath, atlas.where);
        if (atlas.frames.empty()) {
            throw ManifestError(atlas.where, "atlas '" + atlas.plistPath + "' has no frames");
        }
        // "game/ui/a.plist" gives "game". A list without a folder gives its whole file name and so
        // forms a group of its own.
        const std::string game = atlas.plistPath.substr(0, atlas.plistPath.find('/'));
        for (const FrameEntry& frame : atlas.frames) {
            const auto [first, fresh] = frames.emplace(game + '/' + frame.name, frame.where);
            if (!fresh) {
                throw ManifestError(frame.where, "duplicate name '" + frame.name + "' (first at " +
                                                     first->second.file + ":" +
                                                     std::to_string(first->second.line) + ")");
            }
            // Compares the untrimmed size, as trimming happens only once the frame is painted.
            // Either orientation will do, since frames may be stored turned: 100x300 fits into
            // 512x256 lying on its side. Whether all frames fit together is found out in
            // `buildAtlas`.
            const Size size = frame.drawing.size, limit = atlas.maxSheetSize;
            const bool fits = (size.width <= limit.width && size.height <= limit.height) ||
                              (size.height <= limit.width && size.width <= limit.height);
            if (!fits) {
                throw ManifestError(
                    frame.where,
                    "frame '" + frame.name + "' (" + std::to_string(size.width) + "x" +
                        std::to_string(size.height) + ") is larger than its sheet limit " +
                        std::to_string(limit.width) + "x" + std::to_string(limit.height));
            }
        }
    }
    for (const SoundEntry& sound : manifest.sounds) {
        claim(sound.path, sound.where);
    }
    for (const FontEntry& font : manifest.fonts) {
        claim(font.path, font.where);
    }
}

namespace {

// The whole text of a manifest file. The file stream's buffer reports a read error by throwing,
// which the insertion catches and shows as failbit on the stream that receives the text, not on
// the file stream; an empty file inserts nothing, which also sets failbit there, so it is read
// only when there is something to read.
std::string readManifestFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    std::ostringstream text;
    if (in.peek() != std::ifstream::traits_type::eof()) {
        text << in.rdbuf();
    }
    // Both streams are asked: `in` goes bad if the first peek fails, `text` fails if the copying
    // does.
    if (in.bad() || !text) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return text.str();
}

} // namespace

Manifest loadManifest(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // Looks only at the folder itself, not at its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    // A directory is listed in no particular order. Sorting makes the order of the entries, and
    // which of two duplicates is called the first, the same on each run.
    std::sort(files.begin(), files.end());
    Manifest manifest;
    for (const auto& file : files) {
        parseManifestText(readManifestFile(file), file.string(), manifest);
    }
    checkManifest(manifest);
    return manifest;
}

} // namespace assetgen
