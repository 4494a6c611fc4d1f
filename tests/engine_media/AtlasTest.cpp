/*
 * Checks how sprite frames are read from atlas property lists, in XML and binary form, and how the
 * frame cache keeps, refuses and drops them. The fixture supplies an engine with an asset folder,
 * a captured log and one white 64 x 64 sheet. Tests write an atlas beside that sheet or pass its
 * bytes in memory, then look at the number of frames added, the cache and the log. A table of
 * broken atlases runs through one test, which expects no frame and a single log line from each.
 * The helpers before the table build the inputs that plain atlas text cannot express.
 */
#include "MediaTestSupport.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Ref.h"
#include "platform/resources/SpriteFrame.h"
#include "platform/resources/SpriteFrameCache.h"
#include "platform/resources/Texture.h"
#include "platform/resources/TextureCache.h"
#include "platform/scene/Sprite.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <string>
#include <vector>

namespace engine::testing {
namespace {

class AtlasTest : public ::testing::Test {
  protected:
    // The 64 x 64 size matters to the table below, where frames are placed to run over an edge of
    // this sheet. Its pixels do not.
    AtlasTest() {
        writePicture((scope.assets().path() / "pics/sheet.png").string(), 64, 64,
                     [](int, int) { return white; });
    }
    SpriteFrameCache& frames() { return scope.engine().spriteFrameCache(); }

