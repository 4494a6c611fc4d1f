// Checks the asset tree the build generated against the manifest it was generated from, the way
// the games will read it: pictures through SDL_image, atlases as property lists, sounds through
// SDL_mixer, the font through SDL_ttf.

#include "Manifest.h"
#include "Paint.h"
#include "TestSupport.h"
#include "TextRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <plist/plist.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using assetgen::Rect;

using assettest::TREE;

// Null surfaces never reach this call, since unique_ptr skips its deleter when it holds nothing.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Gives null when the file cannot be opened or decoded, so callers must check before using the
// surface. Converting to RGBA32 puts the bytes in red, green, blue, alpha order whatever the
// file's own format, and pixelAt relies on that order.
Surface loadRgba(const fs::path& file) {
    Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The surface must come from loadRgba, and x and y must lie inside it, as nothing is checked here.
// Rows are stepped by pitch because a row may be padded beyond width * 4: with a pitch of 5120,
// pixel (3, 2) starts at byte 2 * 5120 + 3 * 4 = 10252.
assetgen::Color pixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

struct PlistDeleter {
    void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistDeleter>;

// The result is empty when the parser leaves root null. It owns the whole tree: the nodes that
// plist_dict_get_item returns are borrowed from it, so it must outlive every node looked up in it.
Plist loadPlist(const fs::path& file) {
    const std::string xml = assettest::readFile(file);
    plist_t root = nullptr;
    plist_from_xml(xml.data(), static_cast<uint32_t>(xml.size()), &root);
    return Plist(root);
}

// A missing key and a value of another type both give an empty string, which makes rectAt and
// pairAt keep their marker values.
std::string stringAt(plist_t dict, const char* key) {
    plist_t node = plist_dict_get_item(dict, key);
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) {
        return "";
    }
    char* value = nullptr;
    // The library hands back a heap copy that the caller must release, so the text is copied into
    // out before free.
    plist_get_string_val(node, &value);
    std::string out = value;
    free(value);
    return out;
}

Rect rectAt(plist_t dict, const char* key) {
    // Numbers that sscanf does not reach stay at -1. A text cut short as "{{5,6},{7" gives 5, 6,
    // 7, -1, and a missing one gives four times -1, which the range checks on x and y then reject.
    Rect r{-1, -1, -1, -1};
    std::sscanf(stringAt(dict, key).c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.width, &r.height);
    return r;
}

std::pair<int, int> pairAt(plist_t dict, const char* key) {
    // An offset may rightly be negative, so -1 could not mark a failed parse here; -99999 lies far
    // outside any picture.
    std::pair<int, int> p{-99999, -99999};
    std::sscanf(stringAt(dict, key).c_str(), "{%d,%d}", &p.first, &p.second);
    return p;
}

// One frame as the atlas describes it.
struct ListedFrame {
    Rect frame;
    bool rotated = false;
    Rect sourceColorRect;
    std::pair<int, int> offset;
    std::pair<int, int> sourceSize;
};

// A missing or non-boolean "rotated" counts as not rotated. The other fields keep the markers of
// rectAt and pairAt when their text cannot be parsed, so this never fails by itself and the tests
// must check the values.
ListedFrame readFrame(plist_t entry) {
    ListedFrame out;
    out.frame = rectAt(entry, "frame");
    plist_t rotated = plist_dict_get_item(entry, "rotated");
    uint8_t flag = 0;
    if (rotated != nullptr && plist_get_node_type(rotated) == PLIST_BOOLEAN) {
        plist_get_bool_val(rotated, &flag);
    }
    out.rotated = flag != 0;
    out.sourceColorRect = rectAt(entry, "sourceColorRect");
    out.offset = pairAt(entry, "offset");
    out.sourceSize = pairAt(entry, "sourceSize");
    return out;
}

// The rectangle a frame's cell occupies in the sheet.
Rect occupied(const ListedFrame& f) {
    // The listed width and height are those of the upright frame, also when it is stored turned. A
    // rotated frame of 30 by 50 at (10, 20) therefore fills 50 columns and 30 rows of the sheet
    // from that corner.
    return f.rotated ? Rect{f.frame.x, f.frame.y, f.frame.height, f.frame.width} : f.frame;
}

// Edges that merely touch do not count: a cell from x = 0 with width 10 and one starting at x = 10
// are neighbours, because the comparisons are strict.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

class AssetTree : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Loaded once and shared by all tests of the suite, which only read it. TTF_Init must also
        // come before any test opens a font.
        manifest = new assetgen::Manifest(assetgen::loadManifest(ASSETGEN_MANIFEST_DIR));
        ASSERT_EQ(TTF_Init(), 0);
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }
    static void TearDownTestSuite() {
        delete manifest;
        IMG_Quit();
        TTF_Quit();
    }

    // The atlas frames of one folder's atlases, by frame name, as the game's frame cache sees them.
    static std::map<std::string, ListedFrame> framesUnder(const std::string& folder) {
        // Frame names are looked up from the manifest, not listed from the property list. An
        // unreadable atlas or an absent frame is left out without a failure, so callers find a gap
        // only by looking for the name.
        std::map<std::string, ListedFrame> out;
        for (const assetgen::AtlasEntry& atlas : manifest->atlases) {
            // This is a plain text prefix, so the folder needs its closing slash: "dot2dot" alone
            // would also match a folder called "dot2dot_more".
            if (!atlas.plistPath.starts_with(folder)) {
                continue;
            }
            const Plist root = loadPlist(TREE / atlas.plistPath);
            plist_t frames = root ? plist_dict_get_item(root.get(), "frames") : nullptr;
            for (const assetgen::FrameEntry& frame : atlas.frames) {
                plist_t entry = frames ? plist_dict_get_item(frames, frame.name.c_str()) : nullptr;
                if (entry != nullptr) {
                    // readFrame copies its values out, so the map stays valid after root is freed.
                    // A name found in two atlases keeps the entry of the later one.
                    out[frame.name] = readFrame(entry);
                }
            }
        }
        return out;
    }

    static assetgen::Manifest* manifest;
};

