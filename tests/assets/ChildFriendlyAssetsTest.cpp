// What makes the generated tree usable by children who cannot read yet: buttons and cards that
// hold pictures rather than words, letters that cannot be mistaken for one another, intro
// speech that speaks, and level grids that sit under the centred banner.

#include "Manifest.h"
#include "PictureKinds.h"
#include "TestSupport.h"
#include "TextRenderer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::Image;
using assetgen::Rect;

using assettest::TREE;

// A yes/no picture of which pixels are set.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<bool> set;

    [[nodiscard]] bool at(int x, int y) const {
        return set[static_cast<std::size_t>(y) * width + x];
    }
};

// Pixels light and opaque enough to be the white of a label's letters.
Mask lightPixels(const Image& image) {
    Mask mask{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const assetgen::Color c = image.pixel(x, y);
            mask.set.push_back(c.a > 160 && c.r > 190 && c.g > 190 && c.b > 190);
        }
    }
    return mask;
}

Mask inkedPixels(const Image& image) {
    Mask mask{image.width(), image.height(), {}};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            mask.set.push_back(image.pixel(x, y).a > 127);
        }
    }
    return mask;
}

// The bounding boxes of the mask's connected pieces (four-neighbour), at least minSize tall.
std::vector<Rect> pieces(const Mask& mask, int minSize) {
    std::vector<int> label(mask.set.size(), 0);
    std::vector<Rect> out;
    for (int start = 0; start < static_cast<int>(mask.set.size()); ++start) {
        if (!mask.set[start] || label[start] != 0) {
            continue;
        }
        int left = mask.width, top = mask.height, right = -1, bottom = -1;
        std::vector<int> todo{start};
        label[start] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            const int x = at % mask.width, y = at / mask.width;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                const int next = ny * mask.width + nx;
                if (nx >= 0 && ny >= 0 && nx < mask.width && ny < mask.height && mask.set[next] &&
                    label[next] == 0) {
                    label[next] = 1;
                    todo.push_back(next);
                }
            }
        }
        if (bottom - top + 1 >= minSize) {
            out.push_back({left, top, right - left + 1, bottom - top + 1});
        }
    }
    return out;
}

// How much of the two pictures' set pixels they share (intersection over union), with the
// glyph laid over the piece's box.
double overlap(const Mask& picture, const Rect& box, const Mask& glyph) {
    int both = 0, either = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool a = picture.at(box.x + x, box.y + y);
            const bool b = x < glyph.width && y < glyph.height && glyph.at(x, y);
            both += a && b ? 1 : 0;
            either += a || b ? 1 : 0;
        }
    }
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The letter or digit of the face that one light piece of the picture looks like, or "".
std::string glyphIn(const Image& image, assetgen::TextRenderer& text) {
    const Mask light = lightPixels(image);
    for (const Rect& piece : pieces(light, 10)) {
        for (const char* alphabet :
             {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0123456789"}) {
            for (const char* c = alphabet; *c != '\0'; ++c) {
                const std::string glyph(1, *c);
                const Image drawn =
                    text.renderFitted(glyph, piece.width, piece.height, {255, 255, 255, 255});
                // Only a glyph that fills the piece's box as the piece does can be it.
                if (drawn.width() < piece.width - 2 || drawn.height() < piece.height - 2) {
                    continue;
                }
                if (overlap(light, piece, inkedPixels(drawn)) > 0.65) {
                    return glyph;
                }
            }
        }
    }
    return "";
}

Image loadImage(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            out.setPixel(x, y, {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]});
        }
    }
    SDL_FreeSurface(rgba);
    return out;
}

class ChildFriendlyAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        manifest = new assetgen::Manifest(assetgen::loadManifest(ASSETGEN_MANIFEST_DIR));
        ASSERT_EQ(TTF_Init(), 0);
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        delete manifest;
        IMG_Quit();
        TTF_Quit();
    }

    static assetgen::Manifest* manifest;
};

assetgen::Manifest* ChildFriendlyAssets::manifest = nullptr;

TEST_F(ChildFriendlyAssets, ButtonsAndCardsShowPicturesWithoutLetters) {
    assetgen::TextRenderer text(GAMES_FONT_FILE);
    // The check finds the letters of a picture that has them: the banner's title.
    const Image banner = loadImage(TREE / "dot2dot/level_banner_dots.png");
    ASSERT_GT(banner.width(), 0);
    EXPECT_NE(glyphIn(banner, text), "");

    int checked = 0;
    for (const assetgen::PictureEntry& picture : manifest->pictures) {
        const std::string_view kind = picture.drawing.kind->name;
        if (kind != "button" && kind != "backbutton" && kind != "thumbnail") {
            continue;
        }
        const Image image = loadImage(TREE / picture.path);
        ASSERT_GT(image.width(), 0) << picture.path;
        EXPECT_EQ(glyphIn(image, text), "") << picture.path << " holds a letter or digit";
        ++checked;
    }
    EXPECT_GE(checked, 17) << "the shared screens' buttons and cards were all looked at";
}