    EngineScope scope;
};

TEST_F(AtlasTest, ReadsPlainTrimmedAndRotatedFrames) {
    // The spaces in the trimmed frame's rectangle are deliberate: both spellings must read alike.
    // The rotated frame gives its upright size, 12 x 20, while its cell in the sheet is 20 wide
    // and 12 high. The rectangle read back keeps the upright size.
    scope.assets().write("pics/atlas.plist",
                         atlasText({{"plain.png", "{{0,0},{16,8}}", "{0,0}", "{16,8}"},
                                    {"trimmed.png", "{{16, 0}, {10, 6}}", "{3,-2}", "{20,14}"},
                                    {"rotated.png", "{{0,16},{12,20}}", "{0,0}", "{12,20}", true}},
                                   "sheet.png"));

    ASSERT_EQ(frames().addSpriteFramesWithFile("pics/atlas.plist"), 3U);
    // The atlas names only "sheet.png", but the texture is cached under the path beside the atlas,
    // "pics/sheet.png".
    Texture* sheet = scope.engine().textureCache().find("pics/sheet.png");
    ASSERT_NE(sheet, nullptr);

    SpriteFrame* trimmed = frames().spriteFrameByName("trimmed.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->texture(), sheet);
    EXPECT_EQ(trimmed->rect(), (Rect{{16, 0}, {10, 6}}));
    EXPECT_EQ(trimmed->offset(), (Vec2{3, -2}));
    EXPECT_EQ(trimmed->originalSize(), (Size{20, 14}));
    EXPECT_FALSE(trimmed->isRotated());

    SpriteFrame* rotated = frames().spriteFrameByName("rotated.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    EXPECT_EQ(rotated->rect(), (Rect{{0, 16}, {12, 20}}));

    // The same atlas again adds nothing and logs nothing.
    const auto linesBefore = scope.logLines().size();
    EXPECT_EQ(frames().addSpriteFramesWithFile("pics/atlas.plist"), 0U);
    EXPECT_EQ(frames().size(), 3U);
    EXPECT_EQ(scope.logLines().size(), linesBefore);
}

// `what` also becomes part of the test's name, so it must be different in each case.
struct BrokenAtlas {
    const char* what;
    std::string text;
};

class BrokenAtlasTest : public AtlasTest, public ::testing::WithParamInterface<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, LoadsNoFrameFromTheFileAndSaysWhy) {
    // A case without text writes no file at all, which is how the missing file is tested.
    if (!GetParam().text.empty()) {
        scope.assets().write("pics/broken.plist", GetParam().text);
    }
    EXPECT_EQ(frames().addSpriteFramesWithFile("pics/broken.plist"), 0U);
    EXPECT_EQ(frames().size(), 0U);
    // One line for the whole file, however many things are wrong with it. A failed atlas is
    // remembered, so the second request below stays silent.
    EXPECT_EQ(scope.countLines("atlas pics/broken.plist"), 1);
    // Asking again neither loads nor logs anything more.
    EXPECT_EQ(frames().addSpriteFramesWithFile("pics/broken.plist"), 0U);
    EXPECT_EQ(scope.countLines("atlas pics/broken.plist"), 1);
}

// Each broken atlas starts with a good frame, so a partial load would show.
std::string withGoodFrame(AtlasFrame bad, const std::string& sheet = "sheet.png") {
    return atlasText({{"good.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}"}, std::move(bad)}, sheet);
}

// The same atlas in the binary property-list form.
std::string binaryForm(const std::string& xml) {
    plist_t root = nullptr;
    plist_from_memory(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(root);
    return binary;
}

// The binary form stores a name beyond ASCII in UTF-16, where a NUL character can stand inside
// it: here "b\u00e9_png" becomes "b\u00e9\0png".
std::string binaryWithNulInFrameName() {
    // The accented letter is what makes the library store this name in UTF-16 at all; a name of
    // ASCII letters alone would take one byte a character.
    std::string binary =
        binaryForm(withGoodFrame({"b\u00e9_png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"}));
    // The accented letter and the underscore as two big-endian UTF-16 units. The length 4 is given
    // because the literal holds NULs, which would otherwise end it at once.
    const std::string underscore("\0\xe9\0_", 4);
    // Index 3 of the match is the low byte of the underscore. Clearing it makes that unit a NUL
    // character, and as no byte is added or removed, the offsets stored in the file still hold.
    binary[binary.find(underscore) + 3] = '\0';
    return binary;
}

// An atlas whose "frames" holds arrays nested `depth` deep, in the XML form.
std::string deepXmlAtlas(int depth) {
    std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key>";
    for (int i = 0; i < depth; ++i) {
        text += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</array>";
    }
    return text + "</dict></plist>";
}

// The same in the binary form, written by hand (the library would recurse writing it): object 0
// is the root {"frames": object 2}, object 1 the key, objects 2 on arrays of one element each, the
// last one empty. References and offsets take 4 bytes.
std::string deepBinaryAtlas(int depth) {
    std::string data = "bplist00";
    std::vector<std::uint32_t> offsets;
    // Writes the highest byte first, the order this format uses: 258 comes out as the bytes 0, 0,
    // 1, 2.
    auto put32 = [](std::string& out, std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            out += static_cast<char>((value >> shift) & 0xFF);
        }
    };
    // Each object's position is noted just before its bytes are written, so the index in `offsets`
    // is the object's number. Objects must be written in the order of their numbers.
    offsets.push_back(static_cast<std::uint32_t>(data.size()));
    // A dictionary of one pair: first the number of the key object, then that of the value object.
    data += '\xD1';
    put32(data, 1);
    put32(data, 2);
    offsets.push_back(static_cast<std::uint32_t>(data.size()));
    // The literal is split because "f" is a hexadecimal digit and would otherwise be read as part
    // of the escape. The first byte marks a text of six ASCII characters.
    data += "\x56"
            "frames";
    for (int i = 0; i < depth; ++i) {
        offsets.push_back(static_cast<std::uint32_t>(data.size()));
        // The array made in turn i is object i + 2, so its one element is object i + 3. With depth
        // 3, object 2 holds 3, object 3 holds 4, and object 4 is the empty array that ends the
        // chain.
        if (i + 1 < depth) {
            data += '\xA1';
            put32(data, static_cast<std::uint32_t>(i + 3));
        } else {
            data += '\xA0';
        }
    }
    // Taken before the table is written, as the closing record must give the place where the table
    // begins.
    const auto table = static_cast<std::uint32_t>(data.size());
    for (const std::uint32_t offset : offsets) {
        put32(data, offset);
    }
    // The closing record is 32 bytes: six zeros, the sizes of an offset and of a reference (4
    // each), then three numbers of eight bytes: the object count, the root's number and the
    // table's position. put32 writes only four bytes, so the upper halves of the count and the
    // position are filled with zeros first. The root is object 0.
    data += std::string(6, '\0') + "\x04\x04";
    data += std::string(4, '\0');
    put32(data, static_cast<std::uint32_t>(offsets.size()));
    data += std::string(8, '\0');
    data += std::string(4, '\0');
    put32(data, table);
    return data;
}

// Half of the text breaks off inside the XML, before its closing tags.
std::string truncatedAtlas() {
    const std::string whole = withGoodFrame({"b.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"});
    return whole.substr(0, whole.size() / 2);
}

// The edge cases are measured against the 64 x 64 sheet. The frame at x 60 with width 8 ends at
// 68. The rotated one at y 56 would end at 60 upright, but turned it is 12 high and ends at 68.
INSTANTIATE_TEST_SUITE_P(
    Atlases, BrokenAtlasTest,
    ::testing::Values(
        BrokenAtlas{"missing file", ""}, BrokenAtlas{"not a property list", "frames: none"},
        BrokenAtlas{"truncated", truncatedAtlas()},
        BrokenAtlas{"NUL in a binary frame name", binaryWithNulInFrameName()},
        // Writing or freeing such a tree recursed once per level and overflowed the stack.
        BrokenAtlas{"nested 100000 deep", deepXmlAtlas(100'000)},
        BrokenAtlas{"nested 9 deep", deepXmlAtlas(8)},
        BrokenAtlas{"binary nested 100000 deep", deepBinaryAtlas(100'000)},
        BrokenAtlas{"no frames dictionary",
                    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>metadata</key>"
                    "<dict><key>textureFileName</key><string>sheet.png</string></dict></dict>"
                    "</plist>"},
        BrokenAtlas{"rectangle without its last brace",
                    withGoodFrame({"b.png", "{{8,0},{8,8}", "{0,0}", "{8,8}"})},
        BrokenAtlas{"text after the rectangle",
                    withGoodFrame({"b.png", "{{8,0},{8,8}}x", "{0,0}", "{8,8}"})},
        BrokenAtlas{"negative size", withGoodFrame({"b.png", "{{8,0},{-8,8}}", "{0,0}", "{8,8}"})},
        BrokenAtlas{"size with one number",
                    withGoodFrame({"b.png", "{{1,2},{3}}", "{0,0}", "{8,8}"})},
        // Finite, but past anything a float holds in whole pixels.
        BrokenAtlas{"huge source size",
                    withGoodFrame({"b.png", "{{8,0},{8,8}}", "{0,0}", "{3e38,8}"})},
        BrokenAtlas{"huge offset", withGoodFrame({"b.png", "{{8,0},{8,8}}", "{-1e30,0}", "{8,8}"})},
        BrokenAtlas{"offset with one number",
                    withGoodFrame({"b.png", "{{8,0},{8,8}}", "{0}", "{8,8}"})},
        BrokenAtlas{"missing sheet",
                    withGoodFrame({"b.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"}, "nosuch.png")},
        BrokenAtlas{"frame past the right edge",
                    withGoodFrame({"b.png", "{{60,0},{8,8}}", "{0,0}", "{8,8}"})},
        // Upright this frame would fit; turned, its cell is 4 wide and 12 high.
        BrokenAtlas{"rotated frame past the bottom edge",
                    withGoodFrame({"b.png", "{{0,56},{12,4}}", "{0,0}", "{12,4}", true})}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "nested 9 deep" becomes
        // "nested_9_deep". The cast is needed because isalnum is undefined for negative char
        // values.
        std::string name = info.param.what;
        for (char& c : name) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST_F(AtlasTest, ReadsTheBinaryFormFromMemory) {
    const std::string binary =
        binaryForm(atlasText({{"plain.png", "{{0,0},{16,8}}", "{0,0}", "{16,8}"},
                              {"rotated.png", "{{0,16},{12,20}}", "{0,0}", "{12,20}", true}},
                             "sheet.png"));

    // No file is written under this path. It only tells the cache which folder the sheet is in and
    // which atlas this is, so the same path given again below adds nothing.
    ASSERT_EQ(frames().addSpriteFramesWithData("pics/memory.plist", binary), 2U);
    SpriteFrame* rotated = frames().spriteFrameByName("rotated.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->isRotated());
    EXPECT_EQ(rotated->rect(), (Rect{{0, 16}, {12, 20}}));
    // The sheet is found beside the path the atlas was given under.
    EXPECT_EQ(rotated->texture(), scope.engine().textureCache().find("pics/sheet.png"));
    EXPECT_EQ(frames().addSpriteFramesWithData("pics/memory.plist", binary), 0U);
}

TEST_F(AtlasTest, ASheetOutsideTheAtlasFolderIsNeverRead) {
    // Both names lead to the sheet that really exists, so a refusal can only come from the way it
    // is named and not from a missing file.
    const std::string absolute = (scope.assets().path() / "pics/sheet.png").string();
    for (const std::string& sheet : {std::string("../pics/sheet.png"), absolute}) {
        SCOPED_TRACE(sheet);
        // The log carries over from one turn to the next, so each turn checks for one line more
        // than before.
        const int refusals = scope.countLines("leaves the atlas's folder");
        scope.assets().write("pics/outside.plist",
                             withGoodFrame({"b.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"}, sheet));
        EXPECT_EQ(frames().addSpriteFramesWithFile("pics/outside.plist"), 0U);
        EXPECT_EQ(frames().size(), 0U);
        EXPECT_EQ(scope.engine().textureCache().size(), 0U) << "the sheet was read";
        EXPECT_EQ(scope.countLines("leaves the atlas's folder"), refusals + 1);
        // Makes the cache forget the refused atlas. The next turn uses the same path, and a
        // remembered failure would be skipped without a new log line.
        frames().removeSpriteFrames();
        scope.engine().autoreleasePool().drain();
    }
}

TEST_F(AtlasTest, MissingFrameNameWarnsOncePerName) {
    // The misses are remembered by name: the second request for "ghost.png" is silent, while
    // "phantom.png" still gets a line of its own.
    EXPECT_EQ(frames().spriteFrameByName("ghost.png"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("ghost.png"), nullptr);
    EXPECT_EQ(frames().spriteFrameByName("phantom.png"), nullptr);
    EXPECT_EQ(scope.countLines("ghost.png"), 1);
    EXPECT_EQ(scope.countLines("phantom.png"), 1);
}

TEST_F(AtlasTest, RemoveUnusedKeepsFramesInUseAndTheAtlasCanComeBack) {
    scope.assets().write("pics/atlas.plist",
                         atlasText({{"a.png", "{{0,0},{8,8}}", "{0,0}", "{8,8}"},
                                    {"b.png", "{{8,0},{8,8}}", "{0,0}", "{8,8}"}},
                                   "sheet.png"));
    ASSERT_EQ(frames().addSpriteFramesWithFile("pics/atlas.plist"), 2U);
    const Ref<Sprite> shown = Sprite::createWithSpriteFrameName("a.png");
    // No frame runs in this test, so the pool is emptied by hand. Otherwise its holds could make
    // frames look used when only the cache wants them.
    scope.engine().autoreleasePool().drain();

    frames().removeUnusedSpriteFrames();
    EXPECT_EQ(frames().size(), 1U);
    // The same object must come back, not an equal copy, so that new sprites share the frame
    // already on show.
    EXPECT_EQ(frames().spriteFrameByName("a.png"), shown->spriteFrame());

    // Dropping one of its frames lets the atlas be loaded again. The result is 2 and not 1: both
    // names count, although "a.png" was still in the cache.
    EXPECT_EQ(frames().addSpriteFramesWithFile("pics/atlas.plist"), 2U);
    EXPECT_NE(frames().spriteFrameByName("b.png"), nullptr);

    frames().removeSpriteFrames();
    EXPECT_EQ(frames().size(), 0U);
    // The sprite keeps the frame it shows.
    EXPECT_EQ(shown->spriteFrame()->rect(), (Rect{{0, 0}, {8, 8}}));
}

} // namespace
} // namespace engine::testing