assetgen::Manifest* AssetTree::manifest = nullptr;

TEST_F(AssetTree, EveryPictureDecodesAtItsManifestSize) {
    // With no pictures the loop would check nothing and the test would pass.
    ASSERT_FALSE(manifest->pictures.empty());
    for (const assetgen::PictureEntry& picture : manifest->pictures) {
        const Surface surface = loadRgba(TREE / picture.path);
        // This has to be an ASSERT, because the size checks below dereference the surface.
        ASSERT_TRUE(surface) << picture.path << ": " << IMG_GetError();
        EXPECT_EQ(surface->w, picture.drawing.size.width) << picture.path;
        EXPECT_EQ(surface->h, picture.drawing.size.height) << picture.path;
    }
}

// Each frame, read back from the sheet as the engine would (turned back when rotated, placed at
// its source colour rectangle), must give exactly the picture its painter draws.
TEST_F(AssetTree, EveryAtlasGivesBackItsFramesAsDrawn) {
    // Painting needs the face the generator used, since the comparison below allows no difference
    // in any pixel.
    assetgen::TextRenderer text(GAMES_FONT_FILE);
    ASSERT_FALSE(manifest->atlases.empty());
    for (const assetgen::AtlasEntry& atlas : manifest->atlases) {
        SCOPED_TRACE(atlas.plistPath);
        const Plist root = loadPlist(TREE / atlas.plistPath);
        ASSERT_TRUE(root);
        plist_t metadata = plist_dict_get_item(root.get(), "metadata");
        plist_t frames = plist_dict_get_item(root.get(), "frames");
        ASSERT_NE(metadata, nullptr);
        ASSERT_NE(frames, nullptr);
        uint64_t format = 0;
        plist_get_uint_val(plist_dict_get_item(metadata, "format"), &format);
        EXPECT_EQ(format, 2u);
        const std::string sheetName = stringAt(metadata, "textureFileName");
        // The sheet's name is relative to the folder of the property list: "a.png" named by
        // "dot2dot/a.plist" means "dot2dot/a.png".
        EXPECT_EQ(fs::path(atlas.plistPath).parent_path() / sheetName, fs::path(atlas.sheetPath));
        const Surface sheet = loadRgba(TREE / atlas.sheetPath);
        ASSERT_TRUE(sheet) << IMG_GetError();
        EXPECT_EQ(pairAt(metadata, "size"), std::make_pair(sheet->w, sheet->h));
        EXPECT_LE(sheet->w, atlas.maxSheetSize.width);
        EXPECT_LE(sheet->h, atlas.maxSheetSize.height);
        // Together with the lookup of each name below, equal counts mean the list holds no frame
        // that the manifest lacks, as long as the manifest's names are distinct.
        EXPECT_EQ(plist_dict_get_size(frames), atlas.frames.size());

        for (const assetgen::FrameEntry& frame : atlas.frames) {
            SCOPED_TRACE(frame.name);
            plist_t entry = plist_dict_get_item(frames, frame.name.c_str());
            ASSERT_NE(entry, nullptr);
            const ListedFrame f = readFrame(entry);
            const assetgen::Size size = frame.drawing.size;
            ASSERT_EQ(f.sourceSize, std::make_pair(size.width, size.height));
            const Rect& kept = f.sourceColorRect;
            // Both sizes are upright, so they must agree for rotated frames too. Only the cell in
            // the sheet has its sides swapped.
            ASSERT_EQ(kept.width, f.frame.width);
            ASSERT_EQ(kept.height, f.frame.height);
            ASSERT_TRUE(kept.x >= 0 && kept.y >= 0 && kept.x + kept.width <= size.width &&
                        kept.y + kept.height <= size.height);
            // Centre of the kept rectangle minus centre of the source, y up; twice, to stay whole.
            EXPECT_EQ(2 * f.offset.first, 2 * kept.x + kept.width - size.width);
            // The right side is the margin cut below minus the margin cut above. With 10 rows cut
            // above and 30 below it is 20, so the offset is 10 upwards. An odd difference can
            // never match, as the offset is whole.
            EXPECT_EQ(2 * f.offset.second, size.height - 2 * kept.y - kept.height);
            const Rect cell = occupied(f);
            // pixelAt does not check its range, so the test must stop here if the cell, with its
            // sides swapped when rotated, leaves the sheet.
            ASSERT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= sheet->w &&
                        cell.y + cell.height <= sheet->h);

            const assetgen::Image drawn = assetgen::paint(frame.drawing, frame.name, text);
            int mismatches = 0;
            // The loop covers the whole source and not just the kept rectangle. Outside it the
            // stored pixel counts as all zero, so ink lost in trimming shows up as a mismatch.
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const int cx = x - kept.x, cy = y - kept.y;
                    const bool inside = cx >= 0 && cy >= 0 && cx < kept.width && cy < kept.height;
                    assetgen::Color stored{0, 0, 0, 0};
                    // For a rotated frame of 30 by 50 at (100, 200), the top left pixel is read
                    // from (149, 200) and the bottom right one from (100, 229).
                    if (inside) {
                        // A clockwise-stored cell has the frame's row cy in its column h-1-cy.
                        stored = f.rotated ? pixelAt(sheet.get(), f.frame.x + kept.height - 1 - cy,
                                                     f.frame.y + cx)
                                           : pixelAt(sheet.get(), f.frame.x + cx, f.frame.y + cy);
                    }
                    // Differences are counted so that a bad frame gives one failure instead of one
                    // for each pixel.
                    mismatches += stored == drawn.pixel(x, y) ? 0 : 1;
                }
            }
            EXPECT_EQ(mismatches, 0);
        }
    }
}

