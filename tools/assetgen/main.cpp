// assetgen: draws the placeholder asset tree that the games load, from the manifest files.
//
//   assetgen --manifest-dir DIR --out DIR [--font FILE]
//
// Exit status 0 when the whole tree was written, 1 when a manifest fault or a write error stopped
// it (the message on stderr; the tree at --out is left as it was), 2 for a wrong command line.

#include "Generator.h"
#include "Manifest.h"

#include <cstring>
#include <filesystem>
#include <iostream>

namespace {

constexpr const char* DEFAULT_FONT = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

int usage() {
    std::cerr << "usage: assetgen --manifest-dir DIR --out DIR [--font FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path manifestDir, out, font = DEFAULT_FONT;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--manifest-dir") == 0 && hasValue) {
            manifestDir = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--font") == 0 && hasValue) {
            font = argv[++i];
        } else {
            return usage();
        }
    }
    if (manifestDir.empty() || out.empty()) {
        return usage();
    }
    try {
        const assetgen::Manifest manifest = assetgen::loadManifest(manifestDir);
        assetgen::generateAssets(manifest, font, out);
    } catch (const assetgen::ManifestError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "assetgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