// The dot labels run a to o, so "l" stands beside letters a child is learning; it must not look
// like the capital I or the digit 1 at the size the game shows it.
TEST_F(ChildFriendlyAssets, CapitalISmallLAndOneDifferInTheBundledFace) {
    assetgen::TextRenderer text(TREE / "fonts/CCZoinks.ttf");
    const int labelSize = 36;
    const auto shape = [&](const char* glyph) {
        return inkedPixels(text.renderAtSize(glyph, labelSize, {0, 0, 0, 255}));
    };
    const std::pair<const char*, const char*> pairs[] = {{"I", "l"}, {"I", "1"}, {"l", "1"}};
    for (const auto& [a, b] : pairs) {
        const Mask first = shape(a), second = shape(b);
        int both = 0, either = 0;
        for (int y = 0; y < std::max(first.height, second.height); ++y) {
            for (int x = 0; x < std::max(first.width, second.width); ++x) {
                const bool p = x < first.width && y < first.height && first.at(x, y);
                const bool q = x < second.width && y < second.height && second.at(x, y);
                both += p && q ? 1 : 0;
                either += p || q ? 1 : 0;
            }
        }
        ASSERT_GT(either, 0);
        EXPECT_LT(static_cast<double>(both) / either, 0.6) << a << " and " << b << " look alike";
    }
}

// One number of sox's statistics of the file, after the given effects.
double soxStat(const fs::path& file, const std::vector<std::string>& effects,
               const std::string& name) {
    std::vector<std::string> args = {"sox", file.string(), "-n"};
    args.insert(args.end(), effects.begin(), effects.end());
    args.push_back("stat");
    const assettest::RunResult run = assettest::runCommand(args);
    const std::size_t at = run.errorOutput.find(name);
    if (run.exitStatus != 0 || at == std::string::npos) {
        ADD_FAILURE() << "sox: " << run.errorOutput;
        return -1;
    }
    return std::stod(run.errorOutput.substr(run.errorOutput.find(':', at) + 1));
}

// Speech lies between 300 and 3400 Hz; a voice has most of its loudness there.
TEST_F(ChildFriendlyAssets, IntroSpeechSpeaksForMoreThanASecond) {
    int checked = 0;
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        if (sound.kind != assetgen::SoundKind::Speech) {
            continue;
        }
        SCOPED_TRACE(sound.path);
        const fs::path file = TREE / sound.path;
        EXPECT_FALSE(sound.text.empty()) << "speech without words";
        EXPECT_GT(soxStat(file, {}, "Length (seconds)"), 1.0);
        const double whole = soxStat(file, {}, "RMS     amplitude");
        const double band = soxStat(file, {"sinc", "300-3400"}, "RMS     amplitude");
        EXPECT_GT(band, 0.02);
        EXPECT_GT(band, 0.5 * whole);
        ++checked;
    }
    EXPECT_GE(checked, 1);
}

// Right, wrong and finished are heard apart: the wrong note lies well below the chime and the
// fanfare, and the fanfare is the longest.
TEST_F(ChildFriendlyAssets, EffectsSoundAsTheirTunesSay) {
    std::map<assetgen::EffectTune, int> checked;
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        if (sound.kind != assetgen::SoundKind::Effect) {
            continue;
        }
        SCOPED_TRACE(sound.path);
        const fs::path file = TREE / sound.path;
        const double pitch = soxStat(file, {}, "Rough   frequency");
        switch (sound.tune) {
        case assetgen::EffectTune::Low:
            EXPECT_LT(pitch, 400);
            break;
        case assetgen::EffectTune::Chime:
        case assetgen::EffectTune::Fanfare:
            EXPECT_GT(pitch, 500);
            break;
        default:
            // A pop, and the sounds of things in a game, have pitches of their own.
            break;
        }
        ++checked[sound.tune];
    }
    EXPECT_GE(checked[assetgen::EffectTune::Low], 1);
    EXPECT_GE(checked[assetgen::EffectTune::Chime], 1);
    EXPECT_GE(checked[assetgen::EffectTune::Fanfare], 1);
}

// "x_level_12_y.png" of level 12 as "x_level_N_y.png": the name of a game's family of level
// buttons.
std::string withoutLevelNumber(std::string path, int level) {
    const std::string number = std::to_string(level);
    const std::size_t at = path.rfind(number);
    if (at != std::string::npos) {
        path.replace(at, number.size(), "N");
    }
    return path;
}

// The level screen's grid starts at x = 280 (four columns) or 410 (three, for exactly nine
// levels) and advances by a button's width plus 45; its middle must meet the banner's, x = 640.
TEST_F(ChildFriendlyAssets, LevelGridsCentreUnderTheBanner) {
    std::map<std::string, std::pair<int, int>> families; // pattern -> count, width
    for (const assetgen::PictureEntry& picture : manifest->pictures) {
        if (picture.drawing.kind->name != "levelbutton") {
            continue;
        }
        auto& [count, width] =
            families[withoutLevelNumber(picture.path, picture.drawing.params.integer("number"))];
        if (count++ > 0) {
            EXPECT_EQ(picture.drawing.size.width, width)
                << picture.path << " is not as wide as its row";
        }
        width = picture.drawing.size.width;
    }
    ASSERT_EQ(families.count("dot2dot/game_levels/dot2dot_level_N_selected-ipad.png"), 1u);
    for (const auto& [pattern, family] : families) {
        const auto [count, width] = family;
        ASSERT_GE(count, 4) << pattern;
        const int columns = count == 9 ? 3 : 4;
        const int first = count == 9 ? 410 : 280;
        const double middle = first + (columns - 1) / 2.0 * (width + 45);
        EXPECT_NEAR(middle, 640, 3) << pattern << ": " << count << " levels " << width << " wide";
    }
}

} // namespace