TEST_F(AssetTree, CellsOnlyOverlapWhenFramesShareThem) {
    for (const assetgen::AtlasEntry& atlas : manifest->atlases) {
        SCOPED_TRACE(atlas.plistPath);
        const Plist root = loadPlist(TREE / atlas.plistPath);
        ASSERT_TRUE(root);
        plist_t frames = plist_dict_get_item(root.get(), "frames");
        std::vector<std::pair<std::string, Rect>> cells;
        // Frames may share a cell, so a box met before is dropped here. Only an identical box
        // counts as shared; one that differs in any number is kept and must not touch the others'
        // pixels.
        std::set<std::tuple<int, int, int, int>> seen;
        for (const assetgen::FrameEntry& frame : atlas.frames) {
            const Rect cell = occupied(readFrame(plist_dict_get_item(frames, frame.name.c_str())));
            if (seen.insert({cell.x, cell.y, cell.width, cell.height}).second) {
                cells.emplace_back(frame.name, cell);
            }
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a cell with itself.
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                EXPECT_FALSE(overlap(cells[i].second, cells[j].second))
                    << cells[i].first << " and " << cells[j].first;
            }
        }
    }
}

// The games ask for these names; sizes where their layouts depend on them.
TEST_F(AssetTree, HoldsEveryNameTheSharedScreensAndTheDotGameLoad) {
    struct Expected {
        std::string path;
        int width; // 0: any
    };
    std::vector<Expected> pictures = {
        {"loading.png", 0},
        {"games_common/games_background.jpg", 1280},
        {"games_common/game_start_yellow_background.png", 0},
        {"games_common/endscreen.png", 0},
        {"games_common/endscreen_hopper.png", 0},
        {"buttons/gameStart_play_normal.png", 0},
        {"buttons/gameStart_play_select.png", 0},
        {"buttons/back_button_normal.png", 0},
        {"buttons/back_button_select.png", 0},
        {"thumbs/left_item.png", 0},
        {"thumbs/right_item.png", 0},
        {"dot2dot/dots_background.jpg", 1280},
        {"dot2dot/plants.png", 1280},
        {"dot2dot/dotLetter.png", 0},
        {"dot2dot/startGame_content_dots.png", 0},
        {"dot2dot/level_banner_dots.png", 0},
    };
    // The end-screen layouts space back, again and next by 200-pixel widths.
    for (const char* button : {"back", "again", "next"}) {
        // Two states for each of the three buttons add six pictures, each exactly 200 wide.
        for (const char* state : {"normal", "select"}) {
            pictures.push_back(
                {std::string("buttons/endscreen_") + button + "_" + state + ".png", 200});
        }
    }
    for (int game = 1; game <= 5; ++game) {
        pictures.push_back({"thumbs/game_" + std::to_string(game) + ".png", 0});
    }
    for (int level = 1; level <= 12; ++level) {
        for (const char* state : {"selected", "normal"}) {
            pictures.push_back({"dot2dot/game_levels/dot2dot_level_" + std::to_string(level) + "_" +
                                    state + "-ipad.png",
                                0});
        }
    }
    for (const Expected& expected : pictures) {
        const Surface surface = loadRgba(TREE / expected.path);
        ASSERT_TRUE(surface) << expected.path;
        if (expected.width != 0) {
            EXPECT_EQ(surface->w, expected.width) << expected.path;
        }
    }

    std::vector<std::string> frameNames = {"dot1.png", "dot2.png", "dot3.png"};
    // The fifteen letters match the fifteen dots of a drawing: the dot tables hold 180 entries for
    // twelve drawings.
    for (char letter = 'a'; letter <= 'o'; ++letter) {
        frameNames.push_back(std::string(1, letter) + "1.png");
    }
    for (int i = 1; i <= 15; ++i) {
        frameNames.push_back("explo" + std::to_string(i) + ".png");
    }
    for (int i = 1; i <= 11; ++i) {
        frameNames.push_back("fish" + std::to_string(i) + ".png");
    }
    for (int i = 1; i <= 51; ++i) {
        frameNames.push_back("mouses_1_" + std::to_string(i) + ".png");
    }
    for (int level = 1; level <= 12; ++level) {
        char name[32];
        for (char variant : {'a', 'b'}) {
            // Numbers below ten get a leading zero, so level 9 gives "tegning_09a.png" and level
            // 12 "tegning_12b.png".
            std::snprintf(name, sizeof name, level <= 9 ? "tegning_0%d%c.png" : "tegning_%d%c.png",
                          level, variant);
            frameNames.push_back(name);
        }
    }
    for (const char* file :
         {"fonts/CCZoinks.ttf", "sounds/go_back_button.mp3", "dot2dot/sounds/dot_intro_speak.mp3",
          "dot2dot/sounds/correct_dot.mp3", "dot2dot/sounds/wrong_dot.mp3",
          "dot2dot/sounds/finished_dot.mp3", "dot2dot/sounds/background_dot_loop.mp3",
          "dot2dot/sounds/marsian_chose_level_loop.mp3", "dot2dot/dotsgfx.plist",
          "dot2dot/dotsgfx2.plist"}) {
        // Only presence is checked here. The names are fixed in this test, so a file dropped from
        // the manifest is still missed.
        EXPECT_TRUE(fs::is_regular_file(TREE / file)) << file;
    }
    for (int drawing = 1; drawing <= 12; ++drawing) {
        char atlas[48];
        std::snprintf(atlas, sizeof atlas, "dot2dot/drawings/tegning_%02d.plist", drawing);
        EXPECT_TRUE(fs::is_regular_file(TREE / atlas)) << atlas;
    }

    // The frames of all atlases under the folder are pooled, so it does not matter which atlas
    // holds a name. The count can only be 0 or 1, so the check below tells present from absent and
    // does not notice a name held twice.
    const auto frames = framesUnder("dot2dot/");
    for (const std::string& name : frameNames) {
        EXPECT_EQ(frames.count(name), 1u) << name;
    }
    // The drawings cover the window and the letter pictures are shrunk to 0.45 of a dot's scale.
    EXPECT_EQ(frames.at("tegning_01a.png").sourceSize, std::make_pair(1280, 800));
    // at throws when the name is absent, which ends the test with a failure.
    EXPECT_EQ(frames.at("tegning_12b.png").sourceSize, std::make_pair(1280, 800));
    bool anyRotated = false;
    for (const auto& [name, frame] : frames) {
        // Without a rotated frame here, the comparison with the painted pictures could pass
        // without these atlases ever using its turned reading.
        anyRotated = anyRotated || frame.rotated;
    }
    EXPECT_TRUE(anyRotated) << "no frame exercises the rotated path";
}

