// Feeds arbitrary text to the asset generator's manifest reader as one manifest file. The text
// either gives entries or stops with a "file:line: message" error at one of its own lines;
// anything else (another exception, an entry or an error placed at a line the text does not
// have) is a fault.
#include "Manifest.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view fileName = "fuzz.txt";

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "manifest_fuzzer: %s\n", what.c_str());
    std::abort();
}

// The lines that std::getline finds in the text, the numbers entries and errors may carry.
int lineCount(std::string_view text) {
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return static_cast<int>(breaks) + (text.empty() || text.back() == '\n' ? 0 : 1);
}

void checkLine(int line, int lines, const std::string& what) {
    if (line < 1 || line > lines) {
        fail(what + " at line " + std::to_string(line) + " of a text of " + std::to_string(lines) +
             " lines");
    }
}

void checkError(const std::string& message, int lines) {
    const std::string prefix = std::string(fileName) + ":";
    if (!message.starts_with(prefix)) {
        fail("an error without its file name: " + message);
    }
    int line = 0;
    const char* begin = message.data() + prefix.size();
    const char* end = message.data() + message.size();
    const auto [stop, error] = std::from_chars(begin, end, line);
    if (error != std::errc() || std::string_view(stop, end).substr(0, 2) != ": ") {
        fail("an error not in the form file:line: message: " + message);
    }
    checkLine(line, lines, "an error");
}

void checkEntries(const assetgen::Manifest& manifest, int lines) {
    const auto check = [lines](const assetgen::SourceLine& where) {
        if (where.file != fileName) {
            fail("an entry from file " + where.file);
        }
        checkLine(where.line, lines, "an entry");
    };
    for (const auto& picture : manifest.pictures) {
        check(picture.where);
    }
    for (const auto& atlas : manifest.atlases) {
        check(atlas.where);
        for (const auto& frame : atlas.frames) {
            check(frame.where);
        }
    }
    for (const auto& sound : manifest.sounds) {
        check(sound.where);
    }
    for (const auto& font : manifest.fonts) {
        check(font.where);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lines = lineCount(text);
    assetgen::Manifest manifest;
    try {
        assetgen::parseManifestText(text, std::string(fileName), manifest);
        assetgen::checkManifest(manifest);
    } catch (const assetgen::ManifestError& error) {
        checkError(error.what(), lines);
        return 0;
    }
    checkEntries(manifest, lines);
    return 0;
}