// Twelve level buttons in four columns 45 apart from x = 280 and three rows 45 apart down from
// y = 550 (centres) must stay on a 1280 by 800 screen and below the banner at the top.
TEST_F(AssetTree, LevelButtonsFitTheirGridUnderTheBanner) {
    // The first level's selected button stands for all twelve.
    const Surface button = loadRgba(TREE / "dot2dot/game_levels/dot2dot_level_1_selected-ipad.png");
    const Surface banner = loadRgba(TREE / "dot2dot/level_banner_dots.png");
    ASSERT_TRUE(button && banner);
    // Positions are centres, so half a button is added to the fourth column's centre. A width of
    // 195 gives 280 + 3 * 240 + 97 = 1097.
    const int right = 280 + 3 * (button->w + 45) + button->w / 2;
    // Here y grows upwards, so lower rows subtract. A height of 150 puts the third row's lower
    // edge at 550 - 2 * 195 - 75 = 85.
    const int bottom = 550 - 2 * (button->h + 45) - button->h / 2;
    const int top = 550 + button->h / 2;
    EXPECT_LE(right, 1280);
    EXPECT_GE(bottom, 0);
    // The banner hangs from the top edge at y = 800. Buttons 150 high reach up to 625, which
    // leaves room for a banner of at most 175.
    EXPECT_LE(top, 800 - banner->h);
}

TEST_F(AssetTree, EverySoundDecodesWithTheMixer) {
    const assettest::MixerSession mixer;
    // Holds each file's full bytes, so that a sound copied under a second name makes the set
    // smaller than the manifest's list.
    std::set<std::string> contents;
    ASSERT_FALSE(manifest->sounds.empty());
    for (const assetgen::SoundEntry& sound : manifest->sounds) {
        const fs::path file = TREE / sound.path;
        const double seconds = mixer.effectSeconds(file);
        ASSERT_GT(seconds, 0) << sound.path << ": " << SDL_GetError();
        if (sound.kind == assetgen::SoundKind::Effect) {
            // An answer to a touch is over before the next touch; a take-off takes its time.
            EXPECT_GE(seconds, 0.1) << sound.path;
            EXPECT_LE(seconds, sound.tune == assetgen::EffectTune::Whoosh ? 2.5 : 0.7)
                << sound.path;
        } else {
            // Every kind other than an effect comes here, speech included.
            EXPECT_GE(seconds, 2.0) << sound.path;
        }
        // Each file is tried both as an effect and as music, whatever its kind.
        EXPECT_TRUE(mixer.opensAsMusic(file)) << sound.path;
        contents.insert(assettest::readFile(file));
    }
    EXPECT_EQ(contents.size(), manifest->sounds.size()) << "two sounds have the same bytes";
}

TEST_F(AssetTree, TheFontIsTheGeneratorsFaceAndOpens) {
    ASSERT_FALSE(manifest->fonts.empty());
    for (const assetgen::FontEntry& font : manifest->fonts) {
        TTF_Font* opened = TTF_OpenFont((TREE / font.path).c_str(), 36);
        EXPECT_NE(opened, nullptr) << font.path << ": " << TTF_GetError();
        // A face that does not open is reported without ending the test, so it must not be closed,
        // and its bytes are still compared below.
        if (opened != nullptr) {
            TTF_CloseFont(opened);
        }
        // Equal bytes tie the tree's font to the file that the atlas comparison paints with.
        EXPECT_EQ(assettest::readFile(TREE / font.path), assettest::readFile(GAMES_FONT_FILE));
    }
}

} // namespace
